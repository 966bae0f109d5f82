/*
 * Checks the host's window object against real native windows, driving it through Open,
 * AttachContent and window messages. Two system calls are swapped for recording versions, and a
 * thread hook sees the rectangle requested at creation. What they record lands in globals, which
 * SetUp empties before each test; TearDown puts the real calls back. Class registration is
 * process-wide state in the code under test, so the registration counts hold because no window
 * object outlives its test.
 */
#include "win32_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "host_test_support.h"
#include "system_calls.h"

namespace {

using namespace host_test;

// SystemCalls holds plain function pointers, which cannot capture anything, so the replacements
// record into globals.
int registrations = 0;
std::vector<std::pair<DWORD, BOOL>> attributeCalls;

// Counts and still registers, since the tests need the class to create real windows.
ATOM WINAPI countingRegisterClass(const WNDCLASSW* description) {
  ++registrations;
  return RegisterClassW(description);
}

HRESULT WINAPI recordingSetWindowAttribute(HWND, DWORD attribute, LPCVOID value, DWORD size) {
  // The value is read as a BOOL only when the size matches; another size is recorded as -1, which
  // equals neither TRUE nor FALSE and so fails a comparison.
  attributeCalls.emplace_back(attribute,
                              size == sizeof(BOOL) ? *static_cast<const BOOL*>(value) : -1);
  return S_OK;
}

// Where and how large CreateWindowExW was asked to make the native windows of
// one window object: the system may still fit a window to the screen after.
const void* watchedObject = nullptr;
std::vector<RECT> createdTopLevels;

LRESULT CALLBACK watchCreation(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HCBT_CREATEWND) {
    const CREATESTRUCTW& creation = *reinterpret_cast<CBT_CREATEWNDW*>(lparam)->lpcs;
    // Open passes the window object as the creation parameter, which tells its native window from
    // others made on the thread.
    if (creation.lpCreateParams == watchedObject) {
      // Turns position and size into edges: x 12 with cx 1600 becomes left 12 and right 1612.
      createdTopLevels.push_back(
          {creation.x, creation.y, creation.x + creation.cx, creation.y + creation.cy});
    }
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

// Makes the protected handle public for the tests and counts runs of the hook. A run from the base
// destructor is not counted, because the override is gone by then.
class CountingWindow : public Win32Window {
 public:
  using Win32Window::windowHandle;
  int destroyHookRuns = 0;

 protected:
  void BeforeDestroy() override { ++destroyHookRuns; }
};

class Win32WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A copy of the whole table, taken before the replacement, so that TearDown can restore both
    // pointers.
    saved_ = systemCalls();
    systemCalls() = {countingRegisterClass, recordingSetWindowAttribute};
    registrations = 0;
    attributeCalls.clear();
    createdTopLevels.clear();
    // At 96 DPI the scale is 1, so tests that do not set a DPI work with unscaled sizes.
    setDpi(96);
  }

  void TearDown() override {
    systemCalls() = saved_;
    takeQuitMessage();
  }

  static void setDpi(unsigned int dpi) {
    FakeEngineSetup setup;
    setup.dpi = dpi;
    fake_engine_set_up(&setup);
  }

  PrivateCurrentUser currentUser_;

 private:
  SystemCalls saved_{};
};

// At 120 DPI the scale is 1.25: the origin 10 becomes 12.5 and is cut to 12, while 1280 by 720
// becomes 1600 by 900. The right edge is the cut origin plus the scaled width, 1612, not the
// scaled sum of both. At 168 DPI 17.5 is cut to 17, where rounding would give 18.
TEST_F(Win32WindowTest, PlacesTheWindowInLogicalPixelsScaledByTheMonitorDpiDroppingFractions) {
  struct Case {
    unsigned int dpi;
    RECT expected;
  };
  const Case cases[] = {
      {96, {10, 10, 10 + 1280, 10 + 720}},
      {120, {12, 12, 12 + 1600, 12 + 900}},
      {144, {15, 15, 15 + 1920, 15 + 1080}},
      {168, {17, 17, 17 + 2240, 17 + 1260}},
  };
  HHOOK hook = SetWindowsHookExW(WH_CBT, watchCreation, nullptr, GetCurrentThreadId());
  for (const Case& c : cases) {
    setDpi(c.dpi);
    createdTopLevels.clear();
    CountingWindow window;
    // Set before Open, because the hook runs inside the creation call.
    watchedObject = &window;
    ASSERT_TRUE(window.Open(L"ostrane", {10, 10}, {1280, 720})) << c.dpi;
    ASSERT_EQ(createdTopLevels.size(), 1u) << c.dpi;
    EXPECT_EQ(corners(createdTopLevels[0]), corners(c.expected)) << c.dpi << " DPI";
    EXPECT_FALSE(IsWindowVisible(window.windowHandle())) << c.dpi;
  }
  UnhookWindowsHookEx(hook);
}

TEST_F(Win32WindowTest, DestroyingTheWindowPostsTheQuitMessageOnlyWhenAsked) {
  for (const bool exitOnClose : {false, true}) {
    CountingWindow window;
    ASSERT_TRUE(window.Open(L"ostrane", {10, 10}, {640, 480}));
    window.SetExitOnClose(exitOnClose);
    // Open runs the hook too, through its Dispose, so the count is already 1 here.
    const int hookRunsBefore = window.destroyHookRuns;
    // Destroys the native window from outside the object. WM_DESTROY clears the handle before it
    // calls Dispose, so the hook runs once, from 1 to 2, and the window is not destroyed a second
    // time.
    DestroyWindow(window.windowHandle());
    EXPECT_EQ(window.windowHandle(), nullptr);
    EXPECT_EQ(window.destroyHookRuns, hookRunsBefore + 1);
    EXPECT_EQ(takeQuitMessage(), exitOnClose) << "exit on close " << exitOnClose;
  }
}

