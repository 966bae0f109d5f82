#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "frame/src/services/settings.h"
#include "toolkit/async/task_queue.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes that meet a pipe in the temporary file's place or a file-size limit
// fail at once, leave the settings file as it was and no part-written
// temporary file, and leave the program running.
TEST(SettingsWriteFaultsTest, AFailedWriteLeavesTheSettingsFileAsItWas) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& temporary)> breakWrites;
    std::function<void(const fs::path& temporary)> mendWrites;
    bool temporaryLeft;
  };
  int reader = -1;
  const rlimit unlimited = [] {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    return limit;
  }();
  const Case cases[] = {
      {"a pipe with no reader in the temporary file's place",
       [](const fs::path& temporary) { ASSERT_EQ(::mkfifo(temporary.c_str(), 0600), 0); },
       // A reader releases a write that waits on the pipe, so that a failing
       // test ends; it stays open until the store's writer has finished.
       [&](const fs::path& temporary) {
         reader = ::open(temporary.c_str(), O_RDONLY | O_NONBLOCK);
       },
       false},
      // Past the limit the write stops halfway; without the signal ignored,
      // SIGXFSZ would end this test program.
      {"a file-size limit shorter than the file",
       [&](const fs::path&) {
         rlimit limit = unlimited;
         limit.rlim_cur = 10;
         ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
       },
       [&](const fs::path&) { setrlimit(RLIMIT_FSIZE, &unlimited); }, false},
  };
  const std::string before = "{\n  \"locale\": \"de\",\n  \"themeMode\": \"dark\"\n}";
  for (const Case& c : cases) {
    ui::TaskQueue queue;
    queue.installAsUiThread();
    const fs::path folder = fs::temp_directory_path() / "lumacet-settings-write-faults";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "settings.json";
    std::ofstream(file, std::ios::binary) << before;
    std::optional<std::string> outcome;
    {
      morvek::JsonSettingsService store(folder.string());
      c.breakWrites(folder / "settings.json.tmp");
      store.setString("themeMode", "light")
          .then([&] { outcome = "done"; })
          .onError([&](const std::string& error) { outcome = error; });
      EXPECT_TRUE(queue.runUntil([&] { return outcome.has_value(); }, 10s)) << c.name;
      c.mendWrites(folder / "settings.json.tmp");
      EXPECT_EQ(store.getString("themeMode"), "light") << c.name;
    }
    if (reader >= 0) ::close(reader);
    reader = -1;
    EXPECT_NE(outcome, "done") << c.name;
    EXPECT_EQ(readFile(file), before) << c.name;
    EXPECT_EQ(fs::exists(fs::symlink_status(folder / "settings.json.tmp")), c.temporaryLeft)
        << c.name;
    ui::setUiTaskPoster(nullptr);
    fs::remove_all(folder);
  }
}

}  // namespace
