/*
 * Holds settings.json open so that Windows refuses to move a file over it, then writes a setting
 * and checks that the new content arrives all the same. A probe file first proves that the move is
 * refused, as the test could otherwise pass by a plain rename. The store has a block of its own,
 * so it is gone before the handle is closed and the file read back.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "frame/src/services/settings.h"
#include "toolkit/async/task_queue.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A reader that does not share deletion (as scanners and editors do) makes
// the rename over settings.json fail for real; the copy must still land.
TEST(SettingsRenameFallbackTest, AFileHeldOpenForReadingIsReplacedByTheCopy) {
  ui::TaskQueue queue;
  queue.installAsUiThread();
  const fs::path folder = fs::temp_directory_path() / "lumacet-settings-held-open";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path file = folder / "settings.json";
  std::ofstream(file, std::ios::binary) << "{\"locale\": \"en\"}";

  // Leaving out FILE_SHARE_DELETE blocks the replacing move, while FILE_SHARE_WRITE still lets the
  // copy open the file for writing.
  HANDLE reader = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  const fs::path probe = folder / "probe";
  std::ofstream(probe, std::ios::binary) << "probe";
  ASSERT_FALSE(MoveFileExW(probe.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING))
      << "precondition: nothing may be moved over the held file";
  fs::remove(probe);
  {
    morvek::JsonSettingsService store(folder.string());
    std::optional<std::string> outcome;
    store.setString("locale", "de")
        .then([&] { outcome = "done"; })
        .onError([&](const std::string& error) { outcome = error; });
    ASSERT_TRUE(queue.runUntil([&] { return outcome.has_value(); }, 10s));
    EXPECT_EQ(outcome, "done");
  }
  CloseHandle(reader);

  std::ifstream in(file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{\n  \"locale\": \"de\"\n}");
  // A rename would have used up the temporary file; after a copy it has to be deleted.
  EXPECT_FALSE(fs::exists(folder / "settings.json.tmp"));
  in.close();
  ui::setUiTaskPoster(nullptr);
  fs::remove_all(folder);
}

}  // namespace
