/*
 * Runs morvek::setUpWindow against a fake window plugin and checks the order of its calls, how it
 * ends when one of them fails, that showing waits for the painted content, and which options it
 * sends. Replies are posted to a task queue installed as the UI thread, so a call is answered only
 * when a test runs that queue. The plugin and the content callback write to one list, which gives
 * the order across both.
 */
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

  // The returned callable keeps this, so the plugin must outlive the set-up that uses it.
  morvek::WindowManagerCall caller() {
    return [this](const std::string& method, const std::string& arguments) {
      calls.push_back(method);
      if (method == "waitUntilReadyToShow") readyOptions = arguments;
      ui::Promise<std::string> reply;
      // The task runs after this call has returned, so it holds its own copies; whether to fail is
      // settled at the call.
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
  // This body runs before the members are destroyed, so the poster is cleared while queue still
  // exists.
  ~WindowSetupTest() override { ui::setUiTaskPoster(nullptr); }

  // Runs the set-up to its end; gives whether it completed without failing.
  bool run(FakePlugin& plugin) {
    // Both outcomes set done, so a failed set-up ends the wait at once instead of using up the two
    // seconds.
    bool done = false;
    bool failed = false;
    morvek::setUpWindow(plugin.caller(), morvek::lumacetAppSpec, showContent(plugin))
        .then([&] { done = true; })
        .onError([&](const std::string&) { done = failed = true; });
    EXPECT_TRUE(queue.runUntil([&] { return done; }, 2s));
    return !failed;
  }

  // Notes the content going in; its first frame is painted when the test says.
  morvek::ShowContent showContent(FakePlugin& plugin) {
    return [this, &plugin] {
      plugin.calls.push_back("content");
      return painted.future();
    };
  }

  ui::TaskQueue queue;
  ui::Promise<void> painted;
};

TEST_F(WindowSetupTest, CallsInOrderAndStopsQuietlyAtTheFirstFailure) {
  struct Case {
    std::string failing;
    std::vector<std::string> calls;
  };
  // The empty name matches no method, so nothing fails in the first row. Content is in every row:
  // a failed window call before it skips the later window calls but not the content.
  const std::vector<Case> cases = {
      {"", {"ensureInitialized", "waitUntilReadyToShow", "content", "show", "focus"}},
      {"ensureInitialized", {"ensureInitialized", "content"}},
      {"waitUntilReadyToShow", {"ensureInitialized", "waitUntilReadyToShow", "content"}},
      {"show", {"ensureInitialized", "waitUntilReadyToShow", "content", "show"}},
      {"focus", {"ensureInitialized", "waitUntilReadyToShow", "content", "show", "focus"}},
  };
  // Completed ahead of the loop, so one promise serves all the rows and painting delays none.
  painted.complete();
  for (const Case& c : cases) {
    SCOPED_TRACE("failing: " + c.failing);
    FakePlugin plugin;
    plugin.failing = c.failing;
    EXPECT_TRUE(run(plugin));
    EXPECT_EQ(plugin.calls, c.calls);
  }
}

TEST_F(WindowSetupTest, ShowsTheWindowOnlyOnceTheContentIsPainted) {
  FakePlugin plugin;
  morvek::setUpWindow(plugin.caller(), morvek::lumacetAppSpec, showContent(plugin));
  // Painting is still open here, so the calls must stop at the content.
  queue.runPending();
  EXPECT_EQ(plugin.calls,
            (std::vector<std::string>{"ensureInitialized", "waitUntilReadyToShow", "content"}));
  painted.complete();
  // Five calls are the three above, then show and focus.
  EXPECT_TRUE(queue.runUntil([&] { return plugin.calls.size() == 5; }, 2s));
  EXPECT_EQ(plugin.calls.back(), "focus");
}

TEST_F(WindowSetupTest, ReadyStepGetsTheWindowOptions) {
  FakePlugin plugin;
  painted.complete();
  ASSERT_TRUE(run(plugin));
  // Compared as parsed JSON, so key order and spacing do not matter.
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
