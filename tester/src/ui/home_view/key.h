#pragma once

#include <memory>

#include "tester/src/di/lum_state.h"
#include "tester/src/logic/models.h"
#include "toolkit/widgets/stateless.h"

namespace lumacet {

// One key cap, in the look of what the tester knows of its key.
class Key : public ui::StatelessWidget {
 public:
  Key(KeySlot slot, std::shared_ptr<const LumState> state)
      : slot_(slot), state_(std::move(state)) {}
  ui::Widget build(ui::BuildContext& context) const override;

 private:
  KeySlot slot_;
  std::shared_ptr<const LumState> state_;
};

// 13 for labels of one or two UTF-16 code units, else 10.
double capFontSize(std::string_view label);

}  // namespace lumacet
