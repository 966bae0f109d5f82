/*
 * Exercises JsonSettingsService on real files: what it loads, the exact text it writes, the limits
 * on a file, and how writes are ordered, fail and recover. A setter changes the value in memory at
 * once and returns a future for the write, which await follows by pumping the fixture's queue.
 * Tests that steer the last step pass their own mover, the function that puts the temporary file
 * in the place of settings.json. Table tests give each row a numbered folder, so that no row sees
 * another's file.
 */
#include "frame/src/services/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "frame/src/platform/durable_file.h"
#include "toolkit/async/task_queue.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using morvek::JsonSettingsService;

// The bytes of the char8_t string are copied one by one into a plain one; path.string() would use
// the system's code page on Windows.
std::string utf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// No value means that the file could not be opened, which keeps a missing file apart from an empty
// one.
std::optional<std::string> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Binary mode keeps line feeds as they are on Windows. The stream is a temporary, so the file is
// written out and closed when the statement ends.
void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class SettingsStoreTest : public testing::Test {
 protected:
  SettingsStoreTest() {
    // Gives each test of this process its own folder; one with the same number from an earlier run
    // is removed below.
    static std::atomic<int> counter = 0;
    // The ü takes every test through a path beyond ASCII, and the u8 prefix makes fs::path read it
    // as UTF-8. The digits are ASCII, so viewing them as char8_t does not change them.
    root = fs::temp_directory_path() /
           fs::path(u8"lumacet-settings-ü-" + std::u8string(reinterpret_cast<const char8_t*>(
                                                  std::to_string(counter++).c_str())));
    fs::remove_all(root);
    fs::create_directories(root);
    queue.installAsUiThread();
  }
  ~SettingsStoreTest() override {
    ui::setUiTaskPoster(nullptr);
    // The overload with an error code is used because an exception leaving a destructor would end
    // the whole test program.
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }

  // Pumps the UI thread until the write has finished; gives its error, or
  // none when it succeeded.
  std::optional<std::string> await(const ui::Future<void>& write) {
    // Two levels tell three states apart: no outer value while the write runs, an empty inner
    // value after success, a text after failure. emplace() without arguments makes the middle
    // state; assigning std::nullopt would clear the outer value and look like a write still
    // running.
    std::optional<std::optional<std::string>> outcome;
    write.then([&] { outcome.emplace(); }).onError([&](const std::string& error) {
      outcome.emplace(error);
    });
    if (!queue.runUntil([&] { return outcome.has_value(); }, 10s)) return "timed out";
    return *outcome;
  }

  fs::path root;
  ui::TaskQueue queue;
};

// The layout has two spaces per level, empty lists and objects on one line and no line break at
// the end. In the second row locale turns from en to ru in its old place, while themeMode is new
// and goes last, although it was set first.
TEST_F(SettingsStoreTest, WritesTheExactLayout) {
  struct Case {
    const char* name;
    std::optional<std::string> before;
    std::vector<std::pair<std::string, std::string>> sets;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"first start, then German and dark",
       std::nullopt,
       {{"locale", "en"}, {"locale", "de"}, {"themeMode", "dark"}},
       "{\n  \"locale\": \"de\",\n  \"themeMode\": \"dark\"\n}"},
      {"members read keep their place, new ones go last",
       R"({"zoom": 1.5, "locale": "en", "extra": {"a": [1, {"b": []}], "e": {}}, "name": "Grüße 日本"})",
       {{"themeMode", "light"}, {"locale", "ru"}},
       "{\n  \"zoom\": 1.5,\n  \"locale\": \"ru\",\n  \"extra\": {\n    \"a\": [\n      1,\n"
       "      {\n        \"b\": []\n      }\n    ],\n    \"e\": {}\n  },\n"
       "  \"name\": \"Grüße 日本\",\n  \"themeMode\": \"light\"\n}"},
      {"escapes only what JSON requires",
       std::nullopt,
       {{"note", "a\"b\\c\nd\x01/é\t"}},
       "{\n  \"note\": \"a\\\"b\\\\c\\nd\\u0001/é\\t\"\n}"},
      {"a list is replaced by the values of this run",
       "[1, 2]",
       {{"themeMode", "dark"}},
       "{\n  \"themeMode\": \"dark\"\n}"},
  };
  int index = 0;
  for (const Case& c : cases) {
    const fs::path folder = root / std::to_string(index++);
    fs::create_directories(folder);
    if (c.before) writeFile(folder / "settings.json", *c.before);
    JsonSettingsService store(utf8(folder));
    for (const auto& [key, value] : c.sets) {
      EXPECT_EQ(await(store.setString(key, value)), std::nullopt) << c.name;
    }
    EXPECT_EQ(readFile(folder / "settings.json"), c.expected) << c.name;
    EXPECT_FALSE(fs::exists(folder / "settings.json.tmp")) << c.name;
  }
}

