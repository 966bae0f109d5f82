/*
 * Turns the messages of a child window into calls on the core and brings the core's frames to the
 * screen. A message reaches windowProcedure, which finds the view through the window's user data
 * and hands it to handleMessage once a core is attached; until then the default procedure answers.
 * Frames go the other way: drawFrame has the renderer paint into the back buffer, invalidates the
 * changed rectangles and forces a WM_PAINT, which copies from that buffer. Posted wake-ups and the
 * timer both end in the core's onWake.
 */
#include "win32_view_windows.h"

#include <shellscalingapi.h>
#include <windowsx.h>

#include <stdexcept>
#include <vector>

#include "clipboard_windows.h"
#include "event_time.h"
#include "user_preferences_windows.h"
#include "utf8_windows.h"

namespace engine {

namespace {

constexpr wchar_t className[] = L"EngineView";
constexpr UINT wakeMessage = WM_APP + 1;
constexpr UINT_PTR wakeTimer = 1;
// One wheel notch (WHEEL_DELTA) scrolls this far.
constexpr double wheelStepPixels = 48;

HINSTANCE thisModule() {
  HMODULE module = nullptr;
  // The lookup by address finds the module that holds this function, a DLL as well as an
  // executable. The reference count stays unchanged, so no FreeLibrary is owed.
  GetModuleHandleExW(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCWSTR>(&thisModule), &module);
  return module;
}

std::optional<KeyMessage> nextQueuedKeyMessage(HWND window) {
  MSG next{};
  // PM_NOREMOVE leaves the message in the queue, so the translator can look ahead and the message
  // is still dispatched in its turn.
  if (!PeekMessageW(&next, window, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE | PM_NOYIELD)) {
    return std::nullopt;
  }
  return KeyMessage{next.message, next.wParam, next.lParam, static_cast<uint32_t>(next.time)};
}

// Alt+F4 on the board is also the board's Alt and F4, but the default window
// procedure still gets it, so that the window closes as everywhere else.
bool isAltF4(UINT message, WPARAM wparam, LPARAM lparam) {
  // Bit 29 of a key message's lparam is set while Alt is down.
  const bool altHeld = (lparam & (1 << 29)) != 0;
  return message == WM_SYSKEYDOWN && wparam == VK_F4 && altHeld;
}

// Wine hands the X server one box around all that its windows drew since it
// last did so, which it does when the thread waits for messages: a cap and a
// panel line would go out with everything between them. A wait that returns
// at once sends out each rectangle on its own; on Windows, whose compositor
// takes the window's pixels itself, it only returns.
void sendDrawnPixelsOut() { MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_ALLINPUT, 0); }

}  // namespace

unsigned int monitorDpi(HMONITOR monitor) {
  UINT dpiX = 0, dpiY = 0;
  // 96 DPI stands for a scale of 1, so a missing monitor or a failed query yields an unscaled
  // view.
  if (!monitor || FAILED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY)) || dpiX == 0) {
    return 96;
  }
  return dpiX;
}

Win32View::Win32View(HWND topLevel, int width, int height, Direct2DRenderer& renderer)
    : topLevel_(topLevel),
      renderer_(renderer),
      keys_({[this] { return nextQueuedKeyMessage(window_); },
             [](uint32_t virtualKey) { return (GetAsyncKeyState(virtualKey) & 0x8000) != 0; }}),
      cursor_(LoadCursorW(nullptr, IDC_ARROW)),
      brightness_(appsBrightness()) {
  // The static runs the registration once however many views are made. A class that already exists
  // counts as success.
  static const bool registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = thisModule();
    windowClass.lpszClassName = className;
    return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
  }();
  if (registered) {
    // The last argument carries this view to WM_NCCREATE. Messages sent during creation find no
    // core yet and get the default handling.
    window_ = CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0,
                              width, height, topLevel, nullptr, thisModule(), this);
  }
  if (!window_) throw std::runtime_error("Cannot create the view's window");
}

