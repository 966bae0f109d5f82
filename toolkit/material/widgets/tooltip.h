#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "toolkit/painting/text_style.h"
#include "toolkit/widgets/stateful.h"

namespace ui {

// What a bubble shows. It is built only once the bubble appears, in a
// context of its own: content that watches cells follows them while shown.
using TooltipContent = std::function<Widget(BuildContext&)>;

// Shows its content in a small bubble under child once the pointer has
// rested over it for waitDuration; the bubble goes when the pointer leaves
// or a press inside child dismisses it (see dismissTooltip).
class Tooltip : public StatefulWidget {
 public:
  // A plain message; a line feed starts a new line.
  Tooltip(std::string message, Widget child);
  // Richer content, set in the bubble's colours from tooltipTextStyle.
  Tooltip(TooltipContent content, Widget child)
      : content_(std::move(content)), child_(std::move(child)) {}
  const TooltipContent& content() const { return content_; }
  const Widget& child() const { return child_; }
  std::unique_ptr<StateBase> createState() const override;

  static constexpr std::chrono::milliseconds waitDuration{500};

 private:
  TooltipContent content_;
  Widget child_;
};

// The text style of a bubble's plain message, for richer content to vary.
TextStyle tooltipTextStyle(BuildContext& context);

// Hides the bubble of the tooltip around context until the pointer comes
// back: a pressed control calls it.
void dismissTooltip(BuildContext& context);

}  // namespace ui
