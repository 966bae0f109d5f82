#include "frame/src/app/window_setup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "toolkit/async/task_queue.h"

namespace {

using namespace std::chrono_literals;

// A window-management plugin that answers later, as the engine does, and
// fails the one method it is told to.
struct FakePlugin {
  std::string failing;
  std::vector<std::string> calls;
  std::string readyOptions;

  morvek::WindowManagerCall caller() {
    return [this](const std::string& method, const std::string& arguments) {
      calls.push_back(method);
      if (method == "waitUntilReadyToShow") readyOptions = arguments;
      ui::Promise<std::string> reply;
      ui::postToUiThread([reply, fail = method == failing, method] {
        if (fail) {
          reply.fail("no window manager for " + method);
        } else {
          reply.complete("null");
        }
      });
      return reply.future();
    };
  }
};

class WindowSetupTest : public testing::Test {
 protected:
  WindowSetupTest() { queue.installAsUiThread(); }
  ~WindowSetupTest() override { ui::setUiTaskPoster(nullptr); }

  // Runs the set-up to its end; gives whether it completed without failing.
  bool run(FakePlugin& plugin) {
    bool done = false;
    bool failed = false;
    morvek::setUpWindow(plugin.caller(), morvek::lumacetAppSpec)
        .then([&] { done = true; })
        .onError([&](const std::string&) { done = failed = true; });
    EXPECT_TRUE(queue.runUntil([&] { return done; }, 2s));
    return !failed;
  }

  ui::TaskQueue queue;
};

TEST_F(WindowSetupTest, CallsInOrderAndStopsQuietlyAtTheFirstFailure) {
  struct Case {
    std::string failing;
    std::vector<std::string> calls;
  };
  const std::vector<Case> cases = {
      {"", {"ensureInitialized", "waitUntilReadyToShow", "show", "focus"}},
      {"ensureInitialized", {"ensureInitialized"}},
      {"waitUntilReadyToShow", {"ensureInitialized", "waitUntilReadyToShow"}},
      {"show", {"ensureInitialized", "waitUntilReadyToShow", "show"}},
      {"focus", {"ensureInitialized", "waitUntilReadyToShow", "show", "focus"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("failing: " + c.failing);
    FakePlugin plugin;
    plugin.failing = c.failing;
    EXPECT_TRUE(run(plugin));
    EXPECT_EQ(plugin.calls, c.calls);
  }
}

TEST_F(WindowSetupTest, ReadyStepGetsTheWindowOptions) {
  FakePlugin plugin;
  ASSERT_TRUE(run(plugin));
  const auto options = nlohmann::json::parse(plugin.readyOptions);
  EXPECT_EQ(options, nlohmann::json::parse(R"({
    "size": {"width": 1100, "height": 760},
    "center": true,
    "minimumSize": {"width": 680, "height": 480},
    "backgroundColor": 0,
    "skipTaskbar": false,
    "title": "Lumacet",
    "titleBarStyle": "normal"
  })"));
}

}  // namespace
