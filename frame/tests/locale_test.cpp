/*
 * Pins down the locale functions with tables: the codes and native names, the texts that parse
 * accepts, and the order in which resolveLocale tries its four sources. The tests share no state,
 * and each row is one call with its result. The resolve rows build on the parse rules, since a
 * source counts only when its text parses.
 */
#include "frame/src/app/locale.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace morvek {
namespace {

using Text = std::optional<std::string>;

TEST(MorvekLocale, CodesFollowTheMenuOrderAndParseBackInAnyCase) {
  std::string codes;
  for (MorvekLocale locale : morvekLocales) {
    std::string code(localeCode(locale));
    codes += code + " ";
    std::string upper = code;
    // The cast to unsigned char is needed because toupper is undefined for negative char values
    // other than EOF.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(parse(code), locale) << code;
    EXPECT_EQ(parse(" " + upper + "\t"), locale) << upper;
  }
  // Compared as one string, so a locale that is added, dropped or moved fails here; the space
  // after the last code comes from the loop.
  EXPECT_EQ(codes, "en ru id cs de es fr it nl pl pt sv tr zh ja ko ");
}

TEST(MorvekLocale, NativeNamesAreTheLanguagesOwn) {
  EXPECT_EQ(nativeName(MorvekLocale::en), "English");
  EXPECT_EQ(nativeName(MorvekLocale::cs), "Čeština");
  EXPECT_EQ(nativeName(MorvekLocale::id), "Bahasa Indonesia");
  EXPECT_EQ(nativeName(MorvekLocale::ko), "한국어");
}

TEST(MorvekLocale, ParseReadsCodesLocaleNamesAndTwoLanguageNames) {
  // The rows amount to one rule: trim, cut at the first "-" or "_", then look for a code or for
  // English or Russian in any case. " ENGLISH_us " is cut to ENGLISH and gives en, while "-en" has
  // nothing before the cut.
  const struct {
    Text text;
    std::optional<MorvekLocale> expected;
  } cases[] = {
      {std::nullopt, std::nullopt},
      {"", std::nullopt},
      {" \t\r\n", std::nullopt},
      {"pt_BR", MorvekLocale::pt},
      {"zh-Hans-CN", MorvekLocale::zh},
      {"de.UTF-8", std::nullopt},  // only "-" and "_" end the language
      {"en-", MorvekLocale::en},
      {"-en", std::nullopt},
      {"_ru", std::nullopt},
      {"Russian", MorvekLocale::ru},
      {" ENGLISH_us ", MorvekLocale::en},
      {"German", std::nullopt},
      {"xx", std::nullopt},
      {"e n", std::nullopt},
      {"eng", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parse(c.text), c.expected) << c.text.value_or("<none>");
  }
}

TEST(MorvekLocale, ResolveTakesTheFirstCandidateThatParses) {
  // With "", "xx", "RUSSIAN" and "ja-JP" the first two do not parse, so the installer's ru wins
  // over the system's ja. If none parses, the result is en.
  const struct {
    Text environment, stored, installer, system;
    MorvekLocale expected;
  } cases[] = {
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt, MorvekLocale::en},
      {"fr", "de", "ru", "ja-JP", MorvekLocale::fr},
      {"xx", "de", "ru", "ja-JP", MorvekLocale::de},
      {"", "xx", "RUSSIAN", "ja-JP", MorvekLocale::ru},
      {std::nullopt, std::nullopt, "German", "de_AT", MorvekLocale::de},
      {std::nullopt, std::nullopt, "pt_BR", "de_AT", MorvekLocale::pt},
      {std::nullopt, std::nullopt, "", "ko_KR", MorvekLocale::ko},
      {std::nullopt, std::nullopt, std::nullopt, "en-US", MorvekLocale::en},
      {std::nullopt, "xx", std::nullopt, "", MorvekLocale::en},
      {"xx", "yy", "-ru", "C", MorvekLocale::en},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(resolveLocale(c.environment, c.stored, c.installer, c.system), c.expected)
        << c.environment.value_or("<none>") << " / " << c.stored.value_or("<none>") << " / "
        << c.installer.value_or("<none>") << " / " << c.system.value_or("<none>");
  }
}

}  // namespace
}  // namespace morvek
