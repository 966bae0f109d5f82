#pragma once

#include <memory>

#include "tester/src/di/diagnostics_controller.h"
#include "tester/src/l10n/app_strings.h"
#include "tester/src/logic/key_layouts.h"
#include "toolkit/widgets/stateless.h"

namespace lumacet {

// The live log of key events, newest first, under a header that says when
// the oldest were dropped. Only the rows in view are built.
class EventLogView : public ui::StatelessWidget {
 public:
  EventLogView(std::shared_ptr<const DiagnosticsState> diagnostics, const AppStrings& strings,
               const KeyLayout& layout)
      : diagnostics_(std::move(diagnostics)), strings_(strings), layout_(layout) {}
  ui::Widget build(ui::BuildContext& context) const override;

  static constexpr double rowHeight = 20;

 private:
  std::shared_ptr<const DiagnosticsState> diagnostics_;
  const AppStrings& strings_;
  const KeyLayout& layout_;
};

// Milliseconds as seconds with three decimals: "12.345".
std::string secondsText(double ms);

}  // namespace lumacet
