#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "frame/src/app/locale.h"
#include "toolkit/cells/cells.h"

namespace lumacet {

// The tester's own texts in one interface language. Counts and names are
// joined between fixed pieces; counts as plain decimal digits, so the words
// never change with the count.
struct AppStrings {
  std::string_view statusHeader;
  std::string_view testedBefore;
  std::string_view testedBetween;
  std::string_view heldBefore;
  std::string_view maxBefore;
  std::string_view lastKeyHeader;
  std::string_view lastKeyNone;
  std::string_view resetButton;
  std::string_view infoText;
  std::string_view layoutNote;
  std::string_view focusHint;
  std::string_view layoutHeader;
  std::string_view layoutMenuTooltip;
  std::string_view sizeMenuTooltip;
  std::string_view layoutAnsi;
  std::string_view layoutIso;
  std::string_view layoutJis;
  std::string_view layoutKorean;
  std::string_view layoutAbnt2;
  std::string_view sizeFull;
  std::string_view sizeTenkeyless;
  std::string_view sizeSeventyFive;
  std::string_view sizeSixty;
  std::string_view keyCountBefore;
  std::string_view keyCountAfter;
  std::string_view layoutNoteBefore;
  std::string_view layoutNoteAfterLayout;
  std::string_view layoutNoteAfterSize;
  std::string_view layoutNoteAfterKeys;
  // Where the size name reads as an ordinary word mid-sentence, its capital
  // (always an ASCII letter in such languages) becomes small.
  bool layoutNoteLowersSize;
  std::string_view layoutHintBefore;
  std::string_view layoutHintBetween;
  std::string_view layoutHintAfter;
  std::string_view switchLayoutBefore;
  std::string_view switchLayoutAfter;
  std::string_view dismissHint;
  std::string_view diagnosticsHeader;
  std::string_view noChatter;
  std::string_view keysWithChatterBefore;
  std::string_view thresholdLabel;
  // After a number of milliseconds, with the space the language puts before it.
  std::string_view millisAfter;
  std::string_view eventLogSwitch;
  std::string_view copyReportButton;
  std::string_view saveReportButton;
  std::string_view reportCopied;
  std::string_view reportSavedBefore;
  std::string_view reportFailedBefore;
  // The kinds of file the save dialog offers; it adds the patterns.
  std::string_view reportTextFiles;
  std::string_view reportAllFiles;
  std::string_view pressesBefore;
  std::string_view lastHoldBefore;
  std::string_view shortestHoldBefore;
  std::string_view shortestGapBefore;
  std::string_view chatterBefore;
  // In place of a figure not known yet.
  std::string_view noFigure;
  std::string_view markedFaulty;
  std::string_view markHint;
  std::string_view unmarkHint;
  std::string_view logHeader;
  std::string_view logDown;
  std::string_view logUp;
  std::string_view logHoldBefore;
  std::string_view logGapBefore;
  std::string_view logChatter;
  std::string_view logDroppedBefore;
  std::string_view logEmpty;

  std::string testedLine(std::size_t tested, std::size_t total) const;
  std::string heldLine(std::size_t held) const;
  std::string maxLine(std::size_t most) const;
  std::string chatterLine(std::size_t keys) const;
  std::string logDropped(std::uint64_t events) const;
  std::string keyCount(std::size_t keys) const;
  std::string layoutNoteFor(std::string_view layoutName, std::string_view sizeName,
                            std::size_t keys) const;
  std::string layoutHint(std::string_view hidCode, std::string_view layoutName) const;
  std::string switchLayoutButton(std::string_view layoutName) const;
};

// The texts of a language; English for a language without its own.
const AppStrings& appStringsFor(morvek::MorvekLocale locale);

// The texts of the current interface language.
extern const cells::DerivedCell<const AppStrings*> appStringsProvider;

}  // namespace lumacet
