/*
 * Tests the binding between toolkit and engine: plugin calls and their replies, tasks posted with
 * a delay, clipboard text, and recovery from a build that throws. Some tests use a TestView as the
 * engine, others install the binding on a bare service table that notes what it receives. The task
 * poster and clipboard writer are shared by the whole process, so tests that set them also clear
 * them, or later tests would reach dead objects.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/async/task_queue.h"
#include "toolkit/async/ui_thread.h"
#include "toolkit/binding/clipboard.h"
#include "toolkit/cells/cells.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/testing/test_view.h"
#include "toolkit/widgets/stateless.h"
#include "toolkit/widgets/text.h"

namespace ui {
namespace {

using testing::TestView;

// The test's queue is the UI thread for as long as it lives.
struct UiThreadQueue : TaskQueue {
  UiThreadQueue() { installAsUiThread(); }
  // Removes the poster, so that nothing is posted to a queue that no longer exists.
  ~UiThreadQueue() { setUiTaskPoster({}); }
};

TEST(Binding, PluginCallsCompleteWithTheReplyOrItsError) {
  // Declared before the view and so destroyed after it, which keeps the queue there for as long as
  // the view may post.
  UiThreadQueue uiThread;
  TestView view(SizedBox({}));
  std::vector<std::string> calls;
  view.onMethodCall([&](const std::string& channel, const std::string& method,
                        const std::string& arguments) -> TestView::Reply {
    calls.push_back(channel + "/" + method + " " + arguments);
    if (method == "broken") return {false, "no such window"};
    return {true, "{\"ready\":true}"};
  });
  std::optional<std::string> result;
  std::optional<std::string> error;
  view.binding()
      .invokeMethod("window_manager", "ensureInitialized", "{}")
      .then([&](const std::string& json) { result = json; });
  // Called without arguments, which reach the handler as "null". The string returned from the
  // error handler stands in for the missing result.
  view.binding().invokeMethod("window_manager", "broken").onError([&](const std::string& message) {
    error = message;
    return std::string();
  });
  EXPECT_FALSE(result);  // the reply always comes later
  // The order matters: the engine tasks deliver the replies first, then the queue runs what those
  // replies posted to it.
  view.runEngineTasks();
  uiThread.runPending();
  EXPECT_EQ(calls, (std::vector<std::string>{"window_manager/ensureInitialized {}",
                                             "window_manager/broken null"}));
  EXPECT_EQ(result, "{\"ready\":true}");
  EXPECT_EQ(error, "no such window");
}

TEST(Binding, TheInstalledBindingPostsUiTasksToTheEngineWithTheirDelay) {
  struct Posted {
    uint32_t delay;
    void (*task)(void*);
    void* context;
  };
  // A lambda used as a plain function pointer cannot capture, so it needs static storage to write
  // to. The static table also outlives the test, as does the installed binding.
  static std::vector<Posted> posted;
  static EngineServices services{};
  services.post_task = [](void*, uint32_t delay, void (*task)(void*), void* context) {
    posted.push_back({delay, task, context});
  };
  EngineModuleCallbacks callbacks{};
  installEngineBinding(services, callbacks);
  EXPECT_EQ(callbacks.module, &engineBinding());
  std::vector<std::string> ran;
  postToUiThread([&] { ran.push_back("now"); });
  postToUiThreadAfter(std::chrono::milliseconds(250), [&] { ran.push_back("later"); });
  ASSERT_EQ(posted.size(), 2u);
  EXPECT_EQ(posted[0].delay, 0u);
  EXPECT_EQ(posted[1].delay, 250u);
  // The tasks are run by hand in posting order; the 250 ms are checked as a number and not waited
  // for.
  for (const Posted& p : posted) p.task(p.context);
  EXPECT_EQ(ran, (std::vector<std::string>{"now", "later"}));
  setUiTaskPoster({});
}

TEST(Binding, ClipboardTextGoesToTheEngineOfTheInstalledBindingZeroTerminated) {
  static std::vector<std::string> placed;
  static EngineServices services{};
  services.post_task = [](void*, uint32_t, void (*)(void*), void*) {};
  services.set_clipboard_text = [](void*, const char* text) { placed.push_back(text); };
  EngineModuleCallbacks callbacks{};
  installEngineBinding(services, callbacks);
  const std::string_view report = "Chatter: A 2\nUntested: \xC3\x84 ...";
  // The first 14 bytes end at the "U" with more text and no zero after it, so handing on the bare
  // pointer would place the whole report.
  setClipboardText(report.substr(0, 14));
  setClipboardText(report);
  EXPECT_EQ(placed, (std::vector<std::string>{"Chatter: A 2\nU", std::string(report)}));
  setUiTaskPoster({});
  setClipboardWriter({});
  // With no writer installed, setting the text must throw instead of losing it silently.
  EXPECT_THROW(setClipboardText("x"), std::logic_error);
  {
    // A TestView installs its own writer and removes it when destroyed, so the same call throws
    // again after this block.
    TestView view(SizedBox({}));
    setClipboardText("in a test view");
    EXPECT_EQ(view.clipboardText(), "in a test view");
  }
  EXPECT_THROW(setClipboardText("x"), std::logic_error);
}

// Has no value of its own; reading it without an override is the error that the test below
// provokes.
constinit const cells::StartupCell<int> missingProvider{"missingProvider"};

class Switch : public cells::Controller<bool> {
 public:
  bool build(cells::Reader&) { return false; }
  void turnOn() { setState(true); }
};
constinit const cells::ControllerCell<Switch> switchProvider{"switchProvider"};

TEST(Binding, AnErrorInABuildIsReportedAndLaterChangesStillReachTheScreen) {
  TestView view(Builder([&](BuildContext& context) -> Widget {
    // Watched before the read that throws, so the dependency already exists when the build fails
    // and a later change can rebuild this widget.
    if (context.watch(switchProvider)) return Text("fine");
    return Text(std::to_string(context.read(missingProvider)));
  }));
  ::testing::internal::CaptureStderr();
  view.frame();
  std::string logged = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(logged.find("missingProvider must be overridden by MorvekBootstrap.run"),
            std::string::npos)
      << logged;
  view.scope().controller(switchProvider).turnOn();
  // The failed build must not have cut off updates: turning the switch on has to request a frame.
  ASSERT_TRUE(view.pump());
  // Compares the full list, so nothing from the failed build may remain on screen.
  EXPECT_EQ(view.canvas().texts(), (std::vector<std::string>{"fine"}));
}

}  // namespace
}  // namespace ui
