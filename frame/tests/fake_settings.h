#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frame/src/services/settings.h"

namespace morvek {

// A settings store in memory that records its writes ("key=value", texts
// bare and other values as JSON). Writes complete at once, fail with
// writeError, or stay pending with holdWrites.
class FakeSettings : public SettingsService {
 public:
  std::optional<std::string> getString(const std::string& key) const override {
    const auto found = values.find(key);
    if (found == values.end() || !found->second.is_string()) return std::nullopt;
    return found->second.get<std::string>();
  }

  ui::Future<void> setString(const std::string& key, const std::string& value) override {
    return setValue(key, value);
  }

  std::optional<nlohmann::ordered_json> getValue(const std::string& key) const override {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
  }

  ui::Future<void> setValue(const std::string& key, nlohmann::ordered_json value) override {
    writes.push_back(key + "=" + (value.is_string() ? value.get<std::string>() : value.dump()));
    values[key] = std::move(value);
    ui::Promise<void> write;
    if (writeError) {
      write.fail(*writeError);
    } else if (!holdWrites) {
      write.complete();
    }
    return write.future();
  }

  std::map<std::string, nlohmann::ordered_json> values;
  std::vector<std::string> writes;
  std::optional<std::string> writeError;
  bool holdWrites = false;
};

}  // namespace morvek