// Content that is no settings object is dropped by the first write, but a wrong type under one key
// is not: with {"locale": 3} getString finds no text, and the 3 is still written back beside
// themeMode.
TEST_F(SettingsStoreTest, UnreadableFilesGiveAnEmptyStoreUntilTheFirstWrite) {
  const std::string onlyDark = "{\n  \"themeMode\": \"dark\"\n}";
  struct Case {
    const char* name;
    std::optional<std::string> content;
    std::optional<std::string> locale;
    std::string afterWrite;
  };
  const std::vector<Case> cases = {
      {"missing", std::nullopt, std::nullopt, onlyDark},
      {"empty", "", std::nullopt, onlyDark},
      {"not UTF-8", "{\"locale\": \"d\xff\"}", std::nullopt, onlyDark},
      {"not JSON", "{\"locale\": \"de\"", std::nullopt, onlyDark},
      {"a list", "[1, 2]", std::nullopt, onlyDark},
      {"a text", "\"de\"", std::nullopt, onlyDark},
      {"null", "null", std::nullopt, onlyDark},
      {"a number under locale", "{\"locale\": 3}", std::nullopt,
       "{\n  \"locale\": 3,\n  \"themeMode\": \"dark\"\n}"},
      {"valid", "{\"locale\":\"de\"}", "de",
       "{\n  \"locale\": \"de\",\n  \"themeMode\": \"dark\"\n}"},
  };
  int index = 0;
  for (const Case& c : cases) {
    const fs::path folder = root / std::to_string(index++);
    const fs::path file = folder / "settings.json";
    fs::create_directories(folder);
    if (c.content) writeFile(file, *c.content);
    JsonSettingsService store(utf8(folder));
    EXPECT_EQ(store.getString("locale"), c.locale) << c.name;
    EXPECT_EQ(readFile(file), c.content) << c.name << ": loading must leave the file alone";
    EXPECT_EQ(await(store.setString("themeMode", "dark")), std::nullopt) << c.name;
    EXPECT_EQ(readFile(file), c.afterWrite) << c.name;
  }
}

// A settings object holding "locale" and a member nested so that the file
// has the given number of levels, the settings object included.
std::string nestedSettings(int levels, bool lists) {
  std::string opening, closing;
  // The settings object is level 1, so the loop adds levels - 1 more: with 3 levels of lists,
  // "deep" becomes [[1]].
  for (int level = 1; level < levels; ++level) {
    opening += lists ? "[" : "{\"a\": ";
    closing += lists ? "]" : "}";
  }
  return "{\"locale\": \"de\", \"deep\": " + opening + "1" + closing + "}";
}

TEST_F(SettingsStoreTest, FilesNestedTooDeeplyCountAsDamaged) {
  struct Case {
    int levels;
    bool lists;
    bool loads;
  };
  // 64 levels load and 65 do not, for lists and objects alike. At 100000 levels a parser that
  // recursed without a limit could run out of stack, so the depth has to be refused early.
  const std::vector<Case> cases = {
      {64, true, true},   {64, false, true},     {65, true, false},
      {65, false, false}, {100000, true, false}, {100000, false, false},
  };
  int index = 0;
  for (const Case& c : cases) {
    const std::string name =
        std::to_string(c.levels) + (c.lists ? " levels of lists" : " levels of objects");
    const fs::path folder = root / std::to_string(index++);
    const fs::path file = folder / "settings.json";
    fs::create_directories(folder);
    const std::string content = nestedSettings(c.levels, c.lists);
    writeFile(file, content);
    JsonSettingsService store(utf8(folder));
    EXPECT_EQ(store.getString("locale"), c.loads ? std::optional<std::string>("de") : std::nullopt)
        << name;
    EXPECT_EQ(await(store.setString("themeMode", "dark")), std::nullopt) << name;
    const std::string written = readFile(file).value_or("");
    if (c.loads) {
      // The layouts differ in blanks, so brackets are counted instead of comparing text. At 64
      // levels of lists both sides have 63 "[", at 64 levels of objects 64 "{".
      const char open = c.lists ? '[' : '{';
      EXPECT_EQ(std::count(written.begin(), written.end(), open),
                std::count(content.begin(), content.end(), open))
          << name << ": the deep member is written back whole";
    } else {
      EXPECT_EQ(written, "{\n  \"themeMode\": \"dark\"\n}") << name;
    }
  }
}

