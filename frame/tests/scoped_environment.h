#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace morvek::testing {

// Sets environment variables for one test and puts the old values back after.
class ScopedEnvironment {
 public:
  ScopedEnvironment() = default;
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  ~ScopedEnvironment();

  // No value removes the variable.
  void set(const std::string& name, const std::optional<std::string>& value);

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Sets or, with no value, removes one variable of the process.
void setEnvironmentVariable(const std::string& name, const std::optional<std::string>& value);

}  // namespace morvek::testing
