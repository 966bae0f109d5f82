#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "frame/src/services/settings.h"
#include "tester/src/di/lum_controller.h"
#include "tester/src/di/lum_state.h"
#include "toolkit/cells/cells.h"
#include "toolkit/material/theme/theme.h"
#include "toolkit/testing/test_view.h"

namespace lumacet {

// A settings store that keeps everything in memory: the language and theme
// cells resolve from it without touching the disk.
class MemorySettings : public morvek::SettingsService {
 public:
  std::optional<std::string> getString(const std::string& key) const override;
  ui::Future<void> setString(const std::string& key, const std::string& value) override;
  std::optional<nlohmann::ordered_json> getValue(const std::string& key) const override;
  ui::Future<void> setValue(const std::string& key, nlohmann::ordered_json value) override;

 private:
  std::map<std::string, nlohmann::ordered_json> values_{{"locale", "en"}};
};

// One screen of the tester in a headless view, with the light theme, the
// English texts and a fresh tester state.
class ScreenHarness {
 public:
  ScreenHarness(ui::Widget screen, ui::Size size);

  ui::testing::TestView& view() { return *view_; }
  const ui::testing::RecordingCanvas& canvas() const { return view_->canvas(); }
  std::shared_ptr<const LumState> state() const;
  LumController& controller();
  const ui::Theme& theme() const { return theme_; }
  // Sends one key event and draws the frame it asked for.
  bool key(ui::KeyKind kind, uint32_t usage);
  void pump();

  // Each cap's filled box as drawn, by key id; caps are told apart from
  // other fills by their four colours and come in board order.
  std::map<std::string, ui::Rect> capRects() const;

 private:
  ui::Theme theme_;
  std::unique_ptr<ui::testing::TestView> view_;
};

// USB HID usages on the keyboard/keypad page.
inline constexpr uint32_t keyboardPage(uint32_t id) { return 0x70000 | id; }

}  // namespace lumacet
