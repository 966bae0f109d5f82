/*
 * Carries out the window actions through Win32. Calls from the channel change the window at once,
 * but the minimum size and background colour are only stored, and take effect when the top-level
 * message handler meets WM_GETMINMAXINFO or WM_ERASEBKGND. Sizes arrive as logical client sizes
 * and are turned into outer pixel sizes with the monitor's scale and the window's current frame.
 */
#include <windows.h>

#include <optional>
#include <string>

#include "engine/embedder.h"
#include "minimum_track_size.h"
#include "platform_window_actions.h"

namespace window_manager {

namespace {

// 96 DPI is scale 1, so 144 DPI gives 1.5. A window that is off every monitor uses the nearest
// one.
double scaleOf(HWND window) {
  return engine_monitor_dpi(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST)) / 96.0;
}

// What the frame and title bar add to the client area, as the window is now.
PixelSize frameOf(HWND window) {
  RECT outer{}, client{};
  GetWindowRect(window, &outer);
  GetClientRect(window, &client);
  // A client rectangle starts at 0, 0, so its right and bottom are already its width and height.
  return {(outer.right - outer.left) - client.right, (outer.bottom - outer.top) - client.bottom};
}

// Sizes are of the client area, as on the other platforms, so the view gets
// the same logical size whatever frame the system draws.
PixelSize outerSizeOf(HWND window, LogicalSize clientSize) {
  return outerSize(clientSize, scaleOf(window), frameOf(window));
}

std::wstring toUtf16(const std::string& text) {
  // The first call only measures. As the byte count is passed explicitly, the length has no
  // terminator in it, and empty text gives length 0 and an empty string.
  const int length =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring converted(length, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), converted.data(),
                      length);
  return converted;
}

