/*
 * Checks the settings folder on Windows, where MORVEK_DATA_DIR comes before APPDATA and the
 * temporary folder comes last. The table sets each variable it depends on; the second test clears
 * only the first one and looks at the real profile.
 */
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>

#include "frame/src/app/bootstrap.h"
#include "frame/tests/scoped_environment.h"

namespace {

TEST(SettingsDirectoryTest, FollowsTheEnvironment) {
  using Value = std::optional<std::string>;
  // An unset APPDATA leads to the temporary folder, while an empty one gives the relative
  // "Morvek\\lumacet". A separator is added only where none is there, so "D:\\" becomes
  // "D:\\lumacet".
  struct Case {
    Value dataDir, appData;
    std::string expected;
  };
  // GetTempPathW reads TMP first; it gives the folder with a trailing backslash.
  const Case cases[] = {
      {"D:\\Data", "C:\\Roaming", "D:\\Data\\lumacet"},
      {"D:\\Data\\", "C:\\Roaming", "D:\\Data\\lumacet"},
      {"D:\\", "C:\\Roaming", "D:\\lumacet"},
      {"D:/Data/", "C:\\Roaming", "D:/Data/lumacet"},
      {"", "C:\\Roaming", "C:\\Roaming\\Morvek\\lumacet"},
      {std::nullopt, "C:\\Roaming", "C:\\Roaming\\Morvek\\lumacet"},
      {std::nullopt, "C:\\Roaming\\", "C:\\Roaming\\Morvek\\lumacet"},
      {std::nullopt, std::nullopt, "C:\\tmpbase\\Morvek\\lumacet"},
      {std::nullopt, "", "Morvek\\lumacet"},
      {"D:\\Données", std::nullopt, "D:\\Données\\lumacet"},
  };
  for (const Case& c : cases) {
    morvek::testing::ScopedEnvironment environment;
    environment.set("MORVEK_DATA_DIR", c.dataDir);
    environment.set("APPDATA", c.appData);
    environment.set("TMP", "C:\\tmpbase");
    EXPECT_EQ(morvek::MorvekBootstrap::settingsDirectory(), c.expected)
        << "MORVEK_DATA_DIR=" << c.dataDir.value_or("(unset)")
        << " APPDATA=" << c.appData.value_or("(unset)");
  }
}

TEST(SettingsDirectoryTest, DefaultsToTheRoamingFolder) {
  morvek::testing::ScopedEnvironment environment;
  environment.set("MORVEK_DATA_DIR", std::nullopt);
  // The user's folder name may be anything without a backslash, and case is ignored, as both
  // differ between machines.
  EXPECT_TRUE(std::regex_match(
      morvek::MorvekBootstrap::settingsDirectory(),
      std::regex(R"(C:\\users\\[^\\]+\\AppData\\Roaming\\Morvek\\lumacet)", std::regex::icase)))
      << morvek::MorvekBootstrap::settingsDirectory();
}

}  // namespace