// A settings object holding "locale" and padding, of exactly the given size.
std::string settingsOfSize(std::size_t bytes) {
  const std::string start = "{\"locale\": \"de\", \"padding\": \"";
  const std::string end = "\"}";
  // The padding fills what the other 31 characters leave: 1048576 bytes take 1048545 times x. A
  // size below 31 would make the unsigned subtraction wrap round.
  return start + std::string(bytes - start.size() - end.size(), 'x') + end;
}

TEST_F(SettingsStoreTest, FilesLargerThanOneMebibyteCountAsDamaged) {
  const std::size_t mebibyte = 1 << 20;
  struct Case {
    std::size_t bytes;
    bool loads;
  };
  // Exactly 1048576 bytes still load; one more counts as damaged.
  const std::vector<Case> cases = {{mebibyte, true}, {mebibyte + 1, false}, {64 * mebibyte, false}};
  int index = 0;
  for (const Case& c : cases) {
    const std::string name = std::to_string(c.bytes) + " bytes";
    const fs::path folder = root / std::to_string(index++);
    const fs::path file = folder / "settings.json";
    fs::create_directories(folder);
    writeFile(file, settingsOfSize(c.bytes));
    ASSERT_EQ(fs::file_size(file), c.bytes) << name;
    JsonSettingsService store(utf8(folder));
    EXPECT_EQ(store.getString("locale"), c.loads ? std::optional<std::string>("de") : std::nullopt)
        << name;
    EXPECT_EQ(await(store.setString("themeMode", "dark")), std::nullopt) << name;
    const std::string written = readFile(file).value_or("");
    if (c.loads) {
      // Line breaks, indentation and themeMode are added, so a file that kept its padding must
      // have grown.
      EXPECT_GT(written.size(), c.bytes) << name << ": the padding is written back";
    } else {
      // EXPECT_EQ would print the whole text on failure, possibly many megabytes; this way only
      // the size is shown.
      EXPECT_TRUE(written == "{\n  \"themeMode\": \"dark\"\n}")
          << name << ": " << written.size() << " bytes written";
    }
  }
}

TEST_F(SettingsStoreTest, AFolderInTheFilesPlaceGivesAnEmptyStoreWhoseWritesFail) {
  // The inner folder lets the check below see that the failed write left the contents alone.
  fs::create_directories(root / "settings.json" / "inside");
  JsonSettingsService store(utf8(root));
  EXPECT_EQ(store.getString("locale"), std::nullopt);
  EXPECT_TRUE(await(store.setString("locale", "de")).has_value());
  EXPECT_EQ(store.getString("locale"), "de");
  EXPECT_TRUE(fs::is_directory(root / "settings.json" / "inside"));
  EXPECT_FALSE(fs::exists(root / "settings.json.tmp")) << "the temporary file that took no place";
}

// A write that takes long to encode must not hold up reads and changes on
// the calling thread. Control characters are quick to copy and slow to
// encode (each becomes \u0001).
TEST_F(SettingsStoreTest, ReadsAndChangesDoNotWaitForAWriteInProgress) {
  JsonSettingsService store(utf8(root));
  // Each of the three million characters becomes six when encoded, about 18 MB of text, so that
  // the write lasts long enough to compare calls with it.
  store.setValue("large", std::string(3'000'000, '\x01'));

  using Clock = std::chrono::steady_clock;
  const Clock::time_point started = Clock::now();
  bool written = false;
  store.setString("locale", "de").then([&] { written = true; });
  Clock::duration longestCall{};
  int calls = 0;
  // Pumps for a millisecond at a time with calls to the store in between, so longestCall shows if
  // one of them had to wait for the write. The 60 seconds end the loop if the write never reports
  // back.
  while (!queue.runUntil([&] { return written; }, 1ms) && Clock::now() - started < 60s) {
    const Clock::time_point before = Clock::now();
    EXPECT_EQ(store.getString("locale"), "de");
    // The change is made on the tenth round. More than ten rounds in the end prove that the write
    // was still going on after it.
    if (++calls == 10) store.setString("themeMode", "dark");
    longestCall = std::max(longestCall, Clock::now() - before);
  }
  const Clock::duration writeTook = Clock::now() - started;
  ASSERT_TRUE(written);
  EXPECT_GT(calls, 10) << "the change came after the write";
  using Milliseconds = std::chrono::duration<double, std::milli>;
  // A ratio instead of a fixed limit lets slow machines pass too: if the write takes 300 ms, each
  // round of calls has to stay under 100 ms.
  EXPECT_LT(longestCall * 3, writeTook)
      << "a call took " << Milliseconds(longestCall).count() << " ms while the write took "
      << Milliseconds(writeTook).count() << " ms";
}