// Style changes take effect on the frame only after SWP_FRAMECHANGED.
void setStyle(HWND window, int which, LONG_PTR style) {
  SetWindowLongPtrW(window, which, style);
  SetWindowPos(window, nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The registrar holds a plain pointer to this object for its messages, so the object must stay at
// one address and outlive their delivery.
class Win32WindowActions : public WindowActions {
 public:
  explicit Win32WindowActions(EnginePluginRegistrar* registrar)
      : window_(engine_registrar_get_top_level_window(registrar)) {
    engine_registrar_add_top_level_message_handler(registrar, handleTopLevelMessage, this);
  }

  // The frame goes first, as the sizes are of the client area inside it.
  void apply(const WindowOptions& options) override {
    if (options.titleBarStyle) setTitleBarStyle(*options.titleBarStyle);
    if (options.skipTaskbar) setTaskbarButton(!*options.skipTaskbar);
    // Stored before the resize below, so a WM_GETMINMAXINFO that the resize brings about already
    // sees the new limit. It stays logical because the scale can change with the monitor.
    if (options.minimumSize) minimumSize_ = options.minimumSize;
    if (options.backgroundColor) backgroundColor_ = options.backgroundColor;
    if (options.size) {
      const PixelSize outer = outerSizeOf(window_, *options.size);
      SetWindowPos(window_, nullptr, 0, 0, outer.width, outer.height,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Must follow the resize, because centring reads the window's outer size as it is now.
    if (options.center) centre();
    if (options.title) SetWindowTextW(window_, toUtf16(*options.title).c_str());
  }

  void show() override { ShowWindow(window_, SW_SHOW); }

  void focus() override {
    SetForegroundWindow(window_);
    // Keys go to the engine's view, the window's one child.
    HWND content = GetWindow(window_, GW_CHILD);
    SetFocus(content ? content : window_);
  }

 private:
  // Returns 1 with result filled in for the two messages it answers, and 0 for the others or while
  // the matching option is unset.
  static int handleTopLevelMessage(void* actions, EngineWindow window, unsigned int message,
                                   uintptr_t wparam, intptr_t lparam, intptr_t* result) {
    auto& self = *static_cast<Win32WindowActions*>(actions);
    if (message == WM_GETMINMAXINFO && self.minimumSize_) {
      // lparam points to limits the system has already filled in, and they are changed in place.
      // The outer size is worked out anew for each message, so it follows changes of scale and
      // frame.
      raiseMinimumTrackSize(*reinterpret_cast<MINMAXINFO*>(lparam),
                            outerSizeOf(window, *self.minimumSize_));
      *result = 0;
      return 1;
    }
    // The top byte is alpha: a colour such as 0 is fully transparent and leaves the erasing to
    // others, while 0xFF102030 is painted. Any other alpha paints fully opaque.
    if (message == WM_ERASEBKGND && self.backgroundColor_ && (*self.backgroundColor_ >> 24) != 0) {
      self.paintBackground(reinterpret_cast<HDC>(wparam));
      *result = 1;
      // The nonzero result above tells Windows that the background is already erased.
      return 1;
    }
    return 0;
  }

  void setTitleBarStyle(TitleBarStyle style) {
    // The sizing border is not among these bits, so hiding the title bar leaves that style bit as
    // it was.
    constexpr LONG_PTR titleBar = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    const LONG_PTR current = GetWindowLongPtrW(window_, GWL_STYLE);
    setStyle(window_, GWL_STYLE,
             style == TitleBarStyle::normal ? current | titleBar : current & ~titleBar);
  }

  void setTaskbarButton(bool shown) {
    const LONG_PTR current = GetWindowLongPtrW(window_, GWL_EXSTYLE);
    // The two bits pull in opposite directions: a tool window gets no taskbar button and an app
    // window asks for one. Setting one therefore clears the other.
    setStyle(window_, GWL_EXSTYLE,
             shown ? (current | WS_EX_APPWINDOW) & ~WS_EX_TOOLWINDOW
                   : (current | WS_EX_TOOLWINDOW) & ~WS_EX_APPWINDOW);
  }

  void centre() {
    MONITORINFO monitor{};
    // GetMonitorInfoW fails unless the size is filled in first.
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    RECT outer{};
    GetWindowRect(window_, &outer);
    // These are virtual-screen coordinates, so left and top can be negative on a monitor left of
    // or above the primary one.
    const PixelPoint origin =
        centredIn({work.left, work.top, work.right - work.left, work.bottom - work.top},
                  {outer.right - outer.left, outer.bottom - outer.top});
    SetWindowPos(window_, nullptr, origin.x, origin.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  // Only what the view does not cover, so the view does not flicker.
  void paintBackground(HDC context) {
    RECT client{};
    GetClientRect(window_, &client);
    if (HWND content = GetWindow(window_, GW_CHILD)) {
      RECT covered{};
      GetWindowRect(content, &covered);
      // The two points are the rectangle's corners, moved from screen coordinates to the client
      // coordinates that the clipping below uses.
      MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&covered), 2);
      ExcludeClipRect(context, covered.left, covered.top, covered.right, covered.bottom);
    }
    const uint32_t colour = *backgroundColor_;
    // RGB packs red lowest, unlike the stored ARGB number, so the channels are taken out one by
    // one: 0xFF102030 becomes RGB(0x10, 0x20, 0x30).
    HBRUSH brush =
        CreateSolidBrush(RGB((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF));
    FillRect(context, &client, brush);
    // The brush is made anew for each erase, so keeping it would leak a GDI object every time.
    DeleteObject(brush);
  }

  HWND window_;
  // Logical client size; empty until the options first name one, and kept when later options leave
  // it out.
  std::optional<LogicalSize> minimumSize_;
  std::optional<uint32_t> backgroundColor_;
};

}  // namespace

std::unique_ptr<WindowActions> makeWindowActions(EnginePluginRegistrar* registrar) {
  return std::make_unique<Win32WindowActions>(registrar);
}

}  // namespace window_manager