Win32View::~Win32View() {
  // DestroyWindow sends more messages to the window. With the user data cleared first, they go to
  // the default procedure and not to a view that is being destroyed.
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
  if (bufferDc_) {
    // A bitmap cannot be deleted while it is selected into a device context, so the default one
    // goes back in first.
    SelectObject(bufferDc_, bufferDefault_);
    DeleteDC(bufferDc_);
    DeleteObject(buffer_);
  }
}

double Win32View::devicePixelRatio() const {
  const UINT dpi = GetDpiForWindow(window_);
  // 144 DPI gives 1.5. GetDpiForWindow returns 0 on failure, which counts as 1.
  return dpi > 0 ? dpi / 96.0 : 1.0;
}

LRESULT CALLBACK Win32View::windowProcedure(HWND window, UINT message, WPARAM wparam,
                                            LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* view = static_cast<Win32View*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view));
  }
  auto* view = reinterpret_cast<Win32View*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!view || !view->core_) return DefWindowProcW(window, message, wparam, lparam);
  return view->handleMessage(message, wparam, lparam);
}

LRESULT Win32View::handleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case wakeMessage:
      core_->onWake();
      return 0;
    case WM_TIMER:
      if (wparam != wakeTimer) break;
      // SetTimer repeats until it is killed; this makes each arming fire once.
      KillTimer(window_, wakeTimer);
      core_->onWake();
      return 0;
    case WM_PAINT:
      paint();
      return 0;
    case WM_ERASEBKGND:
      // The back buffer covers everything; erasing would flash.
      return 1;
    case WM_SIZE:
    case WM_DPICHANGED_AFTERPARENT:
      resized();
      return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
      if (handleKey(message, wparam, lparam)) return 0;
      break;
    case WM_CHAR:
    case WM_SYSCHAR:
    case WM_DEADCHAR:
    case WM_SYSDEADCHAR:
      // The character of a handled key must not ring or open a menu either.
      if (lastKeyHandled_) return 0;
      break;
    case WM_GETDLGCODE:
      // Inside a dialog, Tab, the arrows, Enter and Escape would otherwise go to moving between
      // controls.
      return DLGC_WANTALLKEYS;
    case WM_SETFOCUS:
      // The key events go out before the focus change, here and on WM_KILLFOCUS. No key message
      // waits for an answer, hence the null.
      sendKeys(keys_.releaseLostKeys(static_cast<uint32_t>(GetMessageTime())), nullptr);
      core_->focus(true);
      return 0;
    case WM_KILLFOCUS:
      sendKeys(keys_.releaseLostKeys(static_cast<uint32_t>(GetMessageTime())), nullptr);
      core_->focus(false);
      return 0;
    case WM_MOUSEMOVE:
      if (!trackingLeave_) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window_, 0};
        // A tracking request ends with its WM_MOUSELEAVE, so the flag is cleared there and the
        // next move asks again. After a failure the flag stays false and the next move retries.
        trackingLeave_ = TrackMouseEvent(&track) != 0;
      }
      pointer(ENGINE_POINTER_MOVE, ENGINE_BUTTON_NONE, lparam);
      return 0;
    case WM_MOUSELEAVE:
      trackingLeave_ = false;
      core_->pointer(ENGINE_POINTER_LEAVE, ENGINE_BUTTON_NONE, 0, 0, 0);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      SetFocus(window_);
      // With the capture, moves and the release still arrive here when the pointer is dragged out
      // of the window.
      SetCapture(window_);
      pointer(ENGINE_POINTER_DOWN,
              message == WM_LBUTTONDOWN ? ENGINE_BUTTON_PRIMARY : ENGINE_BUTTON_SECONDARY, lparam);
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      ReleaseCapture();
      pointer(ENGINE_POINTER_UP,
              message == WM_LBUTTONUP ? ENGINE_BUTTON_PRIMARY : ENGINE_BUTTON_SECONDARY, lparam);
      return 0;
    case WM_MOUSEWHEEL: {
      POINT point{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
      // Wheel messages give screen coordinates, unlike the other pointer messages here.
      ScreenToClient(window_, &point);
      // A delta of -120 is -1 notch and scrolls by +48; a fine wheel's delta of 30 is a quarter
      // notch and scrolls by -12.
      const double notches = GET_WHEEL_DELTA_WPARAM(wparam) / static_cast<double>(WHEEL_DELTA);
      // Turning the wheel towards the user (negative) moves the content up.
      core_->pointer(ENGINE_POINTER_SCROLL, ENGINE_BUTTON_NONE, point.x, point.y,
                     -notches * wheelStepPixels);
      return 0;
    }
    case WM_SETCURSOR:
      if (LOWORD(lparam) != HTCLIENT) break;
      SetCursor(cursor_);
      return TRUE;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wparam, lparam);
}