TEST_F(SettingsStoreTest, CreatesTheFolderWithItsParentsAndNoFile) {
  const fs::path folder = root / "a" / "b" / "c";
  JsonSettingsService store(utf8(folder));
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_TRUE(fs::is_empty(folder));
  EXPECT_EQ(store.settingsFile(), utf8(folder / "settings.json"));
}

// Holds the first move until released and records what each write carried.
struct GatedMover {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> carried;
  bool released = false;

  // The function runs on the writing thread: it notes the text of the temporary file, wakes
  // waitForMoves and blocks until release. It holds a pointer to this object, which therefore has
  // to outlive the store that uses it.
  JsonSettingsService::FileMover mover() {
    return [this](const fs::path& from, const fs::path& to) {
      std::unique_lock lock(mutex);
      carried.push_back(readFile(from).value_or("(unreadable)"));
      changed.notify_all();
      // Waiting gives up the mutex, so waitForMoves and release can take it. released stays true,
      // so later moves pass without stopping.
      changed.wait(lock, [this] { return released; });
      morvek::replaceFile(from, to);
    };
  }
  void waitForMoves(size_t count) {
    std::unique_lock lock(mutex);
    // The condition is tested before sleeping, so a move that came before this call is not missed.
    changed.wait(lock, [&] { return carried.size() >= count; });
  }
  void release() {
    std::lock_guard lock(mutex);
    released = true;
    changed.notify_all();
  }
};

TEST_F(SettingsStoreTest, WritesRunInOrderAndEachCarriesTheValuesOfItsTurn) {
  // Declared before the store and so destroyed after it, as the store's destructor may still be
  // finishing writes that call the mover.
  GatedMover gate;
  JsonSettingsService store(utf8(root), gate.mover());
  std::vector<int> finished;
  auto first = store.setString("locale", "de").then([&] { finished.push_back(1); });
  gate.waitForMoves(1);  // the first write is now under way
  auto second = store.setString("locale", "fr").then([&] { finished.push_back(2); });
  auto third = store.setString("themeMode", "dark").then([&] { finished.push_back(3); });
  EXPECT_EQ(store.getString("locale"), "fr") << "reads answer from memory at once";
  gate.release();

  EXPECT_EQ(await(third), std::nullopt);
  EXPECT_EQ(finished, (std::vector<int>{1, 2, 3}));
  const std::string latest = "{\n  \"locale\": \"fr\",\n  \"themeMode\": \"dark\"\n}";
  // The second write takes its values when its turn comes, and by then both later changes are in
  // memory. So the texts are de, latest, latest, and fr never appears without dark.
  EXPECT_EQ(gate.carried, (std::vector<std::string>{"{\n  \"locale\": \"de\"\n}", latest, latest}));
  EXPECT_EQ(readFile(root / "settings.json"), latest);
}

