/*
 * Writes a report and its event log into a temporary folder and checks that a save counts as saved
 * only with both files in place. On failure the outcome names the path that could not be written
 * and carries an error text. The cases share one folder and run in order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tester/src/report/save_report.h"

namespace lumacet {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& path) {
  // Binary mode keeps line ends as written, so the comparison is byte for byte. A file that cannot
  // be opened reads as empty.
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class SaveReportTest : public testing::Test {
 protected:
  SaveReportTest() {
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~SaveReportTest() override { fs::remove_all(folder); }

  // Initialised before the constructor's body runs, which already uses it.
  const fs::path folder = fs::temp_directory_path() / "lumacet-save-report";
};

TEST_F(SaveReportTest, BothFilesAreWrittenOrTheSaveFails) {
  // A folder cannot be opened as a file, so writing the log for taken.txt fails although the
  // report's own name is free.
  fs::create_directories(folder / "taken.csv");
  const struct {
    const char* name;
    fs::path report;
    SaveOutcome::Status status;
    fs::path failedOrSaved;
    fs::path csv;
  } cases[] = {
      {"beside each other", folder / "r.txt", SaveOutcome::Status::saved, folder / "r.txt",
       folder / "r.csv"},
      {"a report named .csv", folder / "r.csv", SaveOutcome::Status::saved, folder / "r.csv",
       folder / "r.csv.csv"},
      {"no such folder",
       folder / "missing" / "r.txt",
       SaveOutcome::Status::failed,
       folder / "missing" / "r.txt",
       {}},
      {"the log's name is a folder",
       folder / "taken.txt",
       SaveOutcome::Status::failed,
       folder / "taken.csv",
       {}},
      {"the report's name is a folder", folder, SaveOutcome::Status::failed, folder, {}},
  };
  // The second case overwrites the r.csv that the first one left as a log. Its own log goes to
  // r.csv.csv, as it would otherwise replace the report.
  for (const auto& c : cases) {
    const SaveOutcome outcome = writeReportFiles(c.report, "report\n", "time_ms\n");
    EXPECT_EQ(outcome.status, c.status) << c.name;
    EXPECT_EQ(outcome.path, c.failedOrSaved) << c.name;
    if (c.status == SaveOutcome::Status::failed) {
      EXPECT_FALSE(outcome.error.empty()) << c.name;
    } else {
      EXPECT_EQ(contents(c.report), "report\n") << c.name;
      EXPECT_EQ(contents(c.csv), "time_ms\n") << c.name;
    }
  }
}

}  // namespace
}  // namespace lumacet
