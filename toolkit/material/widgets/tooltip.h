#pragma once

#include <chrono>
#include <string>

#include "toolkit/widgets/stateful.h"

namespace ui {

// Shows message in a small bubble under child once the pointer has rested
// over it for waitDuration; the bubble goes when the pointer leaves or a
// press inside child dismisses it (see dismissTooltip).
class Tooltip : public StatefulWidget {
 public:
  Tooltip(std::string message, Widget child)
      : message_(std::move(message)), child_(std::move(child)) {}
  const std::string& message() const { return message_; }
  const Widget& child() const { return child_; }
  std::unique_ptr<StateBase> createState() const override;

  static constexpr std::chrono::milliseconds waitDuration{500};

 private:
  std::string message_;
  Widget child_;
};

// Hides the bubble of the tooltip around context until the pointer comes
// back: a pressed control calls it.
void dismissTooltip(BuildContext& context);

}  // namespace ui
