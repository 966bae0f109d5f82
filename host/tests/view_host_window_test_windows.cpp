/*
 * Opens real windows against the fake engine and checks how the host starts it, shows the window,
 * shares messages with it and shuts it down. Each test sets the engine up first, which also
 * empties the log, then opens a window and sends it messages directly, without a message loop.
 * What happened is read from the windows themselves and from the log, where the plugin stubs below
 * add their lines among the engine's.
 */
#include "view_host_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "host_test_support.h"
#include "screen_info/screen_info_plugin.h"
#include "window_manager/window_manager_plugin.h"

// The plugins' registration entries, standing in for the plugin libraries.
extern "C" {
void screen_info_plugin_register(EnginePluginRegistrar*) {
  fake_engine_note("screen info plugin registered");
}
void window_manager_plugin_register(EnginePluginRegistrar*) {
  fake_engine_note("window manager plugin registered");
}
}

namespace {

using namespace host_test;

class TestHostWindow : public ViewHostWindow {
 public:
  TestHostWindow() : ViewHostWindow(HostProject(L"data", {"word", "two words", ""})) {}
  using Win32Window::windowHandle;
};

void setUpEngine(FakeEngineCreation creation, unsigned int claimedMessage = 0,
                 intptr_t claimedResult = 0) {
  FakeEngineSetup setup;
  setup.creation = creation;
  setup.claimedMessage = claimedMessage;
  setup.claimedResult = claimedResult;
  fake_engine_set_up(&setup);
}

// Counts whole lines that equal the text, so a longer line that merely contains it does not count.
int linesOf(const std::string& text) {
  const std::vector<std::string> log = engineLog();
  return static_cast<int>(std::count(log.begin(), log.end(), text));
}

class ViewHostWindowTest : public ::testing::Test {
 protected:
  // Closing a window can leave a quit message in the thread's queue, where the next test would
  // find it.
  void TearDown() override { takeQuitMessage(); }
  PrivateCurrentUser currentUser_;
};

TEST_F(ViewHostWindowTest, StartsTheEngineInTheHiddenWindowAndShowsItAtTheFirstFrame) {
  setUpEngine(FAKE_ENGINE_CREATES);
  TestHostWindow window;
  ASSERT_TRUE(window.Open(L"ostrane", {10, 10}, {1280, 720}));
  HWND top = window.windowHandle();
  // The size the engine is told must be the client area's, which is measured here because the
  // frame and the DPI make it differ from the 1280 x 720 asked for.
  const RECT client = clientRectOf(top);
  // The whole log is compared, so an extra call or a changed order fails too. The callback has to
  // be set before the redraw, or the frame that reveals the window could pass unnoticed.
  EXPECT_EQ(engineLog(),
            (std::vector<std::string>{
                "create " + std::to_string(client.right) + "x" + std::to_string(client.bottom) +
                    ", top level hidden, arguments [word] [two words] []",
                "registrar ScreenInfoPlugin",
                "screen info plugin registered",
                "registrar WindowManagerPlugin",
                "window manager plugin registered",
                "view window",
                "next frame callback",
                "force redraw",
            }));
  HWND view = GetWindow(top, GW_CHILD);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(corners(windowRectIn(view, top)), corners(client));
  EXPECT_EQ(GetFocus(), view);

  EXPECT_FALSE(IsWindowVisible(top));
  fake_engine_draw_frame();
  EXPECT_TRUE(IsWindowVisible(top));
}

TEST_F(ViewHostWindowTest, WithoutAnEngineViewOpeningFailsAndNothingIsRegisteredOrShown) {
  struct Case {
    FakeEngineCreation creation;
    // The log's lines after "create", once the window object is gone. With no controller there is
    // nothing to destroy; a controller without a view must still be destroyed, once.
    std::vector<std::string> afterDestruction;
  };
  const Case cases[] = {
      {FAKE_ENGINE_FAILS, {}},
      {FAKE_ENGINE_HAS_NO_VIEW, {"destroy controller"}},
  };
  for (const Case& c : cases) {
    setUpEngine(c.creation);
    // Taken while the window exists, since the class can no longer be asked for through the handle
    // afterwards.
    std::wstring className;
    {
      TestHostWindow window;
      EXPECT_FALSE(window.Open(L"ostrane", {10, 10}, {1280, 720}));
      // Opening fails after the window itself was created, so a hidden window without a child
      // remains until the object is destroyed.
      ASSERT_TRUE(IsWindow(window.windowHandle()));
      className = classOf(window.windowHandle());
      EXPECT_FALSE(IsWindowVisible(window.windowHandle()));
      EXPECT_EQ(GetWindow(window.windowHandle(), GW_CHILD), nullptr);
      // Would show the window if the failed opening had left a next-frame callback behind.
      fake_engine_draw_frame();
      EXPECT_FALSE(IsWindowVisible(window.windowHandle()));
    }
    // Read after the block above, so the destructor's calls are included.
    std::vector<std::string> log = engineLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0].rfind("create ", 0), 0u) << log[0];
    log.erase(log.begin());
    EXPECT_EQ(log, c.afterDestruction) << "creation " << c.creation;
    // The window's class must be unregistered along with its last window.
    EXPECT_FALSE(classExists(className));
  }
}

