#include "frame/src/services/settings.h"

#include <exception>
#include <fstream>
#include <iterator>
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

std::string readWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in || in.bad()) {
    throw fs::filesystem_error("cannot read", path, std::make_error_code(std::errc::io_error));
  }
  return bytes;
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
  return get(key);
}

ui::Future<void> JsonSettingsService::setString(const std::string& key, const std::string& value) {
  return set(key, value);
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
  try {
    const fs::path file = pathFromUtf8(settingsFile_);
    if (!fs::exists(file)) return;
    auto parsed = nlohmann::ordered_json::parse(readWholeFile(file));
    if (parsed.is_object()) values_ = std::move(parsed);
  } catch (const std::exception&) {
    values_ = nlohmann::ordered_json::object();
  }
}

std::optional<std::string> JsonSettingsService::get(const std::string& key) const {
  std::lock_guard lock(valuesMutex_);
  const auto found = values_.find(key);
  if (found == values_.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

ui::Future<void> JsonSettingsService::set(const std::string& key, const std::string& value) {
  {
    std::lock_guard lock(valuesMutex_);
    values_[key] = value;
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
  std::string text;
  {
    std::lock_guard lock(valuesMutex_);
    // Texts that are not UTF-8 are written with replacement characters rather
    // than making every later write fail.
    text = values_.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  }
  fs::create_directories(pathFromUtf8(folder_));
  writeFileDurably(temporary, text);
  try {
    moveFile_(temporary, file);
  } catch (const fs::filesystem_error&) {
    // The copy is made by hand: the C++ library's copy_file does not replace
    // an existing file on Windows.
    writeFileDurably(file, readWholeFile(temporary));
    fs::remove(temporary);
  }
}

}  // namespace morvek
