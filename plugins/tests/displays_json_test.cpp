#include "displays_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace screen_info {
namespace {

TEST(DisplaysJsonTest, ListsEachDisplayWithItsBoundsAndDpi) {
  const auto json = nlohmann::json::parse(
      displaysJson({{"DP-1", 0, 0, 2560, 1440, 144}, {"Монитор", 2560, 0, 1920, 1080, 96}}));
  ASSERT_EQ(json.size(), 2u);
  EXPECT_EQ(json[0]["name"], "DP-1");
  EXPECT_EQ(json[0]["dpi"], 144);
  EXPECT_EQ(json[1]["name"], "Монитор");
  EXPECT_EQ(json[1]["x"], 2560);
  EXPECT_EQ(json[1]["width"], 1920);
  EXPECT_EQ(json[1]["height"], 1080);
  EXPECT_EQ(nlohmann::json::parse(displaysJson({})), nlohmann::json::array());
}

}  // namespace
}  // namespace screen_info
