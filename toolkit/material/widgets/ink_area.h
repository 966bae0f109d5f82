#pragma once

#include <functional>

#include "toolkit/painting/color.h"
#include "toolkit/widgets/stateful.h"

namespace ui {

struct InkOptions {
  // Null: the area is inert (no highlight, no pointing hand).
  std::function<void()> onTap = {};
  // The tint of the hover and press highlight, laid behind child.
  Color highlight = {};
  double radius = 0;
};

// The toolkit's press feedback: a clickable area that shows the pointing
// hand and tints its box while hovered and, more, while pressed.
class InkArea : public StatefulWidget {
 public:
  InkArea(InkOptions options, Widget child)
      : options_(std::move(options)), child_(std::move(child)) {}
  const InkOptions& options() const { return options_; }
  const Widget& child() const { return child_; }
  std::unique_ptr<StateBase> createState() const override;

  static constexpr double hoverOpacity = 0.08;
  static constexpr double pressOpacity = 0.12;

 private:
  InkOptions options_;
  Widget child_;
};

}  // namespace ui
