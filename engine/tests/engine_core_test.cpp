/*
 * Drives one EngineCore by hand, with no window, no real event loop and no real clock. The core
 * calls the fake platform, which records wakes and timer delays, and a test plays the loop's part
 * by moving fakeTime and calling onWake. The module's callbacks carry no state of their own, so
 * they reach the running test's ModuleLog through the global moduleLog, and the strings in events
 * show what was called and in what order. Calls from the module to the engine go through the
 * EngineServices table that fakeEntry keeps in the same log.
 */
#include "engine_core.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

using std::chrono::milliseconds;

// Records what the core asks for and acts on none of it: a wake is a count and a timer is a stored
// delay, so nothing runs until the test calls onWake.
class FakePlatform : public ViewPlatform {
 public:
  void wake() override { ++wakes; }
  void armTimer(Clock::duration delay) override { timer = delay; }
  void disarmTimer() override { timer.reset(); }
  // Paints at once, on a null canvas of 400 by 300, and only then reports whether the frame was
  // presented. With presents false the module's frame callback has still run, so a frame can be
  // logged without having been presented.
  bool drawFrame(double, const PaintFrame& paint) override {
    paint(nullptr, 400, 300);
    return presents;
  }
  void setCursor(EngineCursor) override {}
  std::string localeName() override { return "de-CH"; }
  EngineBrightness brightness() override { return ENGINE_BRIGHTNESS_DARK; }
  void setClipboardText(const std::string& text) override { clipboard = text; }
  EngineWindow topLevelWindow() override { return nullptr; }

  int wakes = 0;
  std::optional<Clock::duration> timer;
  bool presents = true;
  std::string clipboard;
};

class FakeRenderer : public Renderer {
 public:
  const EngineCanvasApi& canvasApi() const override { return api; }
  EngineTextMetrics measureText(const EngineTextSpec&) override { return {}; }
  void endFrame() override {}
  void reloadFonts() override {}
  EngineCanvasApi api{};
};

// What the module saw, reached from its plain C callbacks.
struct ModuleLog {
  const EngineServices* services = nullptr;
  std::vector<std::string> events;
  // Returned by the key callback as its result: 0 comes out of core_.key as false, 1 as true.
  int answer = 0;
  bool keysAskForFrames = false;
};
// Has to be global because lambdas given as plain C callbacks can't capture anything. The fixture
// points it at its own log for the length of one test.
ModuleLog* moduleLog = nullptr;

// The engine's clock, moved by hand.
EngineCore::Clock::time_point fakeTime{};
EngineCore::Clock::time_point fakeNow() { return fakeTime; }

// Returns 0, which runModule reports as success. The services pointer is kept beyond this call,
// because tests post tasks and ask for frames through it later.
int fakeEntry(const EngineServices* services, EngineModuleCallbacks* callbacks, int,
              const char* const*) {
  moduleLog->services = services;
  callbacks->frame = [](void*, EngineCanvas*, double width, double height, double ratio) {
    // The casts drop the fraction and keep the strings short: to_string of the double 400 would
    // give "400.000000".
    moduleLog->events.push_back("frame " + std::to_string(int(width)) + "x" +
                                std::to_string(int(height)) + " @" + std::to_string(int(ratio)));
  };
  callbacks->key = [](void*, EngineKeyKind, uint32_t usage, double timeMs) {
    moduleLog->events.push_back("key " + std::to_string(usage) + " at " +
                                std::to_string(int(timeMs)));
    // Asks from inside the callback, while the core is still delivering the key; that is how a
    // frame comes to count as a key's frame.
    if (moduleLog->keysAskForFrames) {
      moduleLog->services->request_frame(moduleLog->services->engine);
    }
    return moduleLog->answer;
  };
  callbacks->pointer = [](void*, const EnginePointerEvent* event) {
    moduleLog->events.push_back("pointer " + std::to_string(int(event->x)) + "," +
                                std::to_string(int(event->y)));
  };
  callbacks->metrics = [](void*, double width, double height, double ratio) {
    moduleLog->events.push_back("metrics " + std::to_string(int(width)) + "x" +
                                std::to_string(int(height)) + " @" + std::to_string(int(ratio)));
  };
  return 0;
}

class EngineCoreTest : public ::testing::Test {
 protected:
  EngineCoreTest() {
    // fakeTime outlives each fixture, so it is set back here; otherwise a test would start at the
    // time the one before it had reached.
    fakeTime = EngineCore::Clock::time_point(std::chrono::hours(1));
    // Must come before runModule, since fakeEntry writes through this pointer.
    moduleLog = &log_;
    EXPECT_TRUE(core_.runModule(fakeEntry, EngineProject{}));
  }
  ~EngineCoreTest() override { moduleLog = nullptr; }

  void postTask(uint32_t delayMs, void (*task)(void*), void* context) {
    log_.services->post_task(log_.services->engine, delayMs, task, context);
  }

