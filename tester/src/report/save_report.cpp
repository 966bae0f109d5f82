/*
 * Asks for a destination, then writes the report and its event log there. Writing is kept apart
 * from choosing, so writeReportFiles works with any path and needs no scope.
 */
#include "tester/src/report/save_report.h"

#include <exception>

#include "frame/src/platform/durable_file.h"
#include "tester/src/l10n/app_strings.h"
#include "tester/src/platform/report_destination.h"
#include "tester/src/report/current_report.h"
#include "tester/src/report/report_time.h"

namespace lumacet {
namespace {

namespace fs = std::filesystem;

// run.txt gives run.csv; run.csv gives run.csv.csv, since otherwise the log would overwrite the
// report.
fs::path csvBeside(const fs::path& reportPath) {
  fs::path csv = reportPath;
  csv.replace_extension(".csv");
  // A report itself named .csv keeps its log apart.
  if (csv == reportPath) csv += ".csv";
  return csv;
}

}  // namespace

SaveOutcome writeReportFiles(const fs::path& reportPath, const std::string& text,
                             const std::string& csv) {
  for (const auto& [path, bytes] : {std::pair{reportPath, &text}, {csvBeside(reportPath), &csv}}) {
    try {
      morvek::writeFileDurably(path, *bytes);
    } catch (const std::exception& failure) {
      // The first failure ends the save, so the outcome names one file. If the log fails, the
      // report has already been written and stays.
      return {SaveOutcome::Status::failed, path, failure.what()};
    }
  }
  return {SaveOutcome::Status::saved, reportPath, ""};
}

SaveOutcome saveReport(cells::Scope& scope) {
  // Read once, so the file name and the date inside the report agree however long the choice of a
  // path takes.
  const LocalDateTime now = localNow();
  const auto path = chooseReportPath(reportFileStem(now) + ".txt", *scope.read(appStringsProvider));
  if (!path) return {SaveOutcome::Status::cancelled, {}, ""};
  return writeReportFiles(*path, currentReportText(scope, now), currentEventLogCsv(scope));
}

}  // namespace lumacet