TEST_F(ViewHostWindowTest, AMessageTheEngineClaimsGetsNoHandlingOfTheHost) {
  // What the host does with each message when the engine leaves it alone.
  struct Case {
    const char* name;
    UINT message;
    std::function<void(HWND top)> send;
    std::function<bool(HWND top, HWND view)> hostActed;
  };
  // Each check needs a state that the host's handling visibly changes: the focus is moved off the
  // view before the deactivation, and 700 x 500 differs from the opened size, so a view that is
  // not resized no longer fills the client area.
  const Case cases[] = {
      {"close", WM_CLOSE, [](HWND top) { SendMessageW(top, WM_CLOSE, 0, 0); },
       [](HWND top, HWND) { return !IsWindow(top); }},
      {"deactivation", WM_ACTIVATE,
       [](HWND top) {
         SetFocus(top);
         SendMessageW(top, WM_ACTIVATE, WA_INACTIVE, 0);
       },
       [](HWND, HWND view) { return GetFocus() == view; }},
      {"resize", WM_SIZE,
       [](HWND top) {
         SetWindowPos(top, nullptr, 0, 0, 700, 500, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
       },
       [](HWND top, HWND view) {
         return corners(windowRectIn(view, top)) == corners(clientRectOf(top));
       }},
  };
  for (const Case& c : cases) {
    // The unclaimed run proves that the host does act on the message; without it the claimed run
    // could pass for the wrong reason.
    for (const bool claimed : {false, true}) {
      setUpEngine(FAKE_ENGINE_CREATES, claimed ? c.message : 0, 7);
      TestHostWindow window;
      ASSERT_TRUE(window.Open(L"ostrane", {10, 10}, {1280, 720}));
      HWND top = window.windowHandle();
      HWND view = GetWindow(top, GW_CHILD);
      c.send(top);
      EXPECT_EQ(c.hostActed(top, view), !claimed) << c.name << (claimed ? " claimed" : " left");
      // Counted while the window object still exists, so its destructor adds nothing: only a close
      // left to the host gives 1.
      EXPECT_EQ(linesOf("destroy controller"), c.message == WM_CLOSE && !claimed ? 1 : 0) << c.name;
    }
  }
  // 7 cannot be mistaken for the 0 that a handled WM_CLOSE usually returns.
  setUpEngine(FAKE_ENGINE_CREATES, WM_CLOSE, 7);
  TestHostWindow window;
  ASSERT_TRUE(window.Open(L"ostrane", {10, 10}, {1280, 720}));
  EXPECT_EQ(SendMessageW(window.windowHandle(), WM_CLOSE, 0, 0), 7)
      << "the engine's result is the message's";
}

TEST_F(ViewHostWindowTest, FontChangeReloadsTheFontsOnlyWhenTheEngineLeavesIt) {
  for (const bool claimed : {false, true}) {
    setUpEngine(FAKE_ENGINE_CREATES, claimed ? WM_FONTCHANGE : 0);
    TestHostWindow window;
    ASSERT_TRUE(window.Open(L"ostrane", {10, 10}, {1280, 720}));
    SendMessageW(window.windowHandle(), WM_FONTCHANGE, 0, 0);
    // The claimed run expects no reload: a message the engine takes must not reach the host's own
    // handling.
    EXPECT_EQ(linesOf("reload fonts"), claimed ? 0 : 1) << (claimed ? "claimed" : "left");
  }
}

TEST_F(ViewHostWindowTest, ClosingEndsTheEngineWithTheWindowAndThenTheLoop) {
  setUpEngine(FAKE_ENGINE_CREATES);
  TestHostWindow window;
  ASSERT_TRUE(window.Open(L"ostrane", {10, 10}, {1280, 720}));
  // Asks for the quit message that ends a message loop, checked last below.
  window.SetExitOnClose(true);
  SendMessageW(window.windowHandle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(window.windowHandle(), nullptr);
  // The window object has not been destroyed yet, so the one line comes from the close itself.
  EXPECT_EQ(linesOf("destroy controller"), 1);
  EXPECT_TRUE(takeQuitMessage());
}

}  // namespace
