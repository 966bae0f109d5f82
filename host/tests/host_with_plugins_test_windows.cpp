// The host with the real plugin libraries, and the fake engine passing the
// module's method calls and the window's messages to them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "host_test_support.h"
#include "view_host_window.h"

namespace {

using namespace host_test;

class TestHostWindow : public ViewHostWindow {
 public:
  TestHostWindow() : ViewHostWindow(HostProject(L"data", {})) {}
  using Win32Window::windowHandle;
};

std::string callWindowManager(const char* method, const char* arguments = "null") {
  return fake_engine_call_method("window_manager", method, arguments);
}

// A client rectangle starts at 0,0, so its right and bottom are the width and height.
SIZE clientSizeOf(HWND window) {
  const RECT client = clientRectOf(window);
  return {client.right, client.bottom};
}

class HostWithPluginsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FakeEngineSetup setup;
    // 144 DPI is a scale of 1.5, so logical and physical sizes differ and a missing or doubled
    // conversion shows.
    setup.dpi = 144;
    fake_engine_set_up(&setup);
    // After a fatal failure in SetUp gtest skips the test's body, so the tests can rely on an open
    // window.
    ASSERT_TRUE(window_.Open(L"ostrane", {10, 10}, {640, 480}));
    top_ = window_.windowHandle();
  }

  // Declared before the window, so the registry is redirected before the window is constructed and
  // restored only after it is destroyed.
  PrivateCurrentUser currentUser_;
  TestHostWindow window_;
  HWND top_ = nullptr;
};

TEST_F(HostWithPluginsTest, WindowOptionsSizeCentreLimitAndTitleTheWindowInItsMonitorsPixels) {
  ASSERT_EQ(callWindowManager("ensureInitialized"), "ok null");
  ASSERT_EQ(
      callWindowManager("waitUntilReadyToShow",
                        R"({"size":{"width":700,"height":400},"center":true,)"
                        R"("minimumSize":{"width":680,"height":480},"backgroundColor":0,)"
                        R"("skipTaskbar":false,"title":"Lumacet тест","titleBarStyle":"normal"})"),
      "ok null");
  // 700 x 400 logical at 144 DPI; the minimum, 680 x 480, holds the height.
  EXPECT_EQ(clientSizeOf(top_).cx, 1050);
  // The height asked for, 400 x 1.5 = 600, is less than the minimum, 480 x 1.5 = 720.
  EXPECT_EQ(clientSizeOf(top_).cy, 720);

  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(top_, MONITOR_DEFAULTTONEAREST), &monitor);
  RECT outer{};
  GetWindowRect(top_, &outer);
  const RECT& work = monitor.rcWork;
  // Compares the gaps on both sides of the window. An odd remainder cannot be halved: 101 spare
  // pixels split into 50 and 51, hence the tolerance of 1.
  EXPECT_LE(std::abs((outer.left - work.left) - (work.right - outer.right)), 1);
  EXPECT_LE(std::abs((outer.top - work.top) - (work.bottom - outer.bottom)), 1);

  wchar_t title[64] = {};
  GetWindowTextW(top_, title, 64);
  EXPECT_STREQ(title, L"Lumacet тест");
  const LONG_PTR exStyle = GetWindowLongPtrW(top_, GWL_EXSTYLE);
  EXPECT_TRUE(exStyle & WS_EX_APPWINDOW);
  EXPECT_FALSE(exStyle & WS_EX_TOOLWINDOW);

  // A resize below the minimum stops at it, in physical pixels of the client area.
  SetWindowPos(top_, nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // 300 x 200 is already physical here; the width stops at 680 x 1.5 = 1020.
  EXPECT_EQ(clientSizeOf(top_).cx, 1020);
  EXPECT_EQ(clientSizeOf(top_).cy, 720);
}

TEST_F(HostWithPluginsTest, ShowAndFocusMakeTheWindowVisibleWithTheViewFocused) {
  HWND view = GetWindow(top_, GW_CHILD);
  // Takes the focus off the view, where opening may have put it.
  SetFocus(top_);
  ASSERT_FALSE(IsWindowVisible(top_));
  EXPECT_EQ(callWindowManager("show"), "ok null");
  EXPECT_TRUE(IsWindowVisible(top_));
  // Showing may have moved the focus to the view; taking it back leaves the check below to "focus"
  // alone.
  SetFocus(top_);
  EXPECT_EQ(callWindowManager("focus"), "ok null");
  EXPECT_EQ(GetFocus(), view);
}

TEST_F(HostWithPluginsTest, TaskbarAndTitleBarOptionsChangeTheFrame) {
  ASSERT_EQ(
      callWindowManager("waitUntilReadyToShow", R"({"skipTaskbar":true,"titleBarStyle":"hidden"})"),
      "ok null");
  // A tool window stays off the taskbar while an app window is forced onto it, so the two styles
  // have to change together.
  const LONG_PTR exStyle = GetWindowLongPtrW(top_, GWL_EXSTYLE);
  EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW);
  EXPECT_FALSE(exStyle & WS_EX_APPWINDOW);
  // WS_CAPTION is two bits, the border and the dialog frame, and this holds only when both are
  // gone.
  EXPECT_FALSE(GetWindowLongPtrW(top_, GWL_STYLE) & WS_CAPTION);
}

TEST_F(HostWithPluginsTest, ScreenInformationListsTheMonitorWithItsWorkAreaAndDpi) {
  const std::string answer = fake_engine_call_method("screen_info", "getDisplays", "null");
  // Searching backwards from position 0 can match only at the start. Those three characters are
  // then cut off, which leaves the JSON.
  ASSERT_EQ(answer.rfind("ok ", 0), 0u) << answer;
  const auto displays = nlohmann::json::parse(answer.substr(3));
  // Needs a desktop with exactly one monitor, as the system metrics below describe the primary
  // one.
  ASSERT_EQ(displays.size(), 1u) << answer;
  EXPECT_EQ(displays[0]["width"], GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(displays[0]["height"], GetSystemMetrics(SM_CYSCREEN));
  // This is the figure SetUp gave the fake engine, whatever the system's own DPI is.
  EXPECT_EQ(displays[0]["dpi"], 144);
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  EXPECT_EQ(displays[0]["workArea"]["height"], work.bottom - work.top);
}

}  // namespace
