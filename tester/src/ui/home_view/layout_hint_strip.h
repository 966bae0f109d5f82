#pragma once

#include <functional>
#include <string>

#include "toolkit/widgets/stateless.h"

namespace lumacet {

struct LayoutHintStripOptions {
  std::string text;
  std::string switchLabel;
  std::string dismissTooltip;
  std::function<void()> onSwitch;
  std::function<void()> onDismiss;
};

// The strip over the board that names the layout a key just pressed belongs
// to, with a button to switch to it and one to close the strip.
class LayoutHintStrip : public ui::StatelessWidget {
 public:
  explicit LayoutHintStrip(LayoutHintStripOptions options) : options_(std::move(options)) {}
  ui::Widget build(ui::BuildContext& context) const override;

 private:
  LayoutHintStripOptions options_;
};

}  // namespace lumacet
