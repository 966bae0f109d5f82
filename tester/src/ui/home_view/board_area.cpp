#include "tester/src/ui/home_view/board_area.h"

#include "tester/src/di/lum_controller.h"
#include "tester/src/l10n/app_strings.h"
#include "tester/src/logic/key_layouts.h"
#include "tester/src/logic/models.h"
#include "tester/src/ui/home_view/board_view.h"
#include "tester/src/ui/home_view/focus_hint.h"
#include "toolkit/focus/focus.h"
#include "toolkit/gestures/pointer_area.h"
#include "toolkit/layout/flex.h"

namespace lumacet {

std::unique_ptr<ui::StateBase> BoardArea::createState() const {
  return std::make_unique<BoardAreaState>();
}

ui::Widget BoardAreaState::build(ui::BuildContext& context) {
  const auto& state = context.watch(lumProvider);
  const AppStrings& strings = *context.watch(appStringsProvider);
  std::vector<ui::Widget> content;
  if (state->focusLost) content.push_back(FocusHint(std::string(strings.focusHint)));
  content.push_back(ui::Expanded(BoardView(defaultLayout(), state)));
  return ui::PointerArea(
      {.onTap = [this] { focusNode_.requestFocus(); }},
      ui::Focus({.node = &focusNode_,
                 .autofocus = true,
                 .onFocusChange = [this](bool focused) { onFocusChange(focused); },
                 .onKey = [this](ui::FocusNode& node,
                                 const ui::KeyEvent& event) { return onKey(node, event); }},
                ui::Column(std::move(content), {.cross = ui::CrossAxisAlignment::stretch})));
}

ui::KeyResult BoardAreaState::onKey(ui::FocusNode&, const ui::KeyEvent& event) {
  // Keys are known by position: the usage page above bit 16 is not looked at.
  const int code = static_cast<int>(event.usage & 0xFFFF);
  const auto id = boardIdForHid(code);
  if (!id) return ui::KeyResult::ignored;
  LumController& controller = context().controller(lumProvider);
  switch (event.kind) {
    case ui::KeyKind::down:
      controller.press(*id, code);
      return ui::KeyResult::handled;
    case ui::KeyKind::up:
      controller.release(*id);
      return ui::KeyResult::handled;
    case ui::KeyKind::repeat:
      break;
  }
  return ui::KeyResult::ignored;
}

void BoardAreaState::onFocusChange(bool focused) {
  LumController& controller = context().controller(lumProvider);
  if (focused) {
    controller.setFocused();
  } else {
    controller.clearPressed();
  }
}

}  // namespace lumacet
