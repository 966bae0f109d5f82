/*
 * Drives answerMethodCall against a window that only records what it is told to do. Each test
 * compares both the answer and the recorded actions, so a call that answers correctly but does the
 * wrong thing still fails.
 */
#include "window_actions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace window_manager {
namespace {

// Logs each action as text in call order; a missing title is logged as "(no title)", which tells
// it apart from an empty one.
class RecordingWindow : public WindowActions {
 public:
  void apply(const WindowOptions& options) override {
    done.push_back("apply " + options.title.value_or("(no title)"));
  }
  void show() override { done.push_back("show"); }
  void focus() override { done.push_back("focus"); }

  std::vector<std::string> done;
};

TEST(WindowActionsTest, EachMethodDoesItsActionAndAnswers) {
  struct Case {
    const char* method;
    const char* arguments;
    MethodAnswer expected;
    std::vector<std::string> done;
  };
  // An empty last list means that the call must answer without touching the window.
  const Case cases[] = {
      {"ensureInitialized", "null", {true, "null"}, {}},
      {"waitUntilReadyToShow",
       R"({"title":"Lumacet","center":true})",
       {true, "null"},
       {"apply Lumacet"}},
      {"show", "null", {true, "null"}, {"show"}},
      {"focus", "null", {true, "null"}, {"focus"}},
      {"maximize", "null", {false, "Unknown method maximize"}, {}},
  };
  for (const Case& c : cases) {
    // A new window for each case keeps earlier actions out of the comparison.
    RecordingWindow window;
    EXPECT_EQ(answerMethodCall(window, c.method, c.arguments), c.expected) << c.method;
    EXPECT_EQ(window.done, c.done) << c.method;
  }
}

// The negative width makes parsing fail before apply is reached, so the window sees no part of the
// options.
TEST(WindowActionsTest, InvalidOptionsAreAnErrorAndChangeNothing) {
  RecordingWindow window;
  const MethodAnswer answer =
      answerMethodCall(window, "waitUntilReadyToShow", R"({"size":{"width":-1,"height":5}})");
  EXPECT_FALSE(answer.ok);
  EXPECT_NE(answer.result.find("Invalid window options"), std::string::npos) << answer.result;
  EXPECT_TRUE(window.done.empty());
}

}  // namespace
}  // namespace window_manager
