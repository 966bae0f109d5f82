#pragma once

#include <string_view>

#include "frame/src/app/locale.h"

namespace lumacet {

// The report's texts in one interface language. Each label is followed by
// its value, so counts never change the words.
struct ReportStrings {
  std::string_view title;
  std::string_view dateTime;
  std::string_view version;
  std::string_view layout;
  std::string_view testedBefore;
  std::string_view testedBetween;
  std::string_view untested;
  std::string_view chatterKeys;
  std::string_view maxRollover;
  std::string_view faulty;
  std::string_view threshold;
  std::string_view droppedEvents;
  std::string_view none;
  // Follows a number of milliseconds.
  std::string_view milliseconds;
  std::string_view listSeparator;
  std::string_view figuresHeader;
  std::string_view presses;
  std::string_view lastHold;
  std::string_view shortestHold;
  std::string_view shortestGap;
  std::string_view chatter;
  std::string_view figuresSeparator;
};

// The texts of a language; English for a language without its own.
const ReportStrings& reportStringsFor(morvek::MorvekLocale locale);

}  // namespace lumacet
