/*
 * Gives systemLocaleName a map in place of the process environment, so the cases don't depend on
 * the machine, and checks which variable wins and how its value becomes a tag.
 */
#include "system_locale_linux.h"

#include <gtest/gtest.h>

#include <map>

namespace engine {
namespace {

TEST(SystemLocaleTest, TakesTheFirstSetVariableAsALanguageTag) {
  struct Case {
    std::map<std::string, std::string> variables;
    std::string expected;
  };
  // The encoding and modifier are dropped and the underscore becomes a hyphen: de_DE.UTF-8@euro
  // gives de-DE.
  const Case cases[] = {
      {{{"LANG", "en_US.UTF-8"}}, "en-US"},
      {{{"LANG", "de_DE.UTF-8@euro"}}, "de-DE"},
      {{{"LANG", "ja"}}, "ja"},
      {{{"LC_ALL", "ru_RU.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "en_US"}}, "ru-RU"},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "en_US"}}, "fr-FR"},
      {{{"LANG", "C.UTF-8"}}, ""},
      {{{"LANG", "POSIX"}}, ""},
      {{}, ""},
  };
  for (const Case& c : cases) {
    const auto name = systemLocaleName([&](const char* variable) -> const char* {
      // Returns null for a variable that is not set, as getenv does.
      auto found = c.variables.find(variable);
      return found == c.variables.end() ? nullptr : found->second.c_str();
    });
    EXPECT_EQ(name, c.expected);
  }
}

}  // namespace
}  // namespace engine
