#pragma once

#include <string>

#include "tester/src/di/lum_controller.h"
#include "tester/src/l10n/app_strings.h"
#include "toolkit/widgets/stateless.h"

namespace lumacet {

// The notes, the diagnostics, the report actions and the reset button at
// the foot of the control panel.
class LowerBlock : public ui::StatelessWidget {
 public:
  LowerBlock(const AppStrings& strings, std::string layoutNote, LumController& controller)
      : strings_(strings), layoutNote_(std::move(layoutNote)), controller_(controller) {}
  ui::Widget build(ui::BuildContext& context) const override;
  // Rebuilt with the panel on every key, mostly with the same texts.
  bool describesSameAs(const ui::WidgetBase& other) const override;

 private:
  const AppStrings& strings_;
  std::string layoutNote_;
  LumController& controller_;
};

}  // namespace lumacet
