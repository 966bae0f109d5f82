#include "sdl_view_linux.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <SDL2/SDL_syswm.h>

#include "key_events_linux.h"
#include "system_locale_linux.h"

namespace engine {

namespace {

// One wheel notch scrolls this far.
constexpr double wheelStepPixels = 48;

Uint32 wakeEventType() {
  static const Uint32 type = SDL_RegisterEvents(1);
  return type;
}

// Runs on SDL's timer thread, or any other: only puts a wake-up into the
// event queue.
Uint32 pushWake(Uint32, void*) {
  SDL_Event event{};
  event.type = wakeEventType();
  SDL_PushEvent(&event);
  return 0;
}

// The X window whose key events the X server sends, if SDL runs on X11 and
// the server repeats held keys without releases.
std::optional<unsigned long> serverKeysWindow(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 ||
      !ServerKeyEvents::enable(info.info.x11.display)) {
    return std::nullopt;
  }
  return info.info.x11.window;
}

}  // namespace

unsigned int displayDpi(int displayIndex) {
  float dpi = 0;
  if (SDL_GetDisplayDPI(displayIndex, nullptr, &dpi, nullptr) != 0 || dpi <= 0) return 96;
  // Physical DPI from the monitor's reported size is noisy (92, 141 ...):
  // scale in quarter steps, never below 1:1.
  const double ratio = std::max(1.0, std::round(dpi / 96.0 * 4) / 4);
  return static_cast<unsigned int>(ratio * 96);
}

SdlView::SdlView(SDL_Window* window, CairoRenderer& renderer)
    : window_(window),
      windowId_(SDL_GetWindowID(window)),
      renderer_(renderer),
      timerStarted_(SDL_InitSubSystem(SDL_INIT_TIMER) == 0) {
  // Presenting through OpenGL would cost memory and time for nothing:
  // frames are painted in software anyway.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // SDL drops a click that comes within 10 ms of the focus, which is every
  // click that focuses the window under a click-to-focus window manager; on
  // Windows that click also works.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // No text is typed anywhere: every key would cost a text lookup and event.
  SDL_StopTextInput();
  serverKeysWindow_ = serverKeysWindow(window);
  if (serverKeysWindow_) {
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    // SDL's own key events would only take room in its queue.
    SDL_EventState(SDL_KEYDOWN, SDL_IGNORE);
    SDL_EventState(SDL_KEYUP, SDL_IGNORE);
    SDL_SetEventFilter(admitEvent, this);
  }
}

SdlView::~SdlView() {
  if (serverKeysWindow_) SDL_SetEventFilter(nullptr, nullptr);
  disarmTimer();
  for (auto& [kind, cursor] : cursors_) SDL_FreeCursor(cursor);
  if (timerStarted_) SDL_QuitSubSystem(SDL_INIT_TIMER);
}

double SdlView::devicePixelRatio() const {
  return displayDpi(SDL_GetWindowDisplayIndex(window_)) / 96.0;
}

void SdlView::wake() { pushWake(0, nullptr); }

// SDL's timers count whole milliseconds and may fire up to one early, while
// a task becomes due at its exact time: the extra millisecond keeps a wake-up
// from finding its task not yet due.
void SdlView::armTimer(Clock::duration delay) {
  disarmTimer();
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(delay).count();
  timer_ = SDL_AddTimer(static_cast<Uint32>(ms + 1), pushWake, nullptr);
}

void SdlView::disarmTimer() {
  if (timer_ != 0) SDL_RemoveTimer(std::exchange(timer_, 0));
}

bool SdlView::drawFrame(double devicePixelRatio, const PaintFrame& paint) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface || surface->format->BytesPerPixel != 4) return false;
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  // The window surface is 32-bit XRGB, which Cairo paints directly, and
  // keeps its pixels from one frame to the next.
  const CairoRenderer::Painted frame =
      renderer_.paint(static_cast<unsigned char*>(surface->pixels), surface->w, surface->h,
                      surface->pitch, devicePixelRatio, paint);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (!frame.painted) return false;
  // The X server drops what a hidden window is sent, and the first frame is
  // painted before the window shows: it is presented whole as it is shown.
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_HIDDEN) return true;
  if (!frame.damage) {
    SDL_UpdateWindowSurface(window_);
  } else if (!frame.damage->empty()) {
    std::vector<SDL_Rect> rects;
    for (const PixelRect& r : *frame.damage) {
      rects.push_back({r.left, r.top, r.right - r.left, r.bottom - r.top});
    }
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
  }
  return true;
}

