#pragma once

#include "tester/src/di/layout_hint_controller.h"
#include "tester/src/l10n/app_strings.h"
#include "tester/src/logic/key_layouts.h"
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
  ui::Widget layoutHintStrip(const LayoutHint& hint, const KeyLayout& layout,
                             const AppStrings& strings);
  ui::KeyResult onKey(ui::FocusNode& node, const ui::KeyEvent& event);
  void offerLayoutWith(int code, const KeyLayout& layout);
  void onFocusChange(bool focused);

  ui::FocusNode focusNode_{"keyboard-board"};
};

}  // namespace lumacet
