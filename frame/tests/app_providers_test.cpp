/*
 * Tests the cells that hold the app description, the settings store and the theme mode. Most tests
 * build a scope over a recording store, act through the theme controller, then compare the mode
 * with the writes made. Futures report through the task queue, so a test runs the queue before it
 * checks a callback. The last test uses the real JSON store to see what reaches the disk.
 */
#include "frame/src/app/app_providers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/async/task_queue.h"

namespace {

using namespace std::chrono_literals;
using morvek::ThemeMode;

// Settings in memory that record every write (texts bare, other values as
// JSON) and fail them on demand.
class RecordingSettings : public morvek::SettingsService {
 public:
  // Each text becomes a JSON string. Starting values bypass setValue, so they do not appear in
  // writes.
  explicit RecordingSettings(const std::map<std::string, std::string>& values = {})
      : values_(values.begin(), values.end()) {}

  std::optional<std::string> getString(const std::string& key) const override {
    const auto found = values_.find(key);
    // A stored value of another type counts as missing, just like an absent key.
    if (found == values_.end() || !found->second.is_string()) return std::nullopt;
    return found->second.get<std::string>();
  }
  ui::Future<void> setString(const std::string& key, const std::string& value) override {
    return setValue(key, value);
  }
  std::optional<nlohmann::ordered_json> getValue(const std::string& key) const override {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
  }
  ui::Future<void> setValue(const std::string& key, nlohmann::ordered_json value) override {
    // Recorded before the value is moved away below. Texts are taken bare because dump would put
    // quotes around them.
    writes.emplace_back(key, value.is_string() ? value.get<std::string>() : value.dump());
    values_[key] = std::move(value);
    ui::Promise<void> done;
    // The value has been stored by now even if the write fails, as memory and file are separate in
    // the real store too.
    failWrites ? done.fail("disk is gone") : done.complete();
    return done.future();
  }

  std::vector<std::pair<std::string, std::string>> writes;
  bool failWrites = false;

 private:
  std::map<std::string, nlohmann::ordered_json> values_;
};

// Counts notifications, so a test can tell that each change was announced and not merely stored.
class CountingWatcher : public cells::Watcher {
 public:
  void cellChanged() override { ++changes; }
  int changes = 0;
};

class AppProvidersTest : public testing::Test {
 protected:
  // Makes the test's thread the UI thread, with queue holding the tasks posted to it.
  AppProvidersTest() { queue.installAsUiThread(); }
  // This body runs before the members are destroyed, so the poster is cleared while queue still
  // exists.
  ~AppProvidersTest() override { ui::setUiTaskPoster(nullptr); }

  // Gives a scope the two values that have no default; without them, reading either cell throws.
  cells::Scope scopeWith(std::shared_ptr<morvek::SettingsService> settings) {
    return cells::Scope({morvek::appSpecProvider.withValue(&morvek::lumacetAppSpec),
                         morvek::settingsServiceProvider.withValue(std::move(settings))});
  }

