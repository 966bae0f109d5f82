/*
 * Runs a screen in a test view, with settings held in memory, so that tests can press keys and
 * inspect what was painted. The constructor wraps the screen in a theme, overrides the app's
 * providers and draws a first frame; each key event is then followed by a pump, so state and
 * canvas are current when key() returns.
 */
#include "tester/tests/screen_harness.h"

#include <vector>

#include "frame/src/app/app_providers.h"
#include "frame/src/ui/theme.h"
#include "tester/src/di/lum_controller.h"
#include "tester/src/logic/models.h"
#include "toolkit/widgets/inherited.h"

namespace lumacet {

std::optional<std::string> MemorySettings::getString(const std::string& key) const {
  const auto value = getValue(key);
  // A stored value of another type counts as absent, so get is reached only for strings.
  if (!value || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

ui::Future<void> MemorySettings::setString(const std::string& key, const std::string& value) {
  return setValue(key, value);
}

std::optional<nlohmann::ordered_json> MemorySettings::getValue(const std::string& key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

ui::Future<void> MemorySettings::setValue(const std::string& key, nlohmann::ordered_json value) {
  values_[key] = std::move(value);
  // The value is already stored and the promise completed on return, so a caller has nothing to
  // wait for.
  ui::Promise<void> done;
  done.complete();
  return done.future();
}

ScreenHarness::ScreenHarness(ui::Widget screen, ui::Size size)
    : theme_(morvek::MorvekTheme::light()) {
  const std::shared_ptr<morvek::SettingsService> settings = std::make_shared<MemorySettings>();
  view_ = std::make_unique<ui::testing::TestView>(
      ui::Inherited<ui::Theme>(theme_, std::move(screen)), size,
      std::vector<cells::Override>{morvek::appSpecProvider.withValue(&morvek::lumacetAppSpec),
                                   morvek::settingsServiceProvider.withValue(settings)});
  view_->frame();
}

std::shared_ptr<const LumState> ScreenHarness::state() const {
  return view_->scope().read(lumProvider);
}

LumController& ScreenHarness::controller() { return view_->scope().controller(lumProvider); }

bool ScreenHarness::key(ui::KeyKind kind, uint32_t usage) {
  // The result is taken before pumping, as it tells whether the event itself was handled.
  const bool handled = view_->key(kind, usage);
  pump();
  return handled;
}

void ScreenHarness::pump() { view_->pump(); }

// Pairs fills with key ids purely by order, so the caps have to be painted in the order of
// boardBlocks, row by row, with gaps painting no cap.
std::map<std::string, ui::Rect> ScreenHarness::capRects() const {
  std::vector<std::string_view> ids;
  for (const KeyBlock& block : boardBlocks) {
    for (const KeyRow& row : block) {
      for (const KeySlot& slot : row) {
        if (!slot.id.empty()) ids.push_back(slot.id);
      }
    }
  }
  const ui::ColorScheme& colors = theme_.colors;
  std::map<std::string, ui::Rect> caps;
  size_t next = 0;
  for (const ui::testing::PaintOp* fill : canvas().ofKind(ui::testing::OpKind::fill)) {
    // Pills (the switch, the chatter badges) are no caps.
    if (2 * fill->radius >= fill->rect.height) continue;
    // A cap is known by its colour, one of these four; a cap painted in a new colour would be
    // passed over.
    const uint32_t c = fill->color.argb;
    if (c != colors.surfaceContainerHighest && c != theme_.success.colorContainer &&
        c != colors.primary && c != colors.errorContainer) {
      continue;
    }
    if (next < ids.size()) caps[std::string(ids[next])] = fill->rect;
    // Counts on past the last id, so surplus fills are noticed as well as missing ones. On a
    // mismatch the map comes back empty, since the pairs could be shifted.
    ++next;
  }
  return next == ids.size() ? caps : std::map<std::string, ui::Rect>{};
}

}  // namespace lumacet
