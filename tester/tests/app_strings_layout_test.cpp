/*
 * Checks the texts about keyboard layouts and sizes in three steps. Each language must have the
 * texts, each formatting method must keep its arguments in the result, and chosen languages must
 * give whole sentences exactly. One more test guards a condition of the note, which may lower the
 * first letter of a size name.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "frame/src/app/locale.h"
#include "tester/src/l10n/app_strings.h"

namespace lumacet {
namespace {

using morvek::MorvekLocale;

// These only have to be present; they aren't compared with English, as a layout's name may be the
// same in several languages.
constexpr std::string_view AppStrings::*layoutTexts[] = {
    &AppStrings::layoutHeader,   &AppStrings::layoutMenuTooltip, &AppStrings::sizeMenuTooltip,
    &AppStrings::layoutAnsi,     &AppStrings::layoutIso,         &AppStrings::layoutJis,
    &AppStrings::layoutKorean,   &AppStrings::layoutAbnt2,       &AppStrings::sizeFull,
    &AppStrings::sizeTenkeyless, &AppStrings::sizeSeventyFive,   &AppStrings::sizeSixty,
    &AppStrings::dismissHint,
};

// All four are in layoutTexts too, so an empty name, on which front() below can't be called, is
// reported there.
constexpr std::string_view AppStrings::*sizeNames[] = {
    &AppStrings::sizeFull, &AppStrings::sizeTenkeyless, &AppStrings::sizeSeventyFive,
    &AppStrings::sizeSixty};

TEST(AppStringsLayouts, EveryLanguageHasEveryText) {
  for (MorvekLocale locale : morvek::morvekLocales) {
    const AppStrings& strings = appStringsFor(locale);
    for (auto text : layoutTexts) {
      EXPECT_FALSE((strings.*text).empty()) << "language " << static_cast<int>(locale);
    }
  }
}

// The note only changes the size name's first byte, which is therefore a
// whole character wherever it is changed.
TEST(AppStringsLayouts, SizeNamesThatTheNoteLowersStartWithAnAsciiCharacter) {
  for (MorvekLocale locale : morvek::morvekLocales) {
    const AppStrings& strings = appStringsFor(locale);
    // A language whose note leaves the size name alone may start it with a character of several
    // bytes.
    if (!strings.layoutNoteLowersSize) continue;
    for (auto size : sizeNames) {
      // In UTF-8 each byte of a longer character is 0x80 or above. Without the cast, such a byte
      // is negative where char is signed and would pass as below 0x80.
      EXPECT_LT(static_cast<unsigned char>((strings.*size).front()), 0x80)
          << "language " << static_cast<int>(locale) << ": " << strings.*size;
    }
  }
}

TEST(AppStringsLayouts, FormattingPutsEveryArgumentIn) {
  for (MorvekLocale locale : morvek::morvekLocales) {
    const AppStrings& s = appStringsFor(locale);
    // Names the language for the checks below, some of which print no text of their own.
    SCOPED_TRACE(testing::Message() << "language " << static_cast<int>(locale));
    // Looks for the figure alone, since its place differs: "105 keys" in English, "клавиш: 105" in
    // Russian.
    EXPECT_NE(s.keyCount(61).find("61"), std::string::npos);

    const std::string note = s.layoutNoteFor(s.layoutKorean, s.sizeTenkeyless, 87);
    // The first byte is left out because the note may have lowered it: "Tenkeyless" would not be
    // found in a note that says "tenkeyless", but "enkeyless" is. If the cut falls inside a longer
    // character, the search still works, as it compares bytes.
    const std::string_view sizeTail = s.sizeTenkeyless.substr(1);
    EXPECT_NE(note.find(s.layoutKorean), std::string::npos) << note;
    EXPECT_NE(note.find(sizeTail), std::string::npos) << note;
    EXPECT_NE(note.find("87"), std::string::npos) << note;

    const std::string hint = s.layoutHint("HID 0x90", s.layoutKorean);
    EXPECT_NE(hint.find("HID 0x90"), std::string::npos) << hint;
    EXPECT_NE(hint.find(s.layoutKorean), std::string::npos) << hint;

    EXPECT_NE(s.switchLayoutButton(s.layoutAbnt2).find(s.layoutAbnt2), std::string::npos);
  }
}

TEST(AppStringsLayouts, ExactResults) {
  struct Row {
    MorvekLocale locale;
    std::string (*format)(const AppStrings&);
    std::string_view expected;
  };
  // Lambdas used by several rows have a name, the others stand in their row. The key count is an
  // argument, so the expected notes don't depend on the layout's real number of keys.
  const auto isoFullNote = [](const AppStrings& s) {
    return s.layoutNoteFor(s.layoutIso, s.sizeFull, 105);
  };
  const auto isoHint = [](const AppStrings& s) { return s.layoutHint("HID 0x64", s.layoutIso); };
  const auto switchToIso = [](const AppStrings& s) { return s.switchLayoutButton(s.layoutIso); };
  const auto keys105 = [](const AppStrings& s) { return s.keyCount(105); };
  const Row rows[] = {
      {MorvekLocale::en, isoFullNote,
       "ISO (Europe) layout, full size, 105 keys: keys your keyboard does not have simply stay "
       "untested."},
      {MorvekLocale::en,
       [](const AppStrings& s) { return s.layoutNoteFor(s.layoutJis, s.sizeTenkeyless, 92); },
       "JIS (Japan) layout, tenkeyless, 92 keys: keys your keyboard does not have simply stay "
       "untested."},
      {MorvekLocale::en, isoHint,
       "The key you pressed (HID 0x64) is not on this board, but the ISO (Europe) layout has it."},
      {MorvekLocale::en, switchToIso, "Switch to ISO (Europe)"},
      {MorvekLocale::en, keys105, "105 keys"},
      {MorvekLocale::fr,
       [](const AppStrings& s) { return s.layoutNoteFor(s.layoutKorean, s.sizeSixty, 64); },
       "Disposition «\u00a0Coréenne\u00a0», 60\u00a0%, 64 touches : les touches absentes de votre "
       "clavier restent simplement non testées."},
      {MorvekLocale::fr, isoFullNote,
       "Disposition «\u00a0ISO (Europe)\u00a0», format complet, 105 touches : les touches absentes "
       "de votre clavier restent simplement non testées."},
      {MorvekLocale::fr, switchToIso, "Passer à «\u00a0ISO (Europe)\u00a0»"},
      {MorvekLocale::ja, isoFullNote,
       "ISO（ヨーロッパ）配列・フルサイズ・105 キー：お使いのキーボードにないキーは未テストのまま"
       "になります。"},
      {MorvekLocale::ja, isoHint,
       "押したキー（HID 0x64）は表示中の配列にはありませんが、ISO（ヨーロッパ）配列にはあります。"},
      {MorvekLocale::ja, switchToIso, "ISO（ヨーロッパ）に切り替え"},
      {MorvekLocale::ru, keys105, "клавиш: 105"},
      {MorvekLocale::de,
       [](const AppStrings& s) { return s.layoutNoteFor(s.layoutIso, s.sizeTenkeyless, 88); },
       "Layout „ISO (Europa)“, ohne Nummernblock, 88 Tasten: Tasten, die Ihre Tastatur nicht hat, "
       "bleiben einfach ungetestet."},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(row.format(appStringsFor(row.locale)), row.expected)
        << "language " << static_cast<int>(row.locale);
  }
}

}  // namespace
}  // namespace lumacet
