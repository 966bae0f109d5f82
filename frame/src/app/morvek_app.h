#pragma once

#include <functional>

#include "toolkit/widgets/stateless.h"

namespace morvek {

// Gives the first screen of the application.
using HomeBuilder = std::function<ui::Widget(ui::BuildContext&)>;

// The root of what the module shows: the application with its title, both
// themes, the theme mode, the interface language and the home screen. Built
// again when the language or the theme mode changes.
class MorvekApp : public ui::StatelessWidget {
 public:
  explicit MorvekApp(HomeBuilder home) : home_(std::move(home)) {}
  ui::Widget build(ui::BuildContext& context) const override;

 private:
  HomeBuilder home_;
};

}  // namespace morvek
