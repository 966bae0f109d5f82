/*
 * Checks which folder settingsDirectory names for different values of four environment variables.
 * Each row sets or removes all four, so the machine's own environment cannot leak into the result,
 * and asks for the path while that row's ScopedEnvironment is alive. The rows go down the order of
 * precedence, from MORVEK_DATA_DIR through XDG_CONFIG_HOME and HOME to TMPDIR.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "frame/src/app/bootstrap.h"
#include "frame/tests/scoped_environment.h"

namespace {

namespace fs = std::filesystem;

TEST(SettingsDirectoryTest, FollowsTheEnvironment) {
  // HOME counts only when it names a folder that exists.
  const fs::path homeFolder = fs::temp_directory_path() / "lumacet-settings-home";
  fs::create_directories(homeFolder);
  const std::string home = homeFolder.string();
  const std::string missingHome = home + "/missing";
  using Value = std::optional<std::string>;
  struct Case {
    Value dataDir, configHome, home, tmpDir;
    std::string expected;
  };
  // Only the data folder goes without the Morvek level: "/data" gives "/data/lumacet", "/cfg"
  // gives "/cfg/Morvek/lumacet". Empty counts as unset. A relative XDG_CONFIG_HOME or HOME is
  // passed over, while a relative MORVEK_DATA_DIR is taken as it is. /dev/null exists but is no
  // folder, so with TMPDIR unset as well the result falls to /tmp.
  const Case cases[] = {
      {"/data", "/cfg", home, "/t", "/data/lumacet"},
      {"/data/", "/cfg", home, "/t", "/data/lumacet"},
      {"", "/cfg", home, "/t", "/cfg/Morvek/lumacet"},
      {std::nullopt, "/cfg/", home, "/t", "/cfg/Morvek/lumacet"},
      {std::nullopt, "", home, "/t", home + "/.config/Morvek/lumacet"},
      {std::nullopt, "relative", home, "/t", home + "/.config/Morvek/lumacet"},
      {std::nullopt, std::nullopt, home, "/t", home + "/.config/Morvek/lumacet"},
      {std::nullopt, std::nullopt, home + "/", "/t", home + "/.config/Morvek/lumacet"},
      {std::nullopt, std::nullopt, std::nullopt, "/t", "/t/Morvek/lumacet"},
      {std::nullopt, std::nullopt, "", "/t", "/t/Morvek/lumacet"},
      {std::nullopt, std::nullopt, "relative", "/t", "/t/Morvek/lumacet"},
      {std::nullopt, std::nullopt, missingHome, "/t", "/t/Morvek/lumacet"},
      {std::nullopt, std::nullopt, "/dev/null", std::nullopt, "/tmp/Morvek/lumacet"},
      {"Ünïcode dir", std::nullopt, std::nullopt, "/t", "Ünïcode dir/lumacet"},
  };
  for (const Case& c : cases) {
    morvek::testing::ScopedEnvironment environment;
    environment.set("MORVEK_DATA_DIR", c.dataDir);
    environment.set("XDG_CONFIG_HOME", c.configHome);
    environment.set("HOME", c.home);
    environment.set("TMPDIR", c.tmpDir);
    EXPECT_EQ(morvek::MorvekBootstrap::settingsDirectory(), c.expected)
        << "MORVEK_DATA_DIR=" << c.dataDir.value_or("(unset)")
        << " XDG_CONFIG_HOME=" << c.configHome.value_or("(unset)")
        << " HOME=" << c.home.value_or("(unset)");
  }
  EXPECT_FALSE(fs::exists(missingHome)) << "naming the folder creates nothing";
  fs::remove_all(homeFolder);
}

}  // namespace