  FakePlatform platform_;
  FakeRenderer renderer_;
  // Declared after the platform and the renderer, which it is given at construction and which are
  // destroyed after it. The 2 is the starting pixel ratio, seen as "@2" in the logged frames.
  EngineCore core_{platform_, renderer_, 2, fakeNow};
  ModuleLog log_;
};

TEST_F(EngineCoreTest, TasksWakeTheLoopOnceAndLaterOnesArmTheTimer) {
  int ran = 0;
  const auto count = [](void* context) { ++*static_cast<int*>(context); };
  std::thread worker([&] {
    postTask(0, count, &ran);
    postTask(0, count, &ran);
  });
  // Joined before anything is checked, because ran and wakes are plain ints without a lock.
  worker.join();
  // A wake is still pending from the worker's first task, so this third post adds none and the
  // count stays at 1.
  postTask(500, count, &ran);
  EXPECT_EQ(platform_.wakes, 1);

  // Runs the two tasks that are due and arms the timer for the third, which is still 500 ms away.
  core_.onWake();
  EXPECT_EQ(ran, 2);
  EXPECT_EQ(platform_.timer, milliseconds(500));

  // Exactly at its due time a task already runs.
  fakeTime += milliseconds(500);
  core_.onWake();
  EXPECT_EQ(ran, 3);
  // Nothing left to wait for: no timer keeps the loop busy.
  EXPECT_FALSE(platform_.timer.has_value());
  // The earlier wake has been handled, so a new task needs a new one.
  postTask(0, count, &ran);
  EXPECT_EQ(platform_.wakes, 2);
}

TEST_F(EngineCoreTest, FramesArePacedAndTheNextFrameCallbackWaitsForAPresentedOne) {
  int callbacks = 0;
  core_.setNextFrameCallback([](void* count) { ++*static_cast<int*>(count); }, &callbacks);
  // The frame is painted but not presented, so the callback stays registered for a later frame.
  platform_.presents = false;
  core_.requestFrame();
  core_.onWake();
  EXPECT_EQ(callbacks, 0);

  // 20 ms is more than the 16 ms frame interval, so the second frame is drawn in the first onWake
  // after it is asked for.
  fakeTime += milliseconds(20);
  platform_.presents = true;
  core_.requestFrame();
  core_.onWake();
  EXPECT_EQ(log_.events, (std::vector<std::string>{"frame 400x300 @2", "frame 400x300 @2"}));
  EXPECT_EQ(callbacks, 1);
  EXPECT_FALSE(platform_.timer.has_value());

  // A frame asked for right after one waits for the rest of the interval.
  core_.requestFrame();
  core_.onWake();
  EXPECT_EQ(log_.events.size(), 2u);
  ASSERT_TRUE(platform_.timer.has_value());
  // Waking early draws nothing and arms the timer with what is left: 16 - 5 = 11 ms.
  fakeTime += milliseconds(5);
  core_.onWake();
  EXPECT_EQ(log_.events.size(), 2u);
  EXPECT_EQ(*platform_.timer, milliseconds(11));
  fakeTime += *platform_.timer;
  core_.onWake();
  EXPECT_EQ(log_.events.size(), 3u);
  // Still 1 after a second presented frame: the callback is used once and then dropped.
  EXPECT_EQ(callbacks, 1);
}

TEST_F(EngineCoreTest, AKeysFrameWaitsOnlyForTheLastKeysFrame) {
  log_.keysAskForFrames = true;
  // Counts frames alone, as the log also holds an entry for each key.
  const auto frames = [this] {
    return std::count_if(log_.events.begin(), log_.events.end(),
                         [](const std::string& event) { return event.starts_with("frame"); });
  };
  // A frame no key asked for, such as the event log's rows following a key.
  core_.requestFrame();
  core_.onWake();
  // Only 5 ms after an ordinary frame, yet the key's frame is drawn at once, because no key's
  // frame came before it.
  fakeTime += milliseconds(5);
  core_.key(ENGINE_KEY_DOWN, 0x00070004, 0);
  core_.onWake();
  EXPECT_EQ(frames(), 2) << "the key waited for a frame that was not a key's";

  // Keys faster than the interval share frames: a storm stays paced.
  fakeTime += milliseconds(5);
  // This key comes 5 ms after the last key's frame, so its own frame waits the remaining 16 - 5 =
  // 11 ms.
  core_.key(ENGINE_KEY_UP, 0x00070004, 5);
  core_.onWake();
  EXPECT_EQ(frames(), 2);
  ASSERT_TRUE(platform_.timer.has_value());
  EXPECT_EQ(*platform_.timer, milliseconds(11));
  fakeTime += *platform_.timer;
  core_.onWake();
  EXPECT_EQ(frames(), 3);

  // Other frames still keep the interval after a key's.
  core_.requestFrame();
  core_.onWake();
  EXPECT_EQ(frames(), 3);
  // No time has passed since the key's frame, so an ordinary request waits the full interval.
  EXPECT_EQ(*platform_.timer, milliseconds(16));
}

