/*
 * Gives each test a numbered temporary folder and a task queue that acts as the UI thread. A test
 * puts bytes in the settings file, opens a store on the folder and reads the file back after a
 * write. Continuations of the store's futures run only while the test's own thread pumps the
 * queue, which finished() does.
 */
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "frame/src/services/settings.h"
#include "toolkit/async/future.h"
#include "toolkit/async/task_queue.h"

namespace lumacet {

// Cells over a real settings file in a folder of the test's own, with the
// store's writes finished on a UI thread the test pumps.
class SettingsFileTest : public testing::Test {
 protected:
  SettingsFileTest() {
    static std::atomic<int> counter = 0;
    folder =
        std::filesystem::temp_directory_path() / ("lumacet-settings-" + std::to_string(counter++));
    // The counter starts at zero in each process, so a folder of the same name may remain from an
    // earlier run; it is emptied first.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    queue.installAsUiThread();
  }
  ~SettingsFileTest() override {
    // The poster points at queue, so it is taken out before the members are destroyed.
    ui::setUiTaskPoster(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  std::filesystem::path file() const { return folder / "settings.json"; }
  void writeSettings(const std::string& bytes) const {
    std::ofstream(file(), std::ios::binary) << bytes;
  }
  std::optional<std::string> readSettings() const {
    std::ifstream in(file(), std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  std::shared_ptr<morvek::JsonSettingsService> store() const {
    return std::make_shared<morvek::JsonSettingsService>(folder.string());
  }
  // Only a successful write sets done; a failed one gives false after the full ten seconds.
  bool finished(const ui::Future<void>& write) {
    bool done = false;
    write.then([&] { done = true; });
    return queue.runUntil([&] { return done; }, std::chrono::seconds(10));
  }

  std::filesystem::path folder;
  ui::TaskQueue queue;
};

}  // namespace lumacet
