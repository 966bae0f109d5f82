/*
 * Checks the table of shell texts by language. One test samples single texts, one goes through the
 * whole language list for separate records and the site's name, and one asks for a language
 * outside the table. The last two compare the addresses of records, which tells a shared or
 * fallback record from one with equal texts.
 */
#include "frame/src/app/shell_strings.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "frame/src/app/app_providers.h"

namespace morvek {
namespace {

// One or two texts per language, spread over every field, so that a
// language wired to the wrong record or a shifted column shows up.
TEST(MorvekShellStrings, TextsOfEachLanguage) {
  // The member pointer lets one row name which text to compare, so a single loop can cover
  // different fields.
  struct Row {
    MorvekLocale locale;
    std::string_view MorvekShellStrings::*field;
    std::string_view expected;
  };
  const Row rows[] = {
      {MorvekLocale::en, &MorvekShellStrings::switchToDark, "Switch to dark"},
      {MorvekLocale::en, &MorvekShellStrings::feedbackLabel, "Feedback on morvek.example"},
      {MorvekLocale::ru, &MorvekShellStrings::freeNote,
       "Эта утилита бесплатна — пользуйтесь и делитесь."},
      {MorvekLocale::id, &MorvekShellStrings::switchToLight, "Beralih ke tema terang"},
      {MorvekLocale::cs, &MorvekShellStrings::about, "O aplikaci"},
      {MorvekLocale::de, &MorvekShellStrings::switchToSystem, "Systemdesign"},
      {MorvekLocale::de, &MorvekShellStrings::tagline, "Werkzeuge für Ihren PC"},
      {MorvekLocale::es, &MorvekShellStrings::freeNote,
       "Esta utilidad es gratuita: úsala y compártela."},
      {MorvekLocale::fr, &MorvekShellStrings::interfaceLanguage, "Langue de l'interface"},
      {MorvekLocale::it, &MorvekShellStrings::switchToDark, "Passa al tema scuro"},
      {MorvekLocale::nl, &MorvekShellStrings::tagline, "hulpmiddelen voor je pc"},
      {MorvekLocale::pl, &MorvekShellStrings::switchToLight, "Przełącz na jasny motyw"},
      {MorvekLocale::pt, &MorvekShellStrings::about, "Sobre"},
      {MorvekLocale::sv, &MorvekShellStrings::interfaceLanguage, "Gränssnittsspråk"},
      {MorvekLocale::tr, &MorvekShellStrings::tagline, "PC'niz için araçlar"},
      {MorvekLocale::tr, &MorvekShellStrings::feedbackLabel,
       "morvek.example üzerinden geri bildirim"},
      {MorvekLocale::zh, &MorvekShellStrings::freeNote, "本工具免费使用，欢迎分享。"},
      {MorvekLocale::zh, &MorvekShellStrings::feedbackLabel, "在 morvek.example 上反馈"},
      {MorvekLocale::ja, &MorvekShellStrings::switchToSystem, "システムテーマ"},
      {MorvekLocale::ja, &MorvekShellStrings::feedbackLabel, "morvek.example でフィードバック"},
      {MorvekLocale::ko, &MorvekShellStrings::about, "정보"},
      {MorvekLocale::ko, &MorvekShellStrings::feedbackLabel, "morvek.example에서 피드백"},
  };
  for (const Row& row : rows) {
    // The number in the failure message is the enum value, as the row's language has no printable
    // name here.
    EXPECT_EQ(morvekShellStringsFor(row.locale).*row.field, row.expected)
        << "language " << static_cast<int>(row.locale);
  }
}

TEST(MorvekShellStrings, EveryLanguageHasItsOwnTextsNamingTheMakersSite) {
  const std::string_view website = lumacetAppSpec.website;
  const std::string_view host = website.substr(website.find("://") + 3);
  // Two languages that share a record add the same address twice, which leaves the set smaller
  // than the language list. A listed language that fell back to English would show up in the same
  // way.
  std::set<const MorvekShellStrings*> distinct;
  for (MorvekLocale locale : morvekLocales) {
    const MorvekShellStrings& strings = morvekShellStringsFor(locale);
    distinct.insert(&strings);
    EXPECT_NE(strings.feedbackLabel.find(host), std::string_view::npos)
        << "language " << static_cast<int>(locale);
  }
  EXPECT_EQ(distinct.size(), morvekLocales.size());
}

TEST(MorvekShellStrings, LanguageWithoutEntryFallsBackToEnglish) {
  // The cast makes a value that no listed language has, and equal addresses show that the English
  // record itself comes back, not a copy.
  EXPECT_EQ(&morvekShellStringsFor(static_cast<MorvekLocale>(99)),
            &morvekShellStringsFor(MorvekLocale::en));
}

}  // namespace
}  // namespace morvek
