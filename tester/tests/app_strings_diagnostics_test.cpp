/*
 * Checks the diagnostics texts of the languages in morvekLocales. Lists of member pointers let one
 * loop put the same questions to many fields of AppStrings, and a table of exact results then
 * shows how labels and figures are joined. Failures name the language by its enum number.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "frame/src/app/locale.h"
#include "tester/src/l10n/app_strings.h"

namespace lumacet {
namespace {

using morvek::MorvekLocale;

// A text listed here has to differ from the English one in the other languages, so a word that is
// rightly the same somewhere can't be in this list. chatterBefore is only among the labels below,
// where just its ending is checked.
constexpr std::string_view AppStrings::*diagnosticsTexts[] = {
    &AppStrings::diagnosticsHeader,
    &AppStrings::noChatter,
    &AppStrings::thresholdLabel,
    &AppStrings::eventLogSwitch,
    &AppStrings::copyReportButton,
    &AppStrings::saveReportButton,
    &AppStrings::reportCopied,
    &AppStrings::reportSavedBefore,
    &AppStrings::reportFailedBefore,
    &AppStrings::reportTextFiles,
    &AppStrings::reportAllFiles,
    &AppStrings::pressesBefore,
    &AppStrings::lastHoldBefore,
    &AppStrings::shortestHoldBefore,
    &AppStrings::shortestGapBefore,
    &AppStrings::markedFaulty,
    &AppStrings::markHint,
    &AppStrings::unmarkHint,
    &AppStrings::logHeader,
    &AppStrings::logDown,
    &AppStrings::logUp,
    &AppStrings::logHoldBefore,
    &AppStrings::logGapBefore,
    &AppStrings::logDroppedBefore,
    &AppStrings::logEmpty,
    &AppStrings::keysWithChatterBefore,
};

// Labels that a figure follows end in the language's separator, so that the
// figure never sticks to the word.
constexpr std::string_view AppStrings::*labelsBeforeFigures[] = {
    &AppStrings::keysWithChatterBefore, &AppStrings::reportSavedBefore,
    &AppStrings::reportFailedBefore,    &AppStrings::pressesBefore,
    &AppStrings::lastHoldBefore,        &AppStrings::shortestHoldBefore,
    &AppStrings::shortestGapBefore,     &AppStrings::chatterBefore,
    &AppStrings::logHoldBefore,         &AppStrings::logGapBefore,
    &AppStrings::logDroppedBefore};

TEST(AppStringsDiagnostics, EveryLanguageHasEveryTextInItsOwnWords) {
  const AppStrings& english = appStringsFor(MorvekLocale::en);
  for (MorvekLocale locale : morvek::morvekLocales) {
    const AppStrings& strings = appStringsFor(locale);
    for (auto text : diagnosticsTexts) {
      EXPECT_FALSE((strings.*text).empty()) << "language " << static_cast<int>(locale);
      if (locale != MorvekLocale::en) {
        EXPECT_NE(strings.*text, english.*text)
            << "language " << static_cast<int>(locale) << " kept the English " << english.*text;
      }
    }
    for (auto label : labelsBeforeFigures) {
      const std::string_view text = strings.*label;
      // The full-width colon brings its own room, so no space need follow it, as in "有连击的按键：1".
      // Other labels must end in a plain space, as in "Keys with chatter: 1"; a no-break space or
      // an empty label fails.
      const bool separated = text.ends_with(" ") || text.ends_with("\uFF1A");
      EXPECT_TRUE(separated) << "language " << static_cast<int>(locale) << ": " << text;
    }
    // The unit may be written as in English, so it only has to be there.
    EXPECT_FALSE(strings.millisAfter.empty());
  }
}

TEST(AppStringsDiagnostics, CountsAndDurationsAreJoinedAsPlainDigits) {
  struct Row {
    MorvekLocale locale;
    // A plain function pointer: the lambdas below convert to it only because they capture nothing,
    // so each has its figure written into it.
    std::string (*format)(const AppStrings&);
    const char* expected;
  };
  const auto oneKey = [](const AppStrings& s) { return s.chatterLine(1); };
  // Seven digits would show any grouping: 1234567 must not become 1,234,567 or 1 234 567.
  const auto dropped = [](const AppStrings& s) { return s.logDropped(1234567); };
  const Row rows[] = {
      {MorvekLocale::en, oneKey, "Keys with chatter: 1"},
      {MorvekLocale::de, oneKey, "Tasten mit Prellen: 1"},
      {MorvekLocale::fr, oneKey, "Touches avec rebond : 1"},
      {MorvekLocale::zh, oneKey, "有连击的按键：1"},
      {MorvekLocale::en, dropped, "Oldest events dropped: 1234567"},
      {MorvekLocale::ru, dropped, "Старые события удалены: 1234567"},
      {MorvekLocale::ja, dropped, "破棄した古いイベント：1234567"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(row.format(appStringsFor(row.locale)), row.expected)
        << "language " << static_cast<int>(row.locale);
  }
}

}  // namespace
}  // namespace lumacet
