#pragma once

#include <vector>

#include "toolkit/widgets/stateless.h"

namespace ui {

struct HeaderBarOptions {
  // At the left, given the width that the actions leave.
  Widget title = {};
  // At the right, from left to right.
  std::vector<Widget> actions = {};
};

// The bar across the top of a page, in the theme's header bar settings. Inside a
// ScrollWatch it takes its scrolled-under fill while content is scrolled under it.
class HeaderBar : public StatelessWidget {
 public:
  explicit HeaderBar(HeaderBarOptions options) : options_(std::move(options)) {}
  Widget build(BuildContext& context) const override;

 private:
  HeaderBarOptions options_;
};

}  // namespace ui
