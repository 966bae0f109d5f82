#pragma once

#include "toolkit/focus/focus_node.h"
#include "toolkit/focus/key_event.h"
#include "toolkit/widgets/stateful.h"

namespace lumacet {

// The board and the one listener of the keyboard: while it holds the focus,
// board keys go to the tester by their physical position.
class BoardArea : public ui::StatefulWidget {
 public:
  std::unique_ptr<ui::StateBase> createState() const override;
};

class BoardAreaState : public ui::State<BoardArea> {
 public:
  ui::Widget build(ui::BuildContext& context) override;

 private:
  ui::KeyResult onKey(ui::FocusNode& node, const ui::KeyEvent& event);
  void onFocusChange(bool focused);

  ui::FocusNode focusNode_{"keyboard-board"};
};

}  // namespace lumacet