TEST_F(Win32WindowTest, ContentFillsTheClientAreaAndGetsTheFocusOnEveryActivationMessage) {
  CountingWindow window;
  ASSERT_TRUE(window.Open(L"ostrane", {10, 10}, {640, 480}));
  HWND top = window.windowHandle();
  // Starts at 10 by 10, so that matching the client area proves AttachContent resized it.
  HWND content = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, top,
                                 nullptr, nullptr, nullptr);
  window.AttachContent(content);
  EXPECT_EQ(GetFocus(), content);
  EXPECT_EQ(corners(windowRectIn(content, top)), corners(clientRectOf(top)));

  // The resize sends WM_SIZE before SetWindowPos returns, so the content can be compared at once.
  // SWP_NOMOVE makes the two zeros irrelevant.
  SetWindowPos(top, nullptr, 0, 0, 800, 500, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(corners(windowRectIn(content, top)), corners(clientRectOf(top)));

  for (const WORD state : {WA_INACTIVE, WA_ACTIVE, WA_CLICKACTIVE}) {
    // Takes the focus off the content first; otherwise the check after the message would pass
    // without the handler doing anything.
    SetFocus(top);
    ASSERT_EQ(GetFocus(), top);
    SendMessageW(top, WM_ACTIVATE, MAKEWPARAM(state, 0), 0);
    EXPECT_EQ(GetFocus(), content) << "activation state " << state;
  }
}

TEST_F(Win32WindowTest, OpeningAgainDestroysTheFirstWindowAndKeepsTheClass) {
  CountingWindow window;
  ASSERT_TRUE(window.Open(L"first", {10, 10}, {640, 480}));
  HWND first = window.windowHandle();
  const int hookRunsBefore = window.destroyHookRuns;
  ASSERT_TRUE(window.Open(L"second", {10, 10}, {640, 480}));
  EXPECT_FALSE(IsWindow(first));
  EXPECT_TRUE(IsWindow(window.windowHandle()));
  EXPECT_NE(window.windowHandle(), first);
  // Greater rather than one more: Dispose runs the hook, and the WM_DESTROY from its DestroyWindow
  // runs it again, so the count goes from 1 to 3.
  EXPECT_GT(window.destroyHookRuns, hookRunsBefore);
  // One object stays alive throughout, so Dispose never finds the count of live objects at zero
  // and the second Open reuses the class.
  EXPECT_EQ(registrations, 1);
}

TEST_F(Win32WindowTest, TheClassGoesWithTheLastWindowObjectAndComesBackWithTheNext) {
  std::wstring className;
  {
    CountingWindow first;
    ASSERT_TRUE(first.Open(L"first", {10, 10}, {640, 480}));
    // Read while the window exists, as the name is needed after it is gone.
    className = classOf(first.windowHandle());
    {
      CountingWindow second;
      ASSERT_TRUE(second.Open(L"second", {10, 10}, {640, 480}));
    }
    EXPECT_TRUE(classExists(className)) << "unregistered while a window object was left";
  }
  // The count of live objects went from 2 to 1 with the inner window, which kept the class, and to
  // 0 with the outer one, which removed it.
  EXPECT_FALSE(classExists(className));
  EXPECT_EQ(registrations, 1);

  CountingWindow later;
  ASSERT_TRUE(later.Open(L"later", {10, 10}, {640, 480}));
  EXPECT_TRUE(classExists(className));
  EXPECT_EQ(registrations, 2);
}

// The setting and the attribute are opposites: 0 for light means TRUE for dark. With no setting,
// no attribute call may be made at all.
TEST_F(Win32WindowTest, TitleBarFollowsTheAppsLightOrDarkSetting) {
  constexpr DWORD darkMode = 20;
  struct Case {
    std::optional<DWORD> appsUseLightTheme;
    std::vector<std::pair<DWORD, BOOL>> expected;
  };
  const Case cases[] = {
      {0, {{darkMode, TRUE}}},
      {1, {{darkMode, FALSE}}},
      {std::nullopt, {}},
  };
  const wchar_t* personalize = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
  const auto setAppsUseLightTheme = [&](std::optional<DWORD> value) {
    // Deleting first makes the empty case a truly absent value, whatever the case before it wrote.
    RegDeleteKeyValueW(HKEY_CURRENT_USER, personalize, L"AppsUseLightTheme");
    if (value) {
      ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, personalize, L"AppsUseLightTheme", REG_DWORD,
                                &*value, sizeof *value),
                ERROR_SUCCESS);
    }
  };
  for (const Case& c : cases) {
    setAppsUseLightTheme(c.appsUseLightTheme);
    attributeCalls.clear();
    CountingWindow window;
    ASSERT_TRUE(window.Open(L"ostrane", {10, 10}, {640, 480}));
    // Comparing the whole list also proves that Open sets the attribute no more than once. The
    // absent setting prints as 4294967295, -1 as a DWORD.
    EXPECT_EQ(attributeCalls, c.expected) << "setting " << c.appsUseLightTheme.value_or(-1);
  }

  // A change of the system's colours reads the setting again.
  setAppsUseLightTheme(1);
  CountingWindow window;
  ASSERT_TRUE(window.Open(L"ostrane", {10, 10}, {640, 480}));
  setAppsUseLightTheme(0);
  // Drops the call Open made for the light setting, so that what is left comes from the message.
  attributeCalls.clear();
  SendMessageW(window.windowHandle(), WM_DWMCOLORIZATIONCOLORCHANGED, 0, 0);
  EXPECT_EQ(attributeCalls, (std::vector<std::pair<DWORD, BOOL>>{{darkMode, TRUE}}));
}

}  // namespace
