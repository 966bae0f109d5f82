#pragma once

#include "tester/src/di/lum_controller.h"
#include "tester/src/l10n/app_strings.h"
#include "toolkit/widgets/stateless.h"

namespace lumacet {

// The notes and the reset button at the foot of the control panel.
class LowerBlock : public ui::StatelessWidget {
 public:
  LowerBlock(const AppStrings& strings, LumController& controller)
      : strings_(strings), controller_(controller) {}
  ui::Widget build(ui::BuildContext& context) const override;

 private:
  const AppStrings& strings_;
  LumController& controller_;
};

}  // namespace lumacet
