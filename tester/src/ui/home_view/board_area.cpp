/*
 * Builds the board with its optional hints and log, and routes keyboard events from the focus node
 * to the controllers. Events pass through onKey, which maps a code to a key of the chosen layout
 * and tells both the diagnostics and the tester. Nothing is drawn from there: the controllers'
 * state changes, and the widgets that watch it are built again. Keys arrive only while focusNode_
 * has the focus, so a tap on the area asks for it back.
 */
#include "tester/src/ui/home_view/board_area.h"

#include "tester/src/di/board_layout_controller.h"
#include "tester/src/di/diagnostics_controller.h"
#include "tester/src/di/event_log_shown_controller.h"
#include "tester/src/di/layout_hint_controller.h"
#include "tester/src/di/lum_controller.h"
#include "tester/src/l10n/app_strings.h"
#include "tester/src/logic/key_layouts.h"
#include "tester/src/logic/models.h"
#include "tester/src/ui/home_view/board_and_log.h"
#include "tester/src/ui/home_view/board_view.h"
#include "tester/src/ui/home_view/event_log_view.h"
#include "tester/src/ui/home_view/focus_hint.h"
#include "tester/src/ui/home_view/layout_hint_strip.h"
#include "tester/src/ui/home_view/layout_names.h"
#include "toolkit/focus/focus.h"
#include "toolkit/gestures/pointer_area.h"
#include "toolkit/layout/flex.h"
#include "toolkit/widgets/stateless.h"

namespace lumacet {

std::unique_ptr<ui::StateBase> BoardArea::createState() const {
  return std::make_unique<BoardAreaState>();
}

ui::Widget BoardAreaState::build(ui::BuildContext& context) {
  // Only this one flag is selected, so that the many other changes of the tester's state do not
  // build the whole area again.
  const bool focusLost =
      context.select(lumProvider, [](const auto& state) { return state->focusLost; });
  const AppStrings& strings = *context.watch(appStringsProvider);
  const KeyLayout& layout = *context.watch(boardLayoutProvider);
  std::vector<ui::Widget> content;
  if (focusLost) content.push_back(FocusHint(std::string(strings.focusHint)));
  if (const auto hint = context.watch(layoutHintProvider)) {
    content.push_back(layoutHintStrip(*hint, layout, strings));
  }
  ui::Widget board = BoardView(layout);
  if (context.watch(eventLogShownProvider)) {
    // Only the log hears of every key event.
    ui::Widget log = ui::Builder([&strings, &layout](ui::BuildContext& context) {
      return EventLogView(context.watch(diagnosticsProvider), strings, layout);
    });
    board = BoardAndLog(std::move(board), std::move(log));
  }
  // Hints above take their own height and the board gets the rest, so a hint that appears makes
  // the board's room smaller.
  content.push_back(ui::Expanded(std::move(board)));
  // The node is a member of the state, not of the widget, so the focus survives each new build.
  return ui::PointerArea(
      {.onTap = [this] { focusNode_.requestFocus(); }},
      ui::Focus({.node = &focusNode_,
                 .autofocus = true,
                 .onFocusChange = [this](bool focused) { onFocusChange(focused); },
                 .onKey = [this](ui::FocusNode& node,
                                 const ui::KeyEvent& event) { return onKey(node, event); }},
                ui::Column(std::move(content), {.cross = ui::CrossAxisAlignment::stretch})));
}

// The offered board keeps the current size and changes only the family, so switching does not
// alter how large a keyboard is tested.
ui::Widget BoardAreaState::layoutHintStrip(const LayoutHint& hint, const KeyLayout& layout,
                                           const AppStrings& strings) {
  const std::string_view name = familyName(strings, hint.family);
  const KeyLayout& target = keyLayout(hint.family, layout.size);
  BoardLayoutController& layouts = context().controller(boardLayoutProvider);
  LayoutHintController& hints = context().controller(layoutHintProvider);
  return LayoutHintStrip({.text = strings.layoutHint(hidLabel(hint.hid), name),
                          .switchLabel = strings.switchLayoutButton(name),
                          .dismissTooltip = std::string(strings.dismissHint),
                          .onSwitch = [&layouts, &target] { layouts.choose(target); },
                          .onDismiss = [&hints] { hints.dismiss(); }});
}

// A usage of 0x70004 is cut to code 4, which is then looked up in the layout. Only a press or
// release of a key on the board is reported as handled; anything else is left to others.
ui::KeyResult BoardAreaState::onKey(ui::FocusNode&, const ui::KeyEvent& event) {
  // Keys are known by position: the usage page above bit 16 is not looked at.
  const int code = static_cast<int>(event.usage & 0xFFFF);
  const KeyLayout& layout = *context().read(boardLayoutProvider);
  const auto id = layout.idForHid(code);
  if (!id) {
    // Only the press makes an offer; the repeats and the release of the same key would otherwise
    // bring back a hint just dismissed.
    if (event.kind == ui::KeyKind::down) offerLayoutWith(code, layout);
    return ui::KeyResult::ignored;
  }
  LumController& controller = context().controller(lumProvider);
  DiagnosticsController& diagnostics = context().controller(diagnosticsProvider);
  switch (event.kind) {
    case ui::KeyKind::down:
      // The time is the event's own, for the press as for the release, so both ends of a hold come
      // from the same source.
      diagnostics.keyDown(*id, code, event.timeMs);
      controller.press(*id, code);
      return ui::KeyResult::handled;
    case ui::KeyKind::up:
      diagnostics.keyUp(*id, event.timeMs);
      controller.release(*id);
      return ui::KeyResult::handled;
    case ui::KeyKind::repeat:
      // A repeat is the system's doing while a key is held, not a new press, and counting it would
      // distort the presses and gaps.
      break;
  }
  return ui::KeyResult::ignored;
}

// The key is still not counted; the hint only names a board that has it.
void BoardAreaState::offerLayoutWith(int code, const KeyLayout& layout) {
  // Without a family that has the key at this size, no hint is shown.
  if (const auto family = familyWithUsage(code, layout.size, layout.family)) {
    context().controller(layoutHintProvider).show({code, *family});
  }
}

void BoardAreaState::onFocusChange(bool focused) {
  LumController& controller = context().controller(lumProvider);
  if (focused) {
    controller.setFocused();
  } else {
    // Once the focus is gone the releases no longer arrive here, so keys held at that moment would
    // otherwise stay down in the tester's state.
    controller.clearPressed();
  }
}

}  // namespace lumacet
