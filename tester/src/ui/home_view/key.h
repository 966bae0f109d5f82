#pragma once

#include <string_view>

#include "tester/src/di/lum_state.h"
#include "tester/src/logic/models.h"
#include "toolkit/widgets/stateless.h"

namespace lumacet {

// What the tester knows of a key: it decides the look of the key's cap.
enum class KeyStatus { untested, tested, held };
KeyStatus keyStatus(std::string_view id, const LumState& state);

// One key cap, in the look of its key's status.
class Key : public ui::StatelessWidget {
 public:
  Key(KeySlot slot, KeyStatus status) : slot_(slot), status_(status) {}
  ui::Widget build(ui::BuildContext& context) const override;
  // The board is built anew on every key event: only caps whose status
  // changed build again.
  bool describesSameAs(const ui::WidgetBase& other) const override;

 private:
  KeySlot slot_;
  KeyStatus status_;
};

// 13 for labels of one or two UTF-16 code units, else 10.
double capFontSize(std::string_view label);

}  // namespace lumacet
