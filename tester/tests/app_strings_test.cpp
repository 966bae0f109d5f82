/*
 * Checks the interface texts that appStringsFor() hands out for a language. Two table-driven tests
 * look up a record by its MorvekLocale and compare one plain field, or one line built around
 * counts, with the text written out here. The other two compare the addresses of records instead
 * of their contents, which tells whether two languages share one. The records are only read, so
 * the tests do not depend on the order they run in.
 */
#include "tester/src/l10n/app_strings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace lumacet {
namespace {

using morvek::MorvekLocale;

// One or two texts per language, spread over every field, so that a
// language wired to the wrong record or a shifted column shows up.
TEST(AppStrings, TextsOfEachLanguage) {
  struct Row {
    MorvekLocale locale;
    // A pointer to member lets each row name the field it checks, so one loop covers fields as
    // different as a header and a long note.
    std::string_view AppStrings::*field;
    std::string_view expected;
  };
  const Row rows[] = {
      {MorvekLocale::cs, &AppStrings::statusHeader, "Stav"},
      {MorvekLocale::cs, &AppStrings::focusHint,
       "Klávesy přestaly reagovat? Klikněte jednou na klávesnici, aby získala fokus."},
      {MorvekLocale::de, &AppStrings::lastKeyHeader, "Letzte Taste"},
      {MorvekLocale::de, &AppStrings::resetButton, "Test zurücksetzen"},
      {MorvekLocale::en, &AppStrings::lastKeyNone, "Press any key"},
      {MorvekLocale::en, &AppStrings::layoutNote,
       "Standard 104-key layout: keys your keyboard does not have simply stay untested."},
      {MorvekLocale::es, &AppStrings::lastKeyHeader, "Última tecla"},
      {MorvekLocale::es, &AppStrings::focusHint,
       "¿Las teclas dejan de responder? Haz clic una vez en el teclado para darle el foco."},
      {MorvekLocale::fr, &AppStrings::lastKeyNone, "Appuyez sur n’importe quelle touche"},
      {MorvekLocale::fr, &AppStrings::infoText,
       "Appuyez sur chaque touche une par une : chaque touche qui fonctionne s’allume en vert. "
       "Maintenez plusieurs touches à la fois pour vérifier le rollover : un bon clavier en "
       "reconnaît 6 ou plus simultanément. La touche Win ouvre le menu Démarrer — c’est normal."},
      {MorvekLocale::id, &AppStrings::resetButton, "Mulai ulang tes"},
      {MorvekLocale::it, &AppStrings::statusHeader, "Stato"},
      {MorvekLocale::it, &AppStrings::layoutNote,
       "Layout standard da 104 tasti: i tasti che la tua tastiera non ha restano semplicemente "
       "non testati."},
      {MorvekLocale::ja, &AppStrings::lastKeyNone, "任意のキーを押してください"},
      {MorvekLocale::ja, &AppStrings::layoutNote,
       "標準 104 キー配列：お使いのキーボードにないキーは未テストのままになります。"},
      {MorvekLocale::ko, &AppStrings::statusHeader, "상태"},
      {MorvekLocale::ko, &AppStrings::focusHint,
       "키가 반응하지 않나요? 키보드를 한 번 클릭해 포커스를 주세요."},
      {MorvekLocale::nl, &AppStrings::lastKeyHeader, "Laatste toets"},
      {MorvekLocale::pl, &AppStrings::lastKeyNone, "Naciśnij dowolny klawisz"},
      {MorvekLocale::pt, &AppStrings::lastKeyHeader, "Última tecla"},
      {MorvekLocale::pt, &AppStrings::resetButton, "Reiniciar teste"},
      {MorvekLocale::ru, &AppStrings::infoText,
       "Нажимайте клавиши по одной — каждая рабочая загорается зелёным. Удерживайте несколько "
       "клавиш сразу, чтобы проверить rollover: хорошая клавиатура видит 6 и больше "
       "одновременно. Клавиша Win открывает меню «Пуск» — это нормально."},
      {MorvekLocale::sv, &AppStrings::resetButton, "Börja om testet"},
      {MorvekLocale::tr, &AppStrings::lastKeyHeader, "Son tuş"},
      {MorvekLocale::tr, &AppStrings::infoText,
       "Tuşlara tek tek basın — çalışan her tuş yeşile döner. Rollover'ı kontrol etmek için "
       "birkaç tuşa aynı anda basılı tutun: iyi bir klavye 6 veya daha fazlasını aynı anda "
       "algılar. Win tuşu Başlat menüsünü açar — bu normaldir."},
      {MorvekLocale::zh, &AppStrings::statusHeader, "状态"},
      {MorvekLocale::zh, &AppStrings::infoText,
       "逐个按下每个按键——正常工作的按键会变成绿色。同时按住多个按键，看看键盘能同时识别几个："
       "好的键盘能同时识别 6 个或更多。Win 键会打开开始菜单——这是正常现象。"},
  };
  for (const Row& row : rows) {
    // Member access binds tighter than .*, so this reads row.field first and then applies that
    // pointer to the record. The locale goes into the message as its number, because one loop runs
    // all rows and the line alone would not tell which one failed.
    EXPECT_EQ(appStringsFor(row.locale).*row.field, row.expected)
        << "language " << static_cast<int>(row.locale);
  }
}

// Counts go into the text as bare digits: 1234 of 5678 has no thousands separator, and 0 and 1 use
// the same wording as larger counts. Spacing and punctuation around the number belong to the
// language, as in the French "Testées : 3 sur 10" with its space before the colon.
TEST(AppStrings, FormattingJoinsPlainDecimalCounts) {
  struct Row {
    MorvekLocale locale;
    // A plain function pointer is enough because the lambdas in the table capture nothing; a
    // lambda with a capture would not convert to it.
    std::string (*format)(const AppStrings&);
    const char* expected;
  };
  // Shared by several rows so that the same two numbers show the difference in wording. The
  // numbers differ from each other, so swapped arguments would give "10 of 3" and fail.
  const auto tested3of10 = [](const AppStrings& s) { return s.testedLine(3, 10); };
  const Row rows[] = {
      {MorvekLocale::en, tested3of10, "Tested: 3 of 10"},
      {MorvekLocale::fr, tested3of10, "Testées : 3 sur 10"},
      {MorvekLocale::ja, tested3of10, "テスト済み：3 / 10"},
      {MorvekLocale::ko, tested3of10, "테스트함: 3 / 10"},
      {MorvekLocale::en, [](const AppStrings& s) { return s.testedLine(1234, 5678); },
       "Tested: 1234 of 5678"},
      {MorvekLocale::en, [](const AppStrings& s) { return s.testedLine(0, 104); },
       "Tested: 0 of 104"},
      {MorvekLocale::en, [](const AppStrings& s) { return s.heldLine(1); }, "Held right now: 1"},
      {MorvekLocale::en, [](const AppStrings& s) { return s.heldLine(0); }, "Held right now: 0"},
      {MorvekLocale::de, [](const AppStrings& s) { return s.heldLine(2); }, "Gerade gehalten: 2"},
      {MorvekLocale::en, [](const AppStrings& s) { return s.maxLine(17); }, "Max held at once: 17"},
      {MorvekLocale::ru, [](const AppStrings& s) { return s.maxLine(6); },
       "Максимум одновременно: 6"},
      {MorvekLocale::zh, [](const AppStrings& s) { return s.maxLine(10); }, "同时按住最多：10"},
  };
  for (const Row& row : rows) {
    // The formatted line is a std::string, so comparing it with the const char* compares
    // characters and not addresses.
    EXPECT_EQ(row.format(appStringsFor(row.locale)), row.expected)
        << "language " << static_cast<int>(row.locale);
  }
}

TEST(AppStrings, EveryLanguageHasItsOwnTexts) {
  std::set<const AppStrings*> distinct;
  // The set keeps one entry per address. If two languages returned the same record, the second
  // insert would change nothing and the set would end up smaller than the list of locales. This
  // also catches a listed language that has no record and falls back to English.
  for (MorvekLocale locale : morvek::morvekLocales) distinct.insert(&appStringsFor(locale));
  EXPECT_EQ(distinct.size(), morvek::morvekLocales.size());
}

TEST(AppStrings, LanguageWithoutEntryFallsBackToEnglish) {
  // 99 stands for a locale value without a record. Comparing addresses shows that the English
  // record itself comes back, not a different one that happens to hold equal texts.
  EXPECT_EQ(&appStringsFor(static_cast<MorvekLocale>(99)), &appStringsFor(MorvekLocale::en));
}

}  // namespace
}  // namespace lumacet
