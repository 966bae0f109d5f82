#include "frame/src/services/settings.h"

#include <cstddef>
#include <exception>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

#include "frame/src/platform/app_data_folder.h"
#include "frame/src/platform/durable_file.h"
#include "toolkit/async/ui_thread.h"

namespace morvek {
namespace {

namespace fs = std::filesystem;

// Paths are UTF-8 text everywhere in the program.
fs::path pathFromUtf8(std::string_view text) {
  return fs::path(std::u8string(text.begin(), text.end()));
}

// Copying, encoding and freeing a JSON value recurse once per level: a file
// nested deeper than this counts as damaged rather than risk a thread's stack
// (the smallest are Windows').
constexpr int maxNesting = 64;

// The program writes a few hundred bytes; a file past this was not written
// by it and counts as damaged rather than be read into memory whole.
constexpr std::size_t maxFileBytes = 1 << 20;

// Stops at the first list or object past the limit, before anything that deep
// has been built.
nlohmann::ordered_json parseSettings(const std::string& text) {
  using Json = nlohmann::ordered_json;
  return Json::parse(text, [](int depth, Json::parse_event_t event, Json&) {
    const bool opens =
        event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    if (opens && depth >= maxNesting) throw std::runtime_error("settings nested too deeply");
    return true;
  });
}

}  // namespace

JsonSettingsService::JsonSettingsService(const std::string& folder)
    : JsonSettingsService(folder, replaceFile) {}

JsonSettingsService::JsonSettingsService(const std::string& folder, FileMover moveFile)
    : folder_(folder), moveFile_(std::move(moveFile)) {
  join(folder);
  loadSync();
  writer_ = std::thread([this] { runWrites(); });
}

JsonSettingsService::~JsonSettingsService() {
  {
    std::lock_guard lock(writesMutex_);
    stopping_ = true;
  }
  writesChanged_.notify_all();
  writer_.join();
}

std::optional<std::string> JsonSettingsService::getString(const std::string& key) const {
  const auto value = get(key);
  if (!value || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

ui::Future<void> JsonSettingsService::setString(const std::string& key, const std::string& value) {
  return set(key, value);
}

std::optional<nlohmann::ordered_json> JsonSettingsService::getValue(const std::string& key) const {
  return get(key);
}

ui::Future<void> JsonSettingsService::setValue(const std::string& key,
                                               nlohmann::ordered_json value) {
  return set(key, std::move(value));
}

void JsonSettingsService::join(const std::string& folder) {
  settingsFile_ = joinPath(folder, "settings.json");
  // Each write creates the folder again, so a failure here only means that
  // writes will fail until the folder can be made.
  try {
    fs::create_directories(pathFromUtf8(folder));
  } catch (const std::exception&) {
  }
}

void JsonSettingsService::loadSync() {
  auto loaded = nlohmann::ordered_json::object();
  try {
    const fs::path file = pathFromUtf8(settingsFile_);
    if (fs::exists(file)) {
      auto parsed = parseSettings(readRegularFile(file, maxFileBytes));
      if (parsed.is_object()) loaded = std::move(parsed);
    }
  } catch (const std::exception&) {
  }
  values_ = std::make_shared<const nlohmann::ordered_json>(std::move(loaded));
}

std::optional<nlohmann::ordered_json> JsonSettingsService::get(const std::string& key) const {
  const auto values = snapshot();
  const auto found = values->find(key);
  if (found == values->end()) return std::nullopt;
  return *found;
}

std::shared_ptr<const nlohmann::ordered_json> JsonSettingsService::snapshot() const {
  std::lock_guard lock(valuesMutex_);
  return values_;
}

ui::Future<void> JsonSettingsService::set(const std::string& key, nlohmann::ordered_json value) {
  // Only the UI thread changes the values, so the copy needs no lock.
  auto changed = std::make_shared<nlohmann::ordered_json>(*snapshot());
  (*changed)[key] = std::move(value);
  {
    std::lock_guard lock(valuesMutex_);
    values_ = std::move(changed);
  }
  ui::Promise<void> done;
  {
    std::lock_guard lock(writesMutex_);
    pendingWrites_.push_back(done);
  }
  writesChanged_.notify_all();
  return done.future();
}

void JsonSettingsService::runWrites() {
  for (;;) {
    ui::Promise<void> done;
    {
      std::unique_lock lock(writesMutex_);
      writesChanged_.wait(lock, [this] { return stopping_ || !pendingWrites_.empty(); });
      if (pendingWrites_.empty()) return;
      done = std::move(pendingWrites_.front());
      pendingWrites_.pop_front();
    }
    std::optional<std::string> error;
    try {
      write();
    } catch (const std::exception& failure) {
      error = failure.what();
    }
    ui::postToUiThread([done, error] { error ? done.fail(*error) : done.complete(); });
  }
}

void JsonSettingsService::write() {
  const fs::path file = pathFromUtf8(settingsFile_);
  const fs::path temporary = pathFromUtf8(settingsFile_ + ".tmp");
  // Texts that are not UTF-8 are written with replacement characters rather
  // than making every later write fail.
  const std::string text =
      snapshot()->dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  fs::create_directories(pathFromUtf8(folder_));
  withFolderLocked(pathFromUtf8(folder_), [&] {
    try {
      writeFileDurably(temporary, text);
      try {
        moveFile_(temporary, file);
      } catch (const fs::filesystem_error&) {
        // The copy is made by hand: the C++ library's copy_file does not
        // replace an existing file on Windows.
        writeFileDurably(file, readRegularFile(temporary, text.size()));
        fs::remove(temporary);
      }
    } catch (const fs::filesystem_error&) {
      // A temporary file that took no one's place (part written before the
      // disk filled up, or one that nothing could replace) only takes room.
      std::error_code ignored;
      fs::remove(temporary, ignored);
      throw;
    }
  });
}

}  // namespace morvek
