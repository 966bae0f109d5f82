/*
 * Exercises where a report goes on Linux and what a save writes there. The folder comes from
 * XDG_DOCUMENTS_DIR in user-dirs.dirs, else from the environment variable of that name, and home
 * is used when the folder is missing or the setting is relative. The fixture points HOME into the
 * temporary directory and clears the XDG variables, so the account's own settings do not decide
 * the results. The last test follows a whole save, from a key press in a scope to the two files on
 * disk.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "frame/src/app/app_providers.h"
#include "frame/src/app/locale.h"
#include "tester/src/di/diagnostics_controller.h"
#include "tester/src/platform/report_destination.h"
#include "tester/src/report/save_report.h"
#include "tester/tests/screen_harness.h"

namespace lumacet {
namespace {

const AppStrings& english() { return appStringsFor(morvek::MorvekLocale::en); }

namespace fs = std::filesystem;

// A home folder of the test's own, with the environment pointing at it.
class ReportDestinationTest : public testing::Test {
 protected:
  ReportDestinationTest() {
    home = fs::temp_directory_path() / "lumacet-report-home";
    fs::remove_all(home);
    fs::create_directories(home / ".config");
    // The values are copied into strings before the environment changes, since getenv's pointer
    // need not stay valid after that. A name absent from saved means that the variable was not
    // set.
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR"}) {
      if (const char* value = std::getenv(name)) saved[name] = value;
    }
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DOCUMENTS_DIR");
  }
  // gtest builds a new fixture for each test, so the environment is restored after each one, even
  // when an assertion failed. A variable that was unset is unset again, not left empty.
  ~ReportDestinationTest() override {
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR"}) {
      if (saved.contains(name)) {
        setenv(name, saved[name].c_str(), 1);
      } else {
        unsetenv(name);
      }
    }
    fs::remove_all(home);
  }

  fs::path home;
  std::map<std::string, std::string> saved;
};

// For each case, made is the folder created under home and expected the one to be chosen, with an
// empty string for home itself. In the commented-out and the relative case Documents does exist,
// so ending in home shows that the setting was ignored and not that the folder was missing.
TEST_F(ReportDestinationTest, TheDocumentsFolderAsXdgUserDirFindsItElseHome) {
  const struct {
    const char* name;
    std::optional<std::string> userDirs;
    std::optional<std::string> configHome;
    std::optional<std::string> environment;
    const char* made;
    const char* expected;
  } cases[] = {
      {"no settings", std::nullopt, std::nullopt, std::nullopt, "", ""},
      {"under home",
       "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
       "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n",
       std::nullopt, std::nullopt, "Dokumente", "Dokumente"},
      {"a folder that is missing", "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n", std::nullopt,
       std::nullopt, "", ""},
      {"an absolute folder", "XDG_DOCUMENTS_DIR=\"@/elsewhere/docs\"\n", std::nullopt, std::nullopt,
       "elsewhere/docs", "elsewhere/docs"},
      {"commented out", "# XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n", std::nullopt, std::nullopt,
       "Documents", ""},
      {"switched off as home itself", "XDG_DOCUMENTS_DIR=\"$HOME/\"\n", std::nullopt, std::nullopt,
       "", ""},
      {"in XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n", "cfg", std::nullopt, "Papers",
       "Papers"},
      {"from the environment", std::nullopt, std::nullopt, "@/Texts", "Texts", "Texts"},
      {"the file wins over the environment", "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n", std::nullopt,
       "@/Texts", "Docs", "Docs"},
      {"a relative setting", "XDG_DOCUMENTS_DIR=\"Documents\"\n", std::nullopt, std::nullopt,
       "Documents", ""},
  };
  // "@" stands for the test's home folder.
  const auto inHome = [&](std::string text) {
    // Each pass searches from the start again, so the loop ends only if home's own path holds no
    // "@".
    for (auto at = text.find('@'); at != std::string::npos; at = text.find('@')) {
      text.replace(at, 1, home.string());
    }
    return text;
  };
  for (const auto& c : cases) {
    // Empties home, .config included, so that no folder or user-dirs.dirs of one case can decide
    // the next.
    for (const auto& entry : fs::directory_iterator(home)) fs::remove_all(entry.path());
    const fs::path config = c.configHome ? home / *c.configHome : home / ".config";
    fs::create_directories(config);
    if (c.configHome) {
      setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    } else {
      unsetenv("XDG_CONFIG_HOME");
    }
    // The temporary stream is destroyed at the end of the statement, which closes the file before
    // chooseReportPath runs.
    if (c.userDirs) std::ofstream(config / "user-dirs.dirs") << inHome(*c.userDirs);
    if (c.environment) {
      setenv("XDG_DOCUMENTS_DIR", inHome(*c.environment).c_str(), 1);
    } else {
      unsetenv("XDG_DOCUMENTS_DIR");
    }
    if (*c.made) fs::create_directories(home / c.made);
    // Appending an empty path adds just a separator, so an empty expected gives r.txt directly in
    // home.
    EXPECT_EQ(chooseReportPath("r.txt", english()), home / c.expected / "r.txt") << c.name;
  }
}

TEST_F(ReportDestinationTest, WithoutAnAbsoluteHomeTheAccountsHomeIsUsed) {
  const fs::path accountHome = getpwuid(getuid())->pw_dir;
  // The account's own user-dirs.dirs must not decide the folder.
  setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
  // An empty and a relative HOME both count as no home. The unset case follows the loop, as no
  // string value can express it.
  for (const char* value : {"", "relative/home"}) {
    setenv("HOME", value, 1);
    EXPECT_EQ(chooseReportPath("r.txt", english()), accountHome / "r.txt") << '"' << value << '"';
  }
  unsetenv("HOME");
  EXPECT_EQ(chooseReportPath("r.txt", english()), accountHome / "r.txt") << "unset";
}

TEST_F(ReportDestinationTest, SavingWritesTheReportAndItsLogWithATimeStampedName) {
  fs::create_directories(home / "Documents");
  std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n";
  cells::Scope scope(
      {morvek::appSpecProvider.withValue(&morvek::lumacetAppSpec),
       morvek::settingsServiceProvider.withValue(std::make_shared<MemorySettings>())});
  // The log counts time from its first event, so this press at 1000 ms appears in the CSV at time
  // 0, with hold and gap empty.
  scope.controller(diagnosticsProvider).keyDown("keyA", 4, 1000);

  const SaveOutcome outcome = saveReport(scope);
  ASSERT_EQ(outcome.status, SaveOutcome::Status::saved) << outcome.error;
  EXPECT_EQ(outcome.path.parent_path(), home / "Documents");
  const std::string name = outcome.path.filename().string();
  // The name depends on the clock, so only its start, its length and later its contents' fixed
  // lines can be compared.
  EXPECT_TRUE(name.starts_with("lumacet-report-20")) << name;
  EXPECT_EQ(name.size(), std::string("lumacet-report-2026-12-16-171530.txt").size()) << name;
  std::ifstream report(outcome.path);
  std::string first;
  std::getline(report, first);
  EXPECT_EQ(first, "Lumacet keyboard test report");
  fs::path csv = outcome.path;
  csv.replace_extension(".csv");
  std::ifstream log(csv);
  std::string header, event;
  std::getline(log, header);
  std::getline(log, event);
  EXPECT_EQ(header, "time_ms,key,hid,event,hold_ms,gap_ms,chatter");
  EXPECT_EQ(event, "0,keyA,0x04,down,,,0");
}

}  // namespace
}  // namespace lumacet