bool Win32View::handleTopLevelMessage(UINT message, WPARAM, LPARAM lparam, LRESULT*) {
  // Windows tells only top-level windows that the apps' theme changed.
  if (message == WM_SETTINGCHANGE && lparam &&
      lstrcmpW(reinterpret_cast<const wchar_t*>(lparam), L"ImmersiveColorSet") == 0) {
    // The setting is read again and compared, so the core hears of a real change and not of each
    // broadcast.
    const EngineBrightness brightness = appsBrightness();
    if (brightness != brightness_) {
      brightness_ = brightness;
      core_->brightnessChanged(brightness);
    }
  }
  return false;
}

bool Win32View::handleKey(UINT message, WPARAM wparam, LPARAM lparam) {
  bool handled = false;
  sendKeys(keys_.translate({message, wparam, lparam, static_cast<uint32_t>(GetMessageTime())}),
           &handled);
  // The flag is kept for the character messages that follow a key going down; a key-up leaves it
  // alone.
  if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) lastKeyHandled_ = handled;
  return handled && !isAltF4(message, wparam, lparam);
}

void Win32View::sendKeys(const std::vector<TimedKeyEvent>& events, bool* handled) {
  for (const TimedKeyEvent& event : events) {
    // The message time counts milliseconds since boot in 32 bits.
    lastKeyTime_ = unwrapMilliseconds(lastKeyTime_, event.time);
    const bool taken = core_->key(event.kind, event.usage, static_cast<double>(*lastKeyTime_));
    // One message can yield several events. Each goes to the core even after an earlier one was
    // taken, and one taken event makes the message handled.
    if (handled) *handled = *handled || taken;
  }
}

void Win32View::pointer(EnginePointerKind kind, EnginePointerButton button, LPARAM lparam) {
  // The macros keep the sign: under capture, a pointer left of or above the window has negative
  // coordinates.
  core_->pointer(kind, button, GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam), 0);
}

void Win32View::resized() {
  const SIZE size = clientSize();
  // The ratio is read anew because the DPI can change while the pixel size stays the same.
  core_->resize(size.cx, size.cy, devicePixelRatio());
}

SIZE Win32View::clientSize() const {
  RECT client{};
  GetClientRect(window_, &client);
  return {client.right, client.bottom};
}

// Posting returns at once; onWake runs later, on the window's own thread, when its loop reaches
// the message.
void Win32View::wake() { PostMessageW(window_, wakeMessage, 0, 0); }

void Win32View::armTimer(Clock::duration delay) {
  // Rounding up keeps the timer from firing early: 1.2 ms becomes 2. A delay of zero or less drops
  // any pending timer and wakes at once.
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(delay).count();
  if (ms <= 0) {
    KillTimer(window_, wakeTimer);
    wake();
    return;
  }
  // Setting the same timer id again replaces the pending timer, so at most one is waiting.
  SetTimer(window_, wakeTimer, static_cast<UINT>(ms), nullptr);
}

void Win32View::disarmTimer() { KillTimer(window_, wakeTimer); }

