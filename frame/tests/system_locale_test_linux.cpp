/*
 * Checks how the system locale's name is chosen from LC_ALL, LC_MESSAGES and LANG, in that order,
 * using a table of environments.
 */
#include "frame/src/platform/system_locale.h"

#include <gtest/gtest.h>

#include "frame/tests/scoped_environment.h"

namespace morvek {
namespace {

// Turns a null pointer into nullopt, which stands for an unset variable, while "" stays a set but
// empty one.
std::optional<std::string> text(const char* value) {
  return value ? std::optional<std::string>(value) : std::nullopt;
}

TEST(SystemLocaleName, FirstSetVariableDecidesWithoutEncodingOrModifier) {
  // Empty values are passed over, but "C" in LC_ALL ends the search with no name even though LANG
  // holds de_AT.
  const struct {
    const char *all, *messages, *lang;
    std::optional<std::string> expected;
  } cases[] = {
      {nullptr, nullptr, nullptr, std::nullopt}, {nullptr, nullptr, "de_AT.UTF-8", "de_AT"},
      {nullptr, "fr_FR@euro", "de_AT", "fr_FR"}, {"ja_JP.UTF-8", "fr_FR", "de_AT", "ja_JP"},
      {"", "", "sv_SE.ISO-8859-1@x", "sv_SE"},   {"C", nullptr, "de_AT", std::nullopt},
      {nullptr, nullptr, "POSIX", std::nullopt}, {nullptr, nullptr, "C.UTF-8", std::nullopt},
  };
  for (const auto& c : cases) {
    testing::ScopedEnvironment environment;
    environment.set("LC_ALL", text(c.all));
    environment.set("LC_MESSAGES", text(c.messages));
    environment.set("LANG", text(c.lang));
    EXPECT_EQ(systemLocaleName(), c.expected)
        << (c.all ? c.all : "-") << " / " << (c.messages ? c.messages : "-") << " / "
        << (c.lang ? c.lang : "-");
  }
}

}  // namespace
}  // namespace morvek