TEST_F(EngineCoreTest, AFrameThatPresentedNothingDoesNotHoldBackTheNext) {
  platform_.presents = false;
  core_.requestFrame();
  core_.onWake();
  // No timer is armed either: the core doesn't try the failed frame again by itself.
  EXPECT_FALSE(platform_.timer.has_value());

  // 1 ms is far less than the interval, which shows that the interval counts from presented
  // frames.
  fakeTime += milliseconds(1);
  platform_.presents = true;
  core_.requestFrame();
  core_.onWake();
  EXPECT_EQ(log_.events, (std::vector<std::string>{"frame 400x300 @2", "frame 400x300 @2"}));
}

TEST_F(EngineCoreTest, ReloadedFontsMakeTheModulePaintItsWholeView) {
  // Before the first frame a reload sends the module no metrics.
  core_.reloadFonts();
  EXPECT_TRUE(log_.events.empty()) << "no view painted yet";
  core_.requestFrame();
  core_.onWake();
  fakeTime += milliseconds(20);
  // The reload asks for the frame itself, and the metrics reach the module ahead of it.
  core_.reloadFonts();
  core_.onWake();
  EXPECT_EQ(log_.events, (std::vector<std::string>{"frame 400x300 @2", "metrics 400x300 @2",
                                                   "frame 400x300 @2"}));
}

TEST_F(EngineCoreTest, InputReachesTheModuleInLogicalPixels) {
  // At ratio 2 the point 300,101 becomes 150,50.5, logged as 150,50 because the log drops the
  // fraction. After the resize to ratio 1 the same point arrives unchanged.
  core_.pointer(ENGINE_POINTER_MOVE, ENGINE_BUTTON_NONE, 300, 101, 0);
  core_.resize(1000, 600, 1);
  core_.pointer(ENGINE_POINTER_MOVE, ENGINE_BUTTON_NONE, 300, 101, 0);
  // The log shows the usage in decimal: 0x00070004 is 458756.
  EXPECT_FALSE(core_.key(ENGINE_KEY_DOWN, 0x00070004, 5000));
  log_.answer = 1;
  // The platform's stamp goes through as it is, not the engine's clock.
  fakeTime += std::chrono::seconds(9);
  EXPECT_TRUE(core_.key(ENGINE_KEY_UP, 0x00070004, 5003));
  EXPECT_EQ(log_.events,
            (std::vector<std::string>{"pointer 150,50", "metrics 1000x600 @1", "pointer 300,101",
                                      "key 458756 at 5000", "key 458756 at 5003"}));
}

TEST_F(EngineCoreTest, ServicesAnswerFromThePlatform) {
  // Too small for "de-CH" on purpose: three characters and the terminating zero fit, and the
  // returned 3 leaves out that zero.
  char buffer[4];
  EXPECT_EQ(log_.services->system_locale(log_.services->engine, buffer, sizeof buffer), 3u);
  EXPECT_STREQ(buffer, "de-");
  EXPECT_EQ(log_.services->platform_brightness(log_.services->engine), ENGINE_BRIGHTNESS_DARK);
  // The two escaped bytes are one letter in UTF-8 and must arrive unchanged.
  log_.services->set_clipboard_text(log_.services->engine, "Taste \xC3\xA4");
  EXPECT_EQ(platform_.clipboard, "Taste \xC3\xA4");
}

int claimEven(void* data, EngineWindow, unsigned int message, uintptr_t, intptr_t,
              intptr_t* result) {
  // Leaves a 1 in the list to show who was asked, and sets the result even when it doesn't claim
  // the message.
  static_cast<std::vector<int>*>(data)->push_back(1);
  *result = 7;
  return message % 2 == 0;
}

int claimAll(void* data, EngineWindow, unsigned int, uintptr_t, intptr_t, intptr_t* result) {
  static_cast<std::vector<int>*>(data)->push_back(2);
  *result = 9;
  return 1;
}

TEST_F(EngineCoreTest, TopLevelMessagesGoToPluginHandlersInOrderUntilOneClaimsThem) {
  EnginePluginRegistrar* first = core_.registrar("First");
  // Asking again by the same name gives the same registrar, not a second one.
  EXPECT_EQ(core_.registrar("First"), first);
  std::vector<int> asked;
  first->topLevelHandlers->add(claimEven, &asked);
  core_.registrar("Second")->topLevelHandlers->add(claimAll, &asked);
  intptr_t result = 0;
  // Message 2 is even, so the first handler claims it and the second isn't asked.
  EXPECT_TRUE(core_.topLevelHandlers().offer(nullptr, 2, 0, 0, &result));
  EXPECT_EQ(result, 7);
  // Message 3 is odd: the first handler is asked and declines, then the second claims it and its 9
  // replaces the 7.
  EXPECT_TRUE(core_.topLevelHandlers().offer(nullptr, 3, 0, 0, &result));
  EXPECT_EQ(result, 9);
  EXPECT_EQ(asked, (std::vector<int>{1, 1, 2}));
}

}  // namespace
}  // namespace engine
