/*
 * Checks how the chatter threshold and the event log switch are read from and written to a
 * settings file. A test writes the file's text, opens a scope over it, reads or sets the
 * providers, and compares the file's text exactly.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "frame/src/app/app_providers.h"
#include "frame/src/services/settings.h"
#include "tester/src/di/chatter_threshold_controller.h"
#include "tester/src/di/event_log_shown_controller.h"
#include "tester/tests/settings_file_test.h"

namespace lumacet {
namespace {

// The two settings of the diagnostics over a real settings file.
class DiagnosticsSettingsTest : public SettingsFileTest {
 protected:
  // Each call builds a fresh scope whose providers have read nothing yet, which is how a restart
  // is played.
  cells::Scope scope() const {
    return cells::Scope({morvek::settingsServiceProvider.withValue(store())});
  }
};

TEST_F(DiagnosticsSettingsTest, StoredValuesAreReadAndOthersFallBackWithoutWriting) {
  // A threshold must be a number among the offered choices: 50.0 counts as 50, while 25, the
  // string "20", -10 and 1e300 give 30. The switch takes only true or false, so "false", 0 and
  // null leave it on.
  const struct {
    const char* stored;
    int thresholdMs;
    bool logShown;
  } cases[] = {
      {"{}", 30, true},
      {R"({"chatterThresholdMs": 10, "eventLog": false})", 10, false},
      {R"({"chatterThresholdMs": 80, "eventLog": true})", 80, true},
      {R"({"chatterThresholdMs": 50.0})", 50, true},
      {R"({"chatterThresholdMs": 25, "eventLog": "false"})", 30, true},
      {R"({"chatterThresholdMs": "20", "eventLog": 0})", 30, true},
      {R"({"chatterThresholdMs": -10, "eventLog": null})", 30, true},
      {R"({"chatterThresholdMs": 1e300})", 30, true},
      {"[1, 2]", 30, true},
  };
  for (const auto& c : cases) {
    writeSettings(c.stored);
    cells::Scope cells = scope();
    EXPECT_EQ(cells.read(chatterThresholdProvider), c.thresholdMs) << c.stored;
    EXPECT_EQ(cells.read(eventLogShownProvider), c.logShown) << c.stored;
    // Runs whatever the reads may have posted, so that a write would show in the comparison.
    queue.runPending();
    EXPECT_EQ(readSettings(), c.stored);
  }
}

TEST_F(DiagnosticsSettingsTest, ChoicesAreStoredAfterTheOtherMembersAndSurviveARestart) {
  writeSettings(R"({"zoom": 1.5, "chatterThresholdMs": 7, "locale": "de"})");
  {
    cells::Scope cells = scope();
    EXPECT_TRUE(finished(cells.controller(chatterThresholdProvider).choose(20)));
    EXPECT_EQ(cells.read(chatterThresholdProvider), 20);
    EXPECT_TRUE(finished(cells.controller(eventLogShownProvider).setShown(false)));
    EXPECT_FALSE(cells.read(eventLogShownProvider));
  }
  // A replaced member keeps its place, here 7 becoming 20 between zoom and locale; a new one goes
  // to the end.
  EXPECT_EQ(readSettings(),
            "{\n  \"zoom\": 1.5,\n  \"chatterThresholdMs\": 20,\n  \"locale\": \"de\",\n"
            "  \"eventLog\": false\n}");
  cells::Scope next = scope();
  EXPECT_EQ(next.read(chatterThresholdProvider), 20);
  EXPECT_FALSE(next.read(eventLogShownProvider));
}

}  // namespace
}  // namespace lumacet