bool Win32View::ensureBackBuffer(int width, int height) {
  if (bufferDc_ && width == bufferWidth_ && height == bufferHeight_) return true;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC dc = bitmap ? CreateCompatibleDC(nullptr) : nullptr;
  // On failure the old buffer and its size stay as they were, so the last frame can still be
  // shown.
  if (!dc) {
    if (bitmap) DeleteObject(bitmap);
    return false;
  }
  HGDIOBJ defaultBitmap = SelectObject(dc, bitmap);
  if (bufferDc_) {
    // Until the module paints the new size, the view shows the last frame.
    BitBlt(dc, 0, 0, bufferWidth_, bufferHeight_, bufferDc_, 0, 0, SRCCOPY);
    SelectObject(bufferDc_, bufferDefault_);
    DeleteDC(bufferDc_);
    DeleteObject(buffer_);
  }
  bufferDc_ = dc;
  buffer_ = bitmap;
  bufferDefault_ = defaultBitmap;
  bufferWidth_ = width;
  bufferHeight_ = height;
  bufferFresh_ = true;
  return true;
}

bool Win32View::drawFrame(double devicePixelRatio, const PaintFrame& paintFrame) {
  const SIZE size = clientSize();
  if (size.cx <= 0 || size.cy <= 0) return false;
  if (!ensureBackBuffer(size.cx, size.cy)) return false;
  const PaintedFrame frame = renderer_.paint(bufferDc_, bufferWidth_, bufferHeight_,
                                             devicePixelRatio, bufferFresh_, paintFrame);
  if (!frame.painted) return false;
  // Cleared after a painted frame, not before: if the renderer paints nothing, the buffer still
  // counts as fresh on the next try.
  bufferFresh_ = false;
  presented_ = true;
  for (const PixelRect& changed : frame.changed) {
    const RECT rect{changed.left, changed.top, changed.right, changed.bottom};
    InvalidateRect(window_, &rect, FALSE);
  }
  // Paint now rather than when the queue runs dry.
  UpdateWindow(window_);
  return true;
}

// Copies only the rectangles of the update region, not their bounding box,
// which would take in all the unchanged pixels between a cap and the panel.
void Win32View::paint() {
  // The region has to be read before BeginPaint, which empties it. The call fills an existing
  // region, so an empty one is made first.
  HRGN update = CreateRectRgn(0, 0, 0, 0);
  const bool known = GetUpdateRgn(window_, update, FALSE) > NULLREGION;
  std::vector<RECT> rects;
  if (known) {
    // The first call, with no buffer, returns the number of bytes needed.
    std::vector<char> data(GetRegionData(update, 0, nullptr));
    auto* region = reinterpret_cast<RGNDATA*>(data.data());
    if (!data.empty() && GetRegionData(update, static_cast<DWORD>(data.size()), region)) {
      const auto* first = reinterpret_cast<const RECT*>(region->Buffer);
      rects.assign(first, first + region->rdh.nCount);
    }
  }
  DeleteObject(update);
  PAINTSTRUCT paint{};
  // Runs even when there is nothing to show: without it the region would stay invalid and WM_PAINT
  // would keep coming.
  HDC dc = BeginPaint(window_, &paint);
  if (rects.empty()) rects.push_back(paint.rcPaint);
  // Before the first frame nothing is shown: no black, no half-built view.
  if (presented_) {
    for (const RECT& area : rects) {
      BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, bufferDc_,
             area.left, area.top, SRCCOPY);
      sendDrawnPixelsOut();
    }
  }
  EndPaint(window_, &paint);
}

void Win32View::setCursor(EngineCursor cursor) {
  cursor_ = LoadCursorW(nullptr, cursor == ENGINE_CURSOR_CLICK ? IDC_HAND : IDC_ARROW);
  // The tracking flag also tells that the pointer is over the view. Otherwise another window's
  // cursor would be changed.
  if (trackingLeave_) SetCursor(cursor_);
}

std::string Win32View::localeName() { return userLocaleName(); }

void Win32View::setClipboardText(const std::string& text) {
  setClipboardUnicodeText(window_, withWindowsLineEnds(wideFromUtf8(text)));
}

}  // namespace engine
