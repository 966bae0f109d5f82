#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "toolkit/async/future.h"

namespace morvek {

// The user's preferences between runs.
class SettingsService {
 public:
  virtual ~SettingsService() = default;

  // The key's value if it is a text, else none.
  virtual std::optional<std::string> getString(const std::string& key) const = 0;

  // Stores the value at once and starts writing the file; the result completes
  // when that write has finished or fails with its error.
  virtual ui::Future<void> setString(const std::string& key, const std::string& value) = 0;

  // The same for values of any JSON type.
  virtual std::optional<nlohmann::ordered_json> getValue(const std::string& key) const = 0;
  virtual ui::Future<void> setValue(const std::string& key, nlohmann::ordered_json value) = 0;
};

// Keeps the settings in settings.json in one folder. The file is read once, on
// construction; writes replace the whole file, one after another, on a worker
// thread owned by the store.
class JsonSettingsService final : public SettingsService {
 public:
  // Puts the written temporary file in place of the settings file.
  using FileMover =
      std::function<void(const std::filesystem::path& from, const std::filesystem::path& to)>;

  // Creates the folder if needed and loads the file. A folder that cannot be
  // made leaves a store that works in memory and whose writes fail.
  explicit JsonSettingsService(const std::string& folder);
  JsonSettingsService(const std::string& folder, FileMover moveFile);
  // Finishes the writes that have been started.
  ~JsonSettingsService() override;

  JsonSettingsService(const JsonSettingsService&) = delete;
  JsonSettingsService& operator=(const JsonSettingsService&) = delete;

  std::optional<std::string> getString(const std::string& key) const override;
  ui::Future<void> setString(const std::string& key, const std::string& value) override;
  std::optional<nlohmann::ordered_json> getValue(const std::string& key) const override;
  ui::Future<void> setValue(const std::string& key, nlohmann::ordered_json value) override;

  const std::string& settingsFile() const { return settingsFile_; }

 private:
  void join(const std::string& folder);
  void loadSync();
  std::optional<nlohmann::ordered_json> get(const std::string& key) const;
  std::shared_ptr<const nlohmann::ordered_json> snapshot() const;
  ui::Future<void> set(const std::string& key, nlohmann::ordered_json value);

  void runWrites();
  void write();

  std::string folder_;
  std::string settingsFile_;
  FileMover moveFile_;

  // Replaced whole by each change on the UI thread and never changed in
  // place, so the worker encodes its own reference with no lock held.
  mutable std::mutex valuesMutex_;
  std::shared_ptr<const nlohmann::ordered_json> values_;

  std::mutex writesMutex_;
  std::condition_variable writesChanged_;
  std::deque<ui::Promise<void>> pendingWrites_;
  bool stopping_ = false;
  std::thread writer_;
};

}  // namespace morvek
