#pragma once

#include <memory>

#include "tester/src/di/lum_state.h"
#include "tester/src/logic/models.h"
#include "toolkit/widgets/stateless.h"

namespace lumacet {

// One block of the board: its rows from top to bottom, each followed by a
// little space; a row of gaps only is just that space.
class Section : public ui::StatelessWidget {
 public:
  Section(KeyBlock block, std::shared_ptr<const LumState> state)
      : block_(block), state_(std::move(state)) {}
  ui::Widget build(ui::BuildContext& context) const override;
  // The board is built anew on every key event: only the block of a key
  // whose status changed builds again.
  bool describesSameAs(const ui::WidgetBase& other) const override;

 private:
  KeyBlock block_;
  std::shared_ptr<const LumState> state_;
};

}  // namespace lumacet
