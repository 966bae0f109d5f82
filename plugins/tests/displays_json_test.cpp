/*
 * Parses the text from displaysJson back into JSON, so the checks do not depend on spacing or key
 * order.
 */
#include "displays_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace screen_info {
namespace {

TEST(DisplaysJsonTest, ListsEachDisplayWithItsBoundsWorkAreaAndDpi) {
  // The second display has a non-ASCII name and a work area that differs from its bounds in all
  // four numbers, so mixing them up shows.
  const auto json = nlohmann::json::parse(displaysJson({
      {"DP-1", {0, 0, 2560, 1440}, {0, 0, 2560, 1392}, 144},
      {"Монитор", {2560, 0, 1920, 1080}, {2600, 30, 1880, 1050}, 96},
  }));
  ASSERT_EQ(json.size(), 2u);
  EXPECT_EQ(json[0]["name"], "DP-1");
  EXPECT_EQ(json[0]["dpi"], 144);
  EXPECT_EQ(json[0]["workArea"]["height"], 1392);
  EXPECT_EQ(json[1]["name"], "Монитор");
  EXPECT_EQ(json[1]["x"], 2560);
  EXPECT_EQ(json[1]["width"], 1920);
  EXPECT_EQ(json[1]["height"], 1080);
  EXPECT_EQ(json[1]["workArea"],
            nlohmann::json::parse(R"({"x":2600,"y":30,"width":1880,"height":1050})"));
  // No displays must give an empty array, not null.
  EXPECT_EQ(nlohmann::json::parse(displaysJson({})), nlohmann::json::array());
}

}  // namespace
}  // namespace screen_info