  ui::TaskQueue queue;
};

TEST_F(AppProvidersTest, StartupCellsNeedTheirValues) {
  cells::Scope empty;
  // The reads are wrapped in functions so that each one runs inside the try below.
  const std::pair<std::function<void()>, std::string> reads[] = {
      {[&] { empty.read(morvek::appSpecProvider); },
       "appSpecProvider must be overridden by MorvekBootstrap.run"},
      {[&] { empty.read(morvek::settingsServiceProvider); },
       "settingsServiceProvider must be overridden by MorvekBootstrap.run"},
  };
  for (const auto& [read, message] : reads) {
    try {
      read();
      // Reached only if the read did not throw; an exception of another type escapes and fails the
      // test.
      ADD_FAILURE() << "no error for: " << message;
    } catch (const std::logic_error& error) {
      EXPECT_EQ(error.what(), message);
    }
  }

  auto settings = std::make_shared<RecordingSettings>();
  cells::Scope scope = scopeWith(settings);
  EXPECT_EQ(scope.read(morvek::appSpecProvider), &morvek::lumacetAppSpec);
  EXPECT_EQ(scope.read(morvek::settingsServiceProvider), settings);
}

TEST_F(AppProvidersTest, TheWebsiteIsASiteRoot) {
  // regex_match must cover the whole text, so a trailing slash, a path or a port fails.
  EXPECT_TRUE(std::regex_match(morvek::lumacetAppSpec.website,
                               std::regex(R"(https://[a-z0-9.-]+\.[a-z]+)")))
      << morvek::lumacetAppSpec.website;
}

TEST_F(AppProvidersTest, TheStoredModeIsReadWithoutWriting) {
  // Only the exact small-letter names count: "Dark", " dark" and the empty text fall back to
  // system, as a missing value does.
  const std::pair<std::optional<std::string>, ThemeMode> cases[] = {
      {std::nullopt, ThemeMode::system}, {"light", ThemeMode::light},  {"dark", ThemeMode::dark},
      {"system", ThemeMode::system},     {"Dark", ThemeMode::system},  {"LIGHT", ThemeMode::system},
      {"", ThemeMode::system},           {" dark", ThemeMode::system},
  };
  for (const auto& [stored, expected] : cases) {
    std::map<std::string, std::string> values;
    if (stored) values["themeMode"] = *stored;
    auto settings = std::make_shared<RecordingSettings>(values);
    cells::Scope scope = scopeWith(settings);
    EXPECT_EQ(scope.read(morvek::themeModeProvider), expected) << stored.value_or("(none)");
    // Reading must not store the fallback, or a user who never chose a mode would get one on disk.
    EXPECT_TRUE(settings->writes.empty());
  }
}

TEST_F(AppProvidersTest, ToggleCyclesAndStoresEachMode) {
  auto settings = std::make_shared<RecordingSettings>();
  cells::Scope scope = scopeWith(settings);
  CountingWatcher watcher;
  // Watching starts before the first press, so the initial value is not counted as a change.
  ASSERT_EQ(scope.watch(morvek::themeModeProvider, watcher), ThemeMode::system);

  std::vector<ThemeMode> seen;
  int written = 0;
  for (int press = 0; press < 3; ++press) {
    scope.controller(morvek::themeModeProvider).toggle().then([&] { ++written; });
    // Read before the queue runs: the mode must change at once, without waiting for its write.
    seen.push_back(scope.read(morvek::themeModeProvider));
  }
  EXPECT_EQ(seen, (std::vector<ThemeMode>{ThemeMode::light, ThemeMode::dark, ThemeMode::system}));
  EXPECT_EQ(watcher.changes, 3);
  using Write = std::pair<std::string, std::string>;
  // Three presses go light, dark, system, and each is stored, including the return to system.
  EXPECT_EQ(
      settings->writes,
      (std::vector<Write>{{"themeMode", "light"}, {"themeMode", "dark"}, {"themeMode", "system"}}));
  queue.runPending();
  EXPECT_EQ(written, 3);
  // The watcher was declared after the scope and is destroyed first, so the scope must let go of
  // it here.
  scope.unwatchAll(watcher);
}

TEST_F(AppProvidersTest, AFailedWriteFailsSetButKeepsTheMode) {
  auto settings = std::make_shared<RecordingSettings>();
  // Set before the change, since setValue looks at the flag when it is called.
  settings->failWrites = true;
  cells::Scope scope = scopeWith(settings);
  std::optional<std::string> error;
  scope.controller(morvek::themeModeProvider)
      .set(ThemeMode::dark)
      .onError([&](const std::string& e) { error = e; });
  queue.runPending();
  EXPECT_EQ(error, "disk is gone");
  // The choice stays in effect for this run although it could not be stored.
  EXPECT_EQ(scope.read(morvek::themeModeProvider), ThemeMode::dark);
}

TEST_F(AppProvidersTest, AFirstStartWritesNoModeUntilThePress) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / "lumacet-theme-first-start";
  // Leftovers of an earlier run would make this something other than a first start.
  fs::remove_all(folder);
  {
    // The store lives in this inner block, so its destructor has finished the writes before the
    // file is read below.
    auto settings = std::make_shared<morvek::JsonSettingsService>(folder.string());
    cells::Scope scope = scopeWith(settings);
    EXPECT_EQ(scope.read(morvek::themeModeProvider), ThemeMode::system);
    EXPECT_FALSE(fs::exists(folder / "settings.json"));

    bool written = false;
    scope.controller(morvek::themeModeProvider).toggle().then([&] { written = true; });
    // The write happens on the store's worker thread, so the queue is run until the callback
    // arrives, for ten seconds at most.
    ASSERT_TRUE(queue.runUntil([&] { return written; }, 10s));
  }
  std::ifstream in(folder / "settings.json", std::ios::binary);
  // Pins the exact bytes: two spaces of indent and no newline at the end. Binary mode keeps line
  // endings from being translated.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
            "{\n  \"themeMode\": \"light\"\n}");
  // Windows does not delete a file that is still open, so the stream is closed before the folder
  // goes.
  in.close();
  fs::remove_all(folder);
}

}  // namespace
