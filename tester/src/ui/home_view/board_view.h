#pragma once

#include <memory>

#include "tester/src/di/diagnostics_controller.h"
#include "tester/src/di/lum_state.h"
#include "tester/src/logic/key_layouts.h"
#include "toolkit/widgets/stateless.h"

namespace lumacet {

// The framed board with its layout's blocks, centred in the room it is given
// and scaled down uniformly when it does not fit at its natural size.
class BoardView : public ui::StatelessWidget {
 public:
  BoardView(const KeyLayout& layout, std::shared_ptr<const LumState> state,
            std::shared_ptr<const DiagnosticsState> diagnostics)
      : layout_(&layout), state_(std::move(state)), diagnostics_(std::move(diagnostics)) {}
  ui::Widget build(ui::BuildContext& context) const override;

 private:
  const KeyLayout* layout_;
  std::shared_ptr<const LumState> state_;
  std::shared_ptr<const DiagnosticsState> diagnostics_;
};

}  // namespace lumacet
