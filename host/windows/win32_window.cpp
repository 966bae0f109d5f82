/*
 * Binds a C++ object to at most one native window at a time. Open passes the object to
 * CreateWindowExW, RouteMessage stores it in the window at WM_NCCREATE, and later messages go to
 * its HandleMessage, some of them before the creation call returns. Destruction may begin in
 * Dispose or with WM_DESTROY from outside; both ways run the hook and clear the handle. The count
 * of live objects and the registered flag are shared by all window objects and decide when the
 * class is made and removed.
 */
#include "win32_window.h"

#include "caption_dpi_scaling.h"
#include "engine/embedder.h"
#include "system_calls.h"
#include "title_bar_theme.h"
#include "window_class_keeper.h"

namespace {

constexpr wchar_t className[] = L"OstraneHostWindow";
constexpr int iconResource = 101;

// Window objects alive in the process; the class goes when the last one does.
int32_t liveWindowCount = 0;

void registerHostClass() {
  WNDCLASSW description{};
  description.style = CS_HREDRAW | CS_VREDRAW;
  description.lpfnWndProc = Win32Window::RouteMessage;
  description.hInstance = GetModuleHandleW(nullptr);
  description.hIcon = LoadIconW(description.hInstance, MAKEINTRESOURCEW(iconResource));
  description.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  description.lpszClassName = className;
  systemCalls().registerClass(&description);
}

// The cast cuts toward zero: at a scale of 1.25, 10 gives 12 and -10 gives -12.
int32_t scaled(int32_t logical, double scale) { return static_cast<int32_t>(logical * scale); }

}  // namespace

Win32Window::Win32Window() { ++liveWindowCount; }

Win32Window::~Win32Window() {
  // Counted down first, so that Dispose finds zero for the last object and removes the class. The
  // hook it calls is the base's empty one, as the derived part is already gone.
  --liveWindowCount;
  Dispose();
}

bool Win32Window::Open(const std::wstring& title, Point origin, Size size) {
  Dispose();
  WindowClassKeeper& keeper = WindowClassKeeper::Instance();
  if (!keeper.classRegistered) {
    // A failed registration shows as a failed creation below.
    registerHostClass();
    keeper.classRegistered = true;
  }
  // A point outside every monitor takes the nearest one's DPI. The origin is looked up as given,
  // before scaling.
  HMONITOR monitor = MonitorFromPoint({origin.x, origin.y}, MONITOR_DEFAULTTONEAREST);
  const double scale = engine_monitor_dpi(monitor) / 96.0;
  HWND window = CreateWindowExW(0, className, title.c_str(), WS_OVERLAPPEDWINDOW,
                                scaled(origin.x, scale), scaled(origin.y, scale),
                                scaled(size.width, scale), scaled(size.height, scale), nullptr,
                                nullptr, GetModuleHandleW(nullptr), this);
  if (!window) return false;
  ApplyTitleBarTheme(window);
  return AfterCreate();
}

// DestroyWindow sends WM_DESTROY, whose handler calls this method again, so one call can run the
// hook twice. An override of BeforeDestroy must therefore bear being repeated, also when no native
// window exists.
void Win32Window::Dispose() {
  BeforeDestroy();
  if (windowHandle_) {
    DestroyWindow(windowHandle_);
    windowHandle_ = nullptr;
  }
  // Comes after DestroyWindow, because the system refuses to unregister a class that still has a
  // window. Clearing the flag lets the next Open register it again.
  if (liveWindowCount == 0) {
    UnregisterClassW(className, nullptr);
    WindowClassKeeper::Instance().classRegistered = false;
  }
}

bool Win32Window::Reveal() { return ShowWindow(windowHandle_, SW_SHOWNORMAL) != 0; }

void Win32Window::SetExitOnClose(bool exitOnClose) { exitOnClose_ = exitOnClose; }

void Win32Window::AttachContent(HWND child) {
  childContent_ = child;
  // The parent is set before the move, since a child's position counts from its parent's client
  // area.
  SetParent(child, windowHandle_);
  const RECT bounds = ClientBounds();
  MoveWindow(child, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
             TRUE);
  SetFocus(child);
}

RECT Win32Window::ClientBounds() const {
  RECT bounds{};
  GetClientRect(windowHandle_, &bounds);
  return bounds;
}

LRESULT CALLBACK Win32Window::RouteMessage(HWND window, UINT message, WPARAM wparam,
                                           LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* object =
        static_cast<Win32Window*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    // Messages sent before WM_NCCREATE, such as WM_GETMINMAXINFO, find no object here and get the
    // default handling.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
    EnableCaptionDpiScaling(window);
    // Set now rather than after CreateWindowExW, so that handlers running during creation can use
    // the handle.
    object->windowHandle_ = window;
    return DefWindowProcW(window, message, wparam, lparam);
  }
  if (auto* object = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
    return object->HandleMessage(window, message, wparam, lparam);
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT Win32Window::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_DESTROY:
      // Cleared before Dispose, which would otherwise call DestroyWindow on a window already being
      // destroyed.
      windowHandle_ = nullptr;
      Dispose();
      if (exitOnClose_) PostQuitMessage(0);
      return 0;
    case WM_DPICHANGED: {
      const RECT* suggested = reinterpret_cast<const RECT*>(lparam);
      // The suggested rectangle is already sized for the new DPI. A changed size brings WM_SIZE,
      // which refits the content.
      SetWindowPos(window, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_SIZE:
      if (childContent_) {
        const RECT bounds = ClientBounds();
        MoveWindow(childContent_, bounds.left, bounds.top, bounds.right - bounds.left,
                   bounds.bottom - bounds.top, TRUE);
      }
      return 0;
    case WM_ACTIVATE:
      // Also on deactivation, so that the content has the focus whenever the
      // window is next activated.
      if (childContent_) SetFocus(childContent_);
      return 0;
    case WM_DWMCOLORIZATIONCOLORCHANGED:
      ApplyTitleBarTheme(window);
      return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

bool Win32Window::AfterCreate() { return true; }

void Win32Window::BeforeDestroy() {}
