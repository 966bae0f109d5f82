#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "frame/src/app/app_providers.h"
#include "frame/src/services/settings.h"
#include "tester/src/di/board_layout_controller.h"
#include "tester/src/di/layout_hint_controller.h"
#include "tester/src/di/lum_controller.h"
#include "toolkit/async/task_queue.h"

namespace lumacet {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::optional<std::string> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The layout cells over a real settings file in a folder of the test's own.
class BoardChoiceTest : public testing::Test {
 protected:
  BoardChoiceTest() {
    static std::atomic<int> counter = 0;
    folder = fs::temp_directory_path() / ("lumacet-layout-" + std::to_string(counter++));
    fs::remove_all(folder);
    fs::create_directories(folder);
    queue.installAsUiThread();
  }
  ~BoardChoiceTest() override {
    ui::setUiTaskPoster(nullptr);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  fs::path file() const { return folder / "settings.json"; }
  void writeSettings(const std::string& bytes) const {
    std::ofstream(file(), std::ios::binary) << bytes;
  }
  std::shared_ptr<morvek::JsonSettingsService> store() const {
    return std::make_shared<morvek::JsonSettingsService>(folder.string());
  }
  static cells::Scope scopeOver(std::shared_ptr<morvek::SettingsService> settings) {
    return cells::Scope({morvek::settingsServiceProvider.withValue(std::move(settings))});
  }
  bool finished(const ui::Future<void>& write) {
    bool done = false;
    write.then([&] { done = true; });
    return queue.runUntil([&] { return done; }, 10s);
  }

  fs::path folder;
  ui::TaskQueue queue;
};

TEST_F(BoardChoiceTest, TheFirstBoardIsTheStoredOneAndNothingIsWritten) {
  const struct {
    std::optional<std::string> stored;
    const char* expected;
  } cases[] = {
      {std::nullopt, "ansi-full"}, {"iso-full", "iso-full"},   {"jis-75", "jis-75"},
      {"korean-60", "korean-60"},  {"abnt2-tkl", "abnt2-tkl"}, {"dvorak-full", "ansi-full"},
      {"ISO-full", "ansi-full"},   {"", "ansi-full"},          {"iso", "ansi-full"},
  };
  for (const auto& c : cases) {
    const std::string before =
        c.stored ? "{\n  \"locale\": \"fr\",\n  \"layout\": \"" + *c.stored + "\"\n}" : "{}";
    writeSettings(before);
    cells::Scope scope = scopeOver(store());
    EXPECT_EQ(scope.read(boardLayoutProvider)->name, c.expected) << c.stored.value_or("(none)");
    queue.runPending();
    EXPECT_EQ(readFile(file()), before) << c.stored.value_or("(none)");
  }
}

TEST_F(BoardChoiceTest, KeyboardTypesOfWindowsPickTheirBoards) {
  const struct {
    std::optional<int> type;
    const char* expected;
  } cases[] = {{std::nullopt, "ansi-full"}, {4, "ansi-full"}, {7, "jis-full"},
               {8, "korean-full"},          {2, "ansi-full"}, {81, "ansi-full"}};
  for (const auto& c : cases) {
    EXPECT_EQ(layoutForKeyboardType(c.type).name, c.expected) << c.type.value_or(-1);
  }
}

TEST_F(BoardChoiceTest, ChoosingSwitchesResetsHidesTheHintAndStoresTheNameAfterTheOthers) {
  writeSettings(R"({"zoom": 1.5, "locale": "de", "extra": {"a": [1]}})");
  cells::Scope scope = scopeOver(store());
  LumController& tester = scope.controller(lumProvider);
  tester.press("keyA", 4);
  scope.controller(layoutHintProvider).show({0x64, LayoutFamily::iso});
  ASSERT_EQ(scope.read(boardLayoutProvider), &defaultLayout());

  const KeyLayout& iso = keyLayout(LayoutFamily::iso, BoardSize::full);
  const auto write = scope.controller(boardLayoutProvider).choose(iso);
  EXPECT_EQ(scope.read(boardLayoutProvider), &iso);
  EXPECT_EQ(scope.read(lumProvider), LumState::initial());
  EXPECT_EQ(scope.read(layoutHintProvider), std::nullopt);
  ASSERT_TRUE(finished(write));
  EXPECT_EQ(readFile(file()),
            "{\n  \"zoom\": 1.5,\n  \"locale\": \"de\",\n  \"extra\": {\n    \"a\": [\n      1\n"
            "    ]\n  },\n  \"layout\": \"iso-full\"\n}");

  // A second choice replaces the member in its place.
  ASSERT_TRUE(finished(scope.controller(boardLayoutProvider)
                           .choose(keyLayout(LayoutFamily::jis, BoardSize::sixty))));
  EXPECT_EQ(readFile(file()),
            "{\n  \"zoom\": 1.5,\n  \"locale\": \"de\",\n  \"extra\": {\n    \"a\": [\n      1\n"
            "    ]\n  },\n  \"layout\": \"jis-60\"\n}");

  // The next start finds it.
  cells::Scope next = scopeOver(store());
  EXPECT_EQ(next.read(boardLayoutProvider), &keyLayout(LayoutFamily::jis, BoardSize::sixty));
}

}  // namespace
}  // namespace lumacet
