#pragma once

#include <filesystem>
#include <string>

#include "toolkit/cells/cells.h"

namespace lumacet {

struct SaveOutcome {
  enum class Status { saved, cancelled, failed };
  Status status;
  // Saved: the report's file. Failed: the file that could not be written.
  std::filesystem::path path;
  // Failed: the system's reason.
  std::string error;
};

// Writes the report and, beside it with the extension .csv, the event log.
// Either file failing makes the whole save fail.
SaveOutcome writeReportFiles(const std::filesystem::path& reportPath, const std::string& text,
                             const std::string& csv);

// "Save report…": the report of the test so far and its event log, written
// where the platform puts them (the save dialog on Windows).
SaveOutcome saveReport(cells::Scope& scope);

}  // namespace lumacet
