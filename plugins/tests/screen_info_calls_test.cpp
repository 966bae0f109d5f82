/*
 * Checks the answers to screen_info calls with a stand-alone display source that counts how often
 * it is asked.
 */
#include "screen_info_calls.h"

#include <gtest/gtest.h>

namespace screen_info {
namespace {

TEST(ScreenInfoCallsTest, GetDisplaysListsThemAndOtherMethodsNeverAskForThem) {
  const std::vector<DisplayInfo> displays = {{"DP-1", {0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 96}};
  const struct {
    const char* method;
    MethodAnswer expected;
    int asked;
  } cases[] = {
      {"getDisplays", {true, displaysJson(displays)}, 1},
      {"getDisplay", {false, "Unknown method getDisplay"}, 0},
      {"", {false, "Unknown method "}, 0},
  };
  for (const auto& c : cases) {
    // The count starts at zero for each case, so a method that is refused must leave it there, and
    // getDisplays must ask exactly once.
    int asked = 0;
    const MethodAnswer answer = answerMethodCall(c.method, [&] {
      ++asked;
      return displays;
    });
    EXPECT_EQ(answer, c.expected) << c.method;
    EXPECT_EQ(asked, c.asked) << c.method;
  }
}

}  // namespace
}  // namespace screen_info
