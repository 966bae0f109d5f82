#pragma once

#include <memory>

#include "tester/src/di/lum_state.h"
#include "toolkit/widgets/stateless.h"

namespace lumacet {

// The framed board with its three blocks, centred in the room it is given
// and scaled down uniformly when it does not fit at its natural size.
class BoardView : public ui::StatelessWidget {
 public:
  explicit BoardView(std::shared_ptr<const LumState> state) : state_(std::move(state)) {}
  ui::Widget build(ui::BuildContext& context) const override;

 private:
  std::shared_ptr<const LumState> state_;
};

}  // namespace lumacet