TEST_F(SettingsStoreTest, AFailedRenameFallsBackToCopyOnlyForFileSystemErrors) {
  struct Case {
    const char* name;
    std::function<void()> failRename;
    std::optional<std::string> error;
    std::string fileAfter;
    bool temporaryLeft;
  };
  const std::string before = "{\"locale\": \"en\"}";
  // After a filesystem_error the temporary file is copied over settings.json and removed, and the
  // write counts as done. Any other exception becomes the write's error with its own text, and
  // both the old file and the temporary one stay.
  const std::vector<Case> cases = {
      {"file-system error",
       [] {
         throw fs::filesystem_error("rename", std::make_error_code(std::errc::cross_device_link));
       },
       std::nullopt, "{\n  \"locale\": \"de\"\n}", false},
      {"other error", [] { throw std::runtime_error("mover broke"); }, "mover broke", before, true},
  };
  int index = 0;
  for (const Case& c : cases) {
    const fs::path folder = root / std::to_string(index++);
    fs::create_directories(folder);
    writeFile(folder / "settings.json", before);
    // This mover throws without touching either file, so the new content has reached the temporary
    // file and only the last step fails.
    JsonSettingsService store(utf8(folder),
                              [&](const fs::path&, const fs::path&) { c.failRename(); });
    EXPECT_EQ(await(store.setString("locale", "de")), c.error) << c.name;
    EXPECT_EQ(readFile(folder / "settings.json"), c.fileAfter) << c.name;
    EXPECT_EQ(fs::exists(folder / "settings.json.tmp"), c.temporaryLeft) << c.name;
  }
}

TEST_F(SettingsStoreTest, AFailedWriteKeepsTheValueAndTheNextWriteCarriesEverything) {
  const fs::path file = root / "settings.json";
  writeFile(file, "{\"locale\": \"en\"}");
  // A folder in the temporary file's place makes writing it fail.
  fs::create_directories(root / "settings.json.tmp" / "inside");
  JsonSettingsService store(utf8(root));

  const auto error = await(store.setString("locale", "de"));
  ASSERT_TRUE(error.has_value());
  // The message names the temporary file because the write already fails there, before
  // settings.json is touched.
  EXPECT_NE(error->find("settings.json.tmp"), std::string::npos) << *error;
  EXPECT_EQ(store.getString("locale"), "de");
  EXPECT_EQ(readFile(file), "{\"locale\": \"en\"}");

  fs::remove_all(root / "settings.json.tmp");
  // Only themeMode is set here, yet de reaches the file too, since a write carries all values in
  // memory and not just its own change.
  EXPECT_EQ(await(store.setString("themeMode", "dark")), std::nullopt);
  EXPECT_EQ(readFile(file), "{\n  \"locale\": \"de\",\n  \"themeMode\": \"dark\"\n}");
}

TEST_F(SettingsStoreTest, AnUnusableFolderLeavesAWorkingStoreWhoseWritesFail) {
  // No folder can be made below a regular file, so this fails in the constructor and again in each
  // write.
  const fs::path blocker = root / "blocker";
  writeFile(blocker, "a file where a folder should be");
  const fs::path folder = blocker / "Morvek" / "lumacet";
  JsonSettingsService store(utf8(folder));
  EXPECT_EQ(store.getString("locale"), std::nullopt);

  const auto error = await(store.setString("locale", "de"));
  EXPECT_TRUE(error.has_value());
  EXPECT_EQ(store.getString("locale"), "de");

  // A write that nobody waits for reaches the log of unhandled errors once.
  testing::internal::CaptureStderr();
  store.setString("themeMode", "dark");
  // Writes run in order, so once this one has failed, the one before it has failed and been
  // reported too.
  EXPECT_TRUE(await(store.setString("themeMode", "light")).has_value());
  const std::string log = testing::internal::GetCapturedStderr();
  // rfind from position 0 only matches at the start of the text. The single line belongs to the
  // write whose future was dropped; await handles the error of the other.
  EXPECT_EQ(log.rfind("Unhandled error: ", 0), 0u) << log;
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;

  // Once the folder can be made, the next write stores everything.
  fs::remove(blocker);
  EXPECT_EQ(await(store.setString("themeMode", "dark")), std::nullopt);
  EXPECT_EQ(readFile(folder / "settings.json"),
            "{\n  \"locale\": \"de\",\n  \"themeMode\": \"dark\"\n}");
}

TEST_F(SettingsStoreTest, WritesAlreadyStartedFinishWhenTheStoreGoes) {
  {
    // No future is awaited and the queue is not pumped, so it is the destructor at the end of this
    // block that has to wait for both writes.
    JsonSettingsService store(utf8(root));
    store.setString("locale", "de");
    store.setString("themeMode", "dark");
  }
  EXPECT_EQ(readFile(root / "settings.json"),
            "{\n  \"locale\": \"de\",\n  \"themeMode\": \"dark\"\n}");
}

}  // namespace
