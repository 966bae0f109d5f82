#pragma once

#include <string>
#include <string_view>

#include "tester/src/di/diagnostics_controller.h"
#include "tester/src/di/lum_state.h"
#include "tester/src/l10n/report_strings.h"
#include "tester/src/logic/event_log.h"
#include "tester/src/logic/key_layouts.h"

namespace lumacet {

// Everything a report tells, as of one moment.
struct ReportFacts {
  // As the report shows it.
  std::string_view dateTime;
  std::string_view version;
  const KeyLayout& layout;
  // The layout as the interface names it.
  std::string_view layoutName;
  const LumState& tester;
  const DiagnosticsState& diagnostics;
  int chatterThresholdMs;
};

// The plain-text report, one fact a line, then each pressed key's figures in
// board order.
std::string reportText(const ReportFacts& facts, const ReportStrings& strings);

// The whole log, oldest first, one event a line after the header
// time_ms,key,hid,event,hold_ms,gap_ms,chatter.
std::string eventLogCsv(const EventLog& log);

}  // namespace lumacet
