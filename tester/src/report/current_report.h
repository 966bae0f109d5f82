#pragma once

#include <string>

#include "tester/src/report/report_time.h"
#include "toolkit/cells/cells.h"

namespace lumacet {

// The report of the test so far, in the interface language.
std::string currentReportText(cells::Scope& scope, const LocalDateTime& at);
// The whole event log of the test so far.
std::string currentEventLogCsv(cells::Scope& scope);

}  // namespace lumacet
