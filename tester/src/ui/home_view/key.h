#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "tester/src/logic/models.h"
#include "toolkit/material/theme/theme.h"
#include "toolkit/painting/text_run.h"
#include "toolkit/widgets/stateless.h"

namespace lumacet {

// What the tester knows of a key: it decides the look of the key's cap.
enum class KeyStatus { untested, tested, chattered, held };

struct CapState {
  KeyStatus status = KeyStatus::untested;
  int chatters = 0;
  bool faulty = false;
  friend bool operator==(const CapState&, const CapState&) = default;
};

// One key cap, in the look of its key's status, with the chatter count in a
// badge and an outline when marked faulty. A secondary click or a long press
// marks or unmarks it; resting the pointer on it shows the key's figures.
// Each cap watches its own key: a key event builds only the caps it changes.
class Key : public ui::StatelessWidget {
 public:
  explicit Key(KeySlot slot) : slot_(slot) {}
  ui::Widget build(ui::BuildContext& context) const override;
  bool describesSameAs(const ui::WidgetBase& other) const override;

 private:
  KeySlot slot_;
};

// 13 for labels of one or two UTF-16 code units, else 10.
double capFontSize(std::string_view label);

// Each cap label in every cap look that a key brings (the board shows the
// first look from the start), and a chatter count: measured ahead, the first
// press of a key lays out no text of its cap.
std::vector<ui::TextRun> capLookSamples(const ui::Theme& theme, std::span<const KeyBlock> blocks);

}  // namespace lumacet
