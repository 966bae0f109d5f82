#pragma once

#include "toolkit/widgets/stateless.h"

namespace morvek {

// The maker's mark: a rounded square in a primary-to-tertiary gradient with
// a capital M in the middle.
class MorvekLogo : public ui::StatelessWidget {
 public:
  explicit MorvekLogo(double side) : side_(side) {}
  ui::Widget build(ui::BuildContext& context) const override;

 private:
  double side_;
};

}  // namespace morvek
