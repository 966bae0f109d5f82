#include "frame/src/platform/system_locale.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace morvek {
namespace {

// Sets the three locale variables for one case and puts the old values back.
class LocaleVariables {
 public:
  LocaleVariables(const char* all, const char* messages, const char* lang) {
    for (int i = 0; i < 3; ++i) {
      const char* old = std::getenv(names[i]);
      saved[i] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    assign(names[0], all);
    assign(names[1], messages);
    assign(names[2], lang);
  }
  ~LocaleVariables() {
    for (int i = 0; i < 3; ++i) assign(names[i], saved[i] ? saved[i]->c_str() : nullptr);
  }

 private:
  static void assign(const char* name, const char* value) {
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  static constexpr const char* names[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::optional<std::string> saved[3];
};

TEST(SystemLocaleName, FirstSetVariableDecidesWithoutEncodingOrModifier) {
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
    LocaleVariables variables(c.all, c.messages, c.lang);
    EXPECT_EQ(systemLocaleName(), c.expected)
        << (c.all ? c.all : "-") << " / " << (c.messages ? c.messages : "-") << " / "
        << (c.lang ? c.lang : "-");
  }
}

}  // namespace
}  // namespace morvek
