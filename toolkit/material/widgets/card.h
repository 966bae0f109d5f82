#pragma once

#include "toolkit/widgets/stateless.h"

namespace ui {

// A panel in the theme's card settings (fill, corners, border, elevation).
class Card : public StatelessWidget {
 public:
  explicit Card(Widget child) : child_(std::move(child)) {}
  Widget build(BuildContext& context) const override;

 private:
  Widget child_;
};

}  // namespace ui
