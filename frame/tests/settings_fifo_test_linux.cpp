/*
 * Puts a named pipe where settings.json belongs and checks that JsonSettingsService loads without
 * waiting, starts empty and puts a regular file there on its first write. The constructor runs on
 * a second thread, so a load stuck on the pipe shows as a timeout instead of hanging the test.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "frame/src/services/settings.h"
#include "toolkit/async/task_queue.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Opening a pipe for reading waits for a writer, for good if none comes.
TEST(SettingsFifoTest, APipeInTheFilesPlaceGivesAnEmptyStoreAtOnce) {
  ui::TaskQueue queue;
  queue.installAsUiThread();
  const fs::path folder = fs::temp_directory_path() / "lumacet-settings-fifo";
  // Clears what an aborted run may have left, since mkfifo fails on a path that exists.
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path file = folder / "settings.json";
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);

  // The async policy forces a thread of its own; a deferred call would not start during wait_for,
  // which would then never report ready.
  auto constructed = std::async(std::launch::async, [&] {
    return std::make_unique<morvek::JsonSettingsService>(folder.string());
  });
  if (constructed.wait_for(10s) != std::future_status::ready) {
    // A writer releases the blocked reader so that the test can end.
    const int writer = ::open(file.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
    constructed.wait();
    ADD_FAILURE() << "loading waited on the pipe";
  }
  const auto store = constructed.get();
  EXPECT_EQ(store->getString("locale"), std::nullopt);

  std::optional<std::string> outcome;
  store->setString("themeMode", "dark")
      .then([&] { outcome = "done"; })
      .onError([&](const std::string& error) { outcome = error; });
  ASSERT_TRUE(queue.runUntil([&] { return outcome.has_value(); }, 10s));
  EXPECT_EQ(outcome, "done");
  // The pipe has to be gone, not written into; this also matters for the read below, as opening a
  // pipe would block.
  EXPECT_TRUE(fs::is_regular_file(file));
  std::ifstream in(file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{\n  \"themeMode\": \"dark\"\n}");
  ui::setUiTaskPoster(nullptr);
  fs::remove_all(folder);
}

}  // namespace