void SdlView::setCursor(EngineCursor cursor) {
  if (cursor == cursor_) return;
  cursor_ = cursor;
  SDL_Cursor*& system = cursors_[cursor];
  if (!system) {
    system = SDL_CreateSystemCursor(cursor == ENGINE_CURSOR_CLICK ? SDL_SYSTEM_CURSOR_HAND
                                                                  : SDL_SYSTEM_CURSOR_ARROW);
  }
  SDL_SetCursor(system);
}

std::string SdlView::localeName() { return systemLocaleName(std::getenv); }

// The desktop's light or dark preference has no common source on X11.
EngineBrightness SdlView::brightness() { return ENGINE_BRIGHTNESS_LIGHT; }

void SdlView::setClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

bool SdlView::handleEvent(const SDL_Event& event) {
  if (event.type == wakeEventType()) {
    core_->onWake();
    return true;
  }
  switch (event.type) {
    case SDL_WINDOWEVENT:
      if (event.window.windowID != windowId_) return false;
      handleWindowEvent(event.window);
      // Closing stays the host's business.
      return event.window.event != SDL_WINDOWEVENT_CLOSE;
    case SDL_SYSWMEVENT:
      if (ServerKeyRuns::isKey(event)) {
        serverKeyRuns_.takeRun([this](const XEvent& key) {
          handleKey(serverKeys_.translate(key, *serverKeysWindow_));
        });
      } else if (serverKeysWindow_ && event.syswm.msg->subsystem == SDL_SYSWM_X11) {
        handleKey(serverKeys_.translate(event.syswm.msg->msg.x11.event, *serverKeysWindow_));
      }
      return false;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // SDL gives an unhandled key no default action either.
      handleKey(sdlKeys_.translate(event.key, SDL_GetKeyboardFocus() == window_));
      return true;
    case SDL_MOUSEMOTION:
      if (event.motion.windowID != windowId_) return false;
      core_->pointer(ENGINE_POINTER_MOVE, ENGINE_BUTTON_NONE, event.motion.x, event.motion.y, 0);
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.windowID != windowId_) return false;
      const EnginePointerButton button =
          event.button.button == SDL_BUTTON_LEFT    ? ENGINE_BUTTON_PRIMARY
          : event.button.button == SDL_BUTTON_RIGHT ? ENGINE_BUTTON_SECONDARY
                                                    : ENGINE_BUTTON_NONE;
      if (button != ENGINE_BUTTON_NONE) {
        core_->pointer(event.type == SDL_MOUSEBUTTONDOWN ? ENGINE_POINTER_DOWN : ENGINE_POINTER_UP,
                       button, event.button.x, event.button.y, 0);
      }
      return true;
    }
    case SDL_MOUSEWHEEL: {
      if (event.wheel.windowID != windowId_) return false;
      const double notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                             : event.wheel.preciseY;
      // Turning the wheel towards the user (negative) moves the content up.
      core_->pointer(ENGINE_POINTER_SCROLL, ENGINE_BUTTON_NONE, event.wheel.mouseX,
                     event.wheel.mouseY, -notches * wheelStepPixels);
      return true;
    }
    default:
      return false;
  }
}

void SdlView::handleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      core_->resize(event.data1, event.data2, core_->devicePixelRatio());
      break;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: {
      int width = 0, height = 0;
      SDL_GetWindowSizeInPixels(window_, &width, &height);
      core_->resize(width, height, devicePixelRatio());
      break;
    }
    case SDL_WINDOWEVENT_EXPOSED:
      // The surface still holds the last frame.
      SDL_UpdateWindowSurface(window_);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      serverKeys_.focusChanged(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
      core_->focus(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
      break;
    case SDL_WINDOWEVENT_LEAVE:
      core_->pointer(ENGINE_POINTER_LEAVE, ENGINE_BUTTON_NONE, 0, 0, 0);
      break;
    default:
      break;
  }
}

// SDL asks while it pumps the window's events on the loop's thread, and also
// on any thread that wakes the loop.
int SdlView::admitEvent(void* view, SDL_Event* event) {
  SdlView& self = *static_cast<SdlView*>(view);
  if (SDL_ThreadID() != self.pumpThread_) return 1;
  return self.serverKeyRuns_.admit(*event) ? 1 : 0;
}

void SdlView::handleKey(const std::optional<KeyEvent>& key) {
  if (key) core_->key(key->kind, key->usage, key->timeMs);
}

}  // namespace engine
