#pragma once

#include "tester/src/logic/models.h"
#include "tester/src/ui/home_view/key.h"
#include "toolkit/widgets/stateless.h"

namespace lumacet {

// One block of the board: its rows from top to bottom, each followed by a
// little space; a row of gaps only is just that space.
class Section : public ui::StatelessWidget {
 public:
  explicit Section(KeyBlock block) : block_(block) {}
  ui::Widget build(ui::BuildContext& context) const override;
  // The board built anew (a hint strip coming or going) keeps its keys.
  bool describesSameAs(const ui::WidgetBase& other) const override;

 private:
  KeyBlock block_;
};

}  // namespace lumacet
