/*
 * Picks the board under test from the stored name, or from the system's keyboard type when nothing
 * is stored. A new choice is shown first, then the test and the hint are cleared, and the write
 * comes last.
 */
#include "tester/src/di/board_layout_controller.h"

#include <string>

#include "frame/src/app/app_providers.h"
#include "tester/src/di/layout_hint_controller.h"
#include "tester/src/di/lum_controller.h"
#include "tester/src/platform/keyboard_type.h"

namespace lumacet {

constinit const cells::ControllerCell<BoardLayoutController> boardLayoutProvider{
    "boardLayoutProvider"};

namespace {

constexpr const char* layoutKey = "layout";
constexpr int japaneseKeyboard = 7;
constexpr int koreanKeyboard = 8;

}  // namespace

// An empty type equals neither number, so an unknown keyboard gets the default board.
const KeyLayout& layoutForKeyboardType(std::optional<int> type) {
  if (type == japaneseKeyboard) return keyLayout(LayoutFamily::jis, BoardSize::full);
  if (type == koreanKeyboard) return keyLayout(LayoutFamily::korean, BoardSize::full);
  return defaultLayout();
}

const KeyLayout* BoardLayoutController::build(cells::Reader& reader) {
  const auto stored = reader.watch(morvek::settingsServiceProvider)->getString(layoutKey);
  if (!stored) return &layoutForKeyboardType(systemKeyboardType());
  const KeyLayout* layout = layoutNamed(*stored);
  return layout ? layout : &defaultLayout();
}

ui::Future<void> BoardLayoutController::choose(const KeyLayout& layout) {
  // Only the address is kept, so the layout has to outlive this state.
  setState(&layout);
  scope().controller(lumProvider).reset();
  scope().controller(layoutHintProvider).dismiss();
  // The name is what build later hands to layoutNamed.
  return scope()
      .read(morvek::settingsServiceProvider)
      ->setString(layoutKey, std::string(layout.name));
}

}  // namespace lumacet
