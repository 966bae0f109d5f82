#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frame/src/services/settings.h"

namespace morvek {

// A settings store in memory that records its writes ("key=value"). Writes
// complete at once, fail with writeError, or stay pending with holdWrites.
class FakeSettings : public SettingsService {
 public:
  std::optional<std::string> getString(const std::string& key) const override {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
  }

  ui::Future<void> setString(const std::string& key, const std::string& value) override {
    values[key] = value;
    writes.push_back(key + "=" + value);
    ui::Promise<void> write;
    if (writeError) {
      write.fail(*writeError);
    } else if (!holdWrites) {
      write.complete();
    }
    return write.future();
  }

  std::map<std::string, std::string> values;
  std::vector<std::string> writes;
  std::optional<std::string> writeError;
  bool holdWrites = false;
};

}  // namespace morvek
