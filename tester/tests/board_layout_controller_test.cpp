/*
 * Checks which keyboard layout the tester starts with, what choosing another one does, and how the
 * choice survives in the settings file. Each test writes a file, opens a scope over a settings
 * service for it and reads boardLayoutProvider; a second scope over the same file plays the part
 * of the next start. Writes are queued, so the tests run the queue or wait for the write before
 * they look at the file.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "frame/src/app/app_providers.h"
#include "frame/src/services/settings.h"
#include "tester/src/di/board_layout_controller.h"
#include "tester/src/di/layout_hint_controller.h"
#include "tester/src/di/lum_controller.h"
#include "tester/tests/settings_file_test.h"

namespace lumacet {
namespace {

// The layout cells over a real settings file in a folder of the test's own.
class BoardChoiceTest : public SettingsFileTest {
 protected:
  // Puts the given service in place of the one the provider would supply, so the cells in this
  // scope work on the test's own file.
  static cells::Scope scopeOver(std::shared_ptr<morvek::SettingsService> settings) {
    return cells::Scope({morvek::settingsServiceProvider.withValue(std::move(settings))});
  }
};

// A stored name has to match a layout exactly. Other case ("ISO-full"), a mere beginning ("iso"),
// an unknown or an empty name all give ansi-full, and the file keeps what it had.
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
    // Gives a write that reading the board might have queued the chance to happen; without this
    // the comparison below could pass too early.
    queue.runPending();
    EXPECT_EQ(readSettings(), before) << c.stored.value_or("(none)");
  }
}

// Only 7 and 8 in this table lead away from ansi-full. A missing type, printed as -1, ends there
// as well.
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
  // Confirms the starting point, so that the change seen after choose() is known to come from it.
  // Layouts are compared by address here, since each exists once.
  ASSERT_EQ(scope.read(boardLayoutProvider), &defaultLayout());

  const KeyLayout& iso = keyLayout(LayoutFamily::iso, BoardSize::full);
  const auto write = scope.controller(boardLayoutProvider).choose(iso);
  // These three hold before the write has finished: the board, the cleared counts and the hidden
  // hint do not wait for the file.
  EXPECT_EQ(scope.read(boardLayoutProvider), &iso);
  EXPECT_EQ(scope.read(lumProvider), LumState::initial());
  EXPECT_EQ(scope.read(layoutHintProvider), std::nullopt);
  ASSERT_TRUE(finished(write));
  // The other members keep their order and values, even the nested one that has nothing to do with
  // layouts, and the new member goes last.
  EXPECT_EQ(readSettings(),
            "{\n  \"zoom\": 1.5,\n  \"locale\": \"de\",\n  \"extra\": {\n    \"a\": [\n      1\n"
            "    ]\n  },\n  \"layout\": \"iso-full\"\n}");

  // A second choice replaces the member in its place.
  ASSERT_TRUE(finished(scope.controller(boardLayoutProvider)
                           .choose(keyLayout(LayoutFamily::jis, BoardSize::sixty))));
  EXPECT_EQ(readSettings(),
            "{\n  \"zoom\": 1.5,\n  \"locale\": \"de\",\n  \"extra\": {\n    \"a\": [\n      1\n"
            "    ]\n  },\n  \"layout\": \"jis-60\"\n}");

  // The next start finds it.
  cells::Scope next = scopeOver(store());
  EXPECT_EQ(next.read(boardLayoutProvider), &keyLayout(LayoutFamily::jis, BoardSize::sixty));
}

}  // namespace
}  // namespace lumacet
