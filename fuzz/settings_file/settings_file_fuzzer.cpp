// Any bytes as settings.json through the settings store. The store loads
// what it can; a change then writes the file back, and that file must load
// to the same values and write back to the same bytes.
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "frame/src/services/settings.h"
#include "toolkit/async/task_queue.h"

namespace {

namespace fs = std::filesystem;
using morvek::JsonSettingsService;

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "settings file: %s\n", what.c_str());
  std::abort();
}

// Every input writes files: a folder in memory keeps that fast.
const fs::path& folder() {
  static const fs::path path = [] {
    const fs::path base =
        fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path made = base / ("lumacet-settings-fuzz-" + std::to_string(getpid()));
    fs::create_directories(made);
    std::atexit([] { fs::remove_all(folder()); });
    return made;
  }();
  return path;
}

// Set up before the first store exists: a write that finishes quickly posts its
// outcome at once, and a queue made later would never see it.
ui::TaskQueue& uiThread() {
  static ui::TaskQueue* queue = [] {
    auto* made = new ui::TaskQueue;
    made->installAsUiThread();
    return made;
  }();
  return *queue;
}

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A change as the theme button makes it, and the file it leaves.
std::string writeBack(JsonSettingsService& store) {
  std::optional<std::string> outcome;
  store.setString("themeMode", "dark")
      .then([&] { outcome = ""; })
      .onError([&](const std::string& error) { outcome = error; });
  using namespace std::chrono_literals;
  if (!uiThread().runUntil([&] { return outcome.has_value(); }, 10s)) fail("a write hung");
  if (!outcome->empty()) fail("a write failed: " + *outcome);
  return readAll(store.settingsFile());
}

// The dump alone would hide a number that the writer cannot spell.
std::string describe(const std::optional<nlohmann::ordered_json>& value) {
  return value ? value->dump() + " (" + value->type_name() + ")" : "absent";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uiThread();
  const fs::path file = folder() / "settings.json";
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  JsonSettingsService first(folder().string());
  const std::string written = writeBack(first);
  const auto parsed = nlohmann::ordered_json::parse(written, nullptr, false);
  if (!parsed.is_object()) fail("the written file holds no JSON object:\n" + written);

  JsonSettingsService second(folder().string());
  for (const auto& [key, value] : parsed.items()) {
    const auto before = first.getValue(key);
    const auto after = second.getValue(key);
    if (!before || !after || *before != *after) {
      fail("\"" + key + "\" was " + describe(before) + " and loads back as " + describe(after));
    }
  }
  if (writeBack(second) != written) fail("a second write back changed the file:\n" + written);
  return 0;
}
