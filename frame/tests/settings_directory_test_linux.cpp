#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "frame/src/app/bootstrap.h"
#include "frame/tests/scoped_environment.h"

namespace {

TEST(SettingsDirectoryTest, FollowsTheEnvironment) {
  using Value = std::optional<std::string>;
  struct Case {
    Value dataDir, configHome, home, tmpDir;
    std::string expected;
  };
  const Case cases[] = {
      {"/data", "/cfg", "/home/u", "/t", "/data/lumacet"},
      {"/data/", "/cfg", "/home/u", "/t", "/data/lumacet"},
      {"", "/cfg", "/home/u", "/t", "/cfg/Morvek/lumacet"},
      {std::nullopt, "/cfg/", "/home/u", "/t", "/cfg/Morvek/lumacet"},
      {std::nullopt, "", "/home/u", "/t", "/home/u/.config/Morvek/lumacet"},
      {std::nullopt, "relative", "/home/u", "/t", "/home/u/.config/Morvek/lumacet"},
      {std::nullopt, std::nullopt, "/home/u", "/t", "/home/u/.config/Morvek/lumacet"},
      {std::nullopt, std::nullopt, std::nullopt, "/t", "/t/Morvek/lumacet"},
      {std::nullopt, std::nullopt, "", "/t", "/t/Morvek/lumacet"},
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
}

}  // namespace
