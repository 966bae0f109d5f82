/*
 * Runs the module in an SDL window. Engine::start loads it as a shared library and calls its entry
 * point with the services table and the module_ callbacks to fill in. After that the host passes
 * SDL events to handleEvent, which turns input and window changes into calls on those callbacks.
 * Tasks and frame requests travel through the same queue as a registered wake event, so they run
 * in onWake, on the thread that handles events. There render wraps the window's surface in a Cairo
 * context, lets the module paint on it and shows the result.
 */
#include "engine_linux.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "canvas_linux.h"
#include "executable_folder_linux.h"
#include "key_events_linux.h"
#include "system_locale_linux.h"

namespace engine {

namespace {

using Clock = TaskQueue::Clock;

// The shortest time between two frames, about 62 a second. Requests that come sooner are put off
// by onWake, not dropped.
constexpr auto frameInterval = std::chrono::milliseconds(16);
// One wheel notch scrolls this far.
constexpr double wheelStepPixels = 48;

Uint32 wakeEventType() {
  // SDL hands out a new number on each registration, so the static registers once and keeps the
  // same type for sender and receiver. Its initialisation is thread-safe, which matters because
  // the timer thread calls this too.
  static const Uint32 type = SDL_RegisterEvents(1);
  return type;
}

// Runs on SDL's timer thread: only puts a wake-up into the event queue.
Uint32 pushWake(Uint32, void*) {
  SDL_Event event{};
  event.type = wakeEventType();
  // SDL's event queue may be filled from any thread, so this is how the timer thread reaches the
  // event loop without touching the engine.
  SDL_PushEvent(&event);
  return 0;
}

// SDL's timers count whole milliseconds and may fire up to one early, while
// a task becomes due at its exact time: the extra millisecond keeps a wake-up
// from finding its task not yet due.
void wakeAfter(Clock::duration delay) {
  // Rounded up, never down: a delay of 3.2 ms becomes 4, and the timer is set to 5.
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(delay).count();
  SDL_AddTimer(static_cast<Uint32>(ms + 1), pushWake, nullptr);
}

}  // namespace

// What the module's services reach the engine through. It outlives the
// engine, because a worker thread of the module may still post a task while
// the process shuts down; such tasks are dropped.
struct ServiceHandle {
  // Guards engine between a worker that posts a task and the destructor that clears the pointer.
  std::mutex mutex;
  Engine* engine;
};

namespace {

// Reads the pointer without the lock or a null check, so it serves calls made on the UI thread
// while the engine exists.
Engine* self(void* handle) { return static_cast<ServiceHandle*>(handle)->engine; }

}  // namespace

unsigned int displayDpi(int displayIndex) {
  float dpi = 0;
  // A display whose DPI is unknown or not positive counts as 96, a ratio of 1.
  if (SDL_GetDisplayDPI(displayIndex, nullptr, &dpi, nullptr) != 0 || dpi <= 0) return 96;
  // Physical DPI from the monitor's reported size is noisy (92, 141 ...):
  // scale in quarter steps, never below 1:1.
  const double ratio = std::max(1.0, std::round(dpi / 96.0 * 4) / 4);
  // 141 DPI is 5.875 quarter steps, rounded to 6, so the ratio is 1.5 and the result 144. 92 DPI
  // rounds to a ratio of 1 and gives 96. Quarter steps of 96 are multiples of 24, so the cast
  // loses nothing.
  return static_cast<unsigned int>(ratio * 96);
}

// The window stays the host's: the engine keeps the pointer and never destroys it. The result of
// starting SDL's timers is remembered so that the destructor undoes only a start that succeeded.
Engine::Engine(SDL_Window* window, const std::filesystem::path& assets)
    : serviceHandle_(new ServiceHandle{{}, this}),
      window_(window),
      windowId_(SDL_GetWindowID(window)),
      timerStarted_(SDL_InitSubSystem(SDL_INIT_TIMER) == 0),
      fonts_(assets / "fonts"),
      channels_([this](std::function<void()> task) { postTask(0, std::move(task)); }) {
  updateDevicePixelRatio();
  services_.abi_version = ENGINE_MODULE_ABI_VERSION;
  // The module gets the handle, not the engine itself, so a late post_task still finds valid
  // memory after the engine is gone.
  services_.engine = serviceHandle_;
  services_.canvas = &cairoCanvasApi();
  services_.request_frame = [](void* engine) { self(engine)->requestFrame(); };
  services_.post_task = [](void* handle, uint32_t delayMs, void (*task)(void*), void* context) {
    auto* service = static_cast<ServiceHandle*>(handle);
    // Held across both the check and the post, which keeps the destructor from clearing the
    // pointer in between.
    std::lock_guard lock(service->mutex);
    if (service->engine) service->engine->postTask(delayMs, [task, context] { task(context); });
  };
  services_.invoke_method = [](void* engine, const char* channel, const char* method,
                               const char* arguments, EngineMethodReply reply, void* context) {
    // Missing arguments are passed on as the text "null", so the channel gets a string in either
    // case.
    self(engine)->channels_.invoke(channel, method, arguments ? arguments : "null", reply, context);
  };
  services_.measure_text = [](void* engine, const EngineTextSpec* spec,
                              EngineTextMetrics* metrics) {
    *metrics = self(engine)->text_.measure(*spec);
  };
  services_.set_cursor = [](void* engine, EngineCursor cursor) { self(engine)->setCursor(cursor); };
  services_.system_locale = [](void*, char* buffer, size_t size) -> size_t {
    // Without room for a terminator nothing is written. Otherwise the name is cut to size - 1
    // bytes and the copied length returned: "en_US" in a buffer of 3 gives "en" and 2.
    if (size == 0) return 0;
    const std::string name = systemLocaleName(std::getenv);
    const size_t length = std::min(name.size(), size - 1);
    std::memcpy(buffer, name.data(), length);
    buffer[length] = '\0';
    return length;
  };
  // The desktop's light or dark preference has no common source on X11.
  services_.platform_brightness = [](void*) { return ENGINE_BRIGHTNESS_LIGHT; };
}

Engine::~Engine() {
  {
    // The inner block releases the mutex before the SDL clean-up, so a worker that posts meanwhile
    // waits only for the pointer to be cleared.
    std::lock_guard lock(serviceHandle_->mutex);
    serviceHandle_->engine = nullptr;
  }
  // The module is not unloaded: it has no shutdown step, and a worker of
  // its may still be finishing a file write while the process ends.
  for (auto& [kind, cursor] : cursors_) SDL_FreeCursor(cursor);
  if (timerStarted_) SDL_QuitSubSystem(SDL_INIT_TIMER);
}

std::unique_ptr<Engine> Engine::start(const EngineProject& project, SDL_Window* window) {
  // Presenting through OpenGL would cost memory and time for nothing:
  // frames are painted in software anyway.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Both paths of the project are resolved by besideExecutable, with null treated as an empty
  // path.
  std::unique_ptr<Engine> engine(
      new Engine(window, besideExecutable(project.assets_path ? project.assets_path : "")));
  std::vector<const char*> arguments(project.entry_arguments,
                                     project.entry_arguments + project.entry_argument_count);
  if (!engine->runModule(besideExecutable(project.module_path ? project.module_path : ""),
                         std::move(arguments))) {
    // The unique_ptr destroys the engine here, while the window remains for the host to deal with.
    return nullptr;
  }
  return engine;
}

bool Engine::runModule(const std::filesystem::path& path, std::vector<const char*> arguments) {
  // RTLD_NOW resolves the module's functions at once, so a missing one is reported here instead of
  // ending the process at its first call. RTLD_LOCAL keeps the module's symbols from being used by
  // libraries loaded later.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    std::fprintf(stderr, "Cannot load the module %s: %s\n", path.c_str(), dlerror());
    return false;
  }
  auto entry = reinterpret_cast<EngineModuleEntry>(dlsym(module, ENGINE_MODULE_ENTRY_NAME));
  if (!entry) {
    std::fprintf(stderr, "The module %s has no entry point %s\n", path.c_str(),
                 ENGINE_MODULE_ENTRY_NAME);
    return false;
  }
  // As with argv, a null ends the list but is not counted.
  arguments.push_back(nullptr);
  const int status =
      entry(&services_, &module_, static_cast<int>(arguments.size() - 1), arguments.data());
  if (status != 0) {
    std::fprintf(stderr, "The module's entry point failed with %d\n", status);
    return false;
  }
  return true;
}

void Engine::postTask(uint32_t delayMs, std::function<void()> task) {
  const auto delay = std::chrono::milliseconds(delayMs);
  // Queued before the wake-up is sent, so that the pass it triggers can find the task.
  tasks_.post(Clock::now() + delay, std::move(task));
  if (delayMs == 0) {
    wake();
  } else {
    // A delayed task gets a timer of its own, which does not go through wakePending_; immediate
    // tasks share one wake-up.
    wakeAfter(delay);
  }
}

void Engine::wake() {
  // Until onWake clears the flag, further calls add no event, so a burst of requests does not fill
  // SDL's queue.
  if (!wakePending_.exchange(true)) pushWake(0, nullptr);
}

void Engine::requestFrame() {
  frameRequested_ = true;
  wake();
}

void Engine::setNextFrameCallback(void (*callback)(void*), void* data) {
  nextFrameCallback_ = callback;
  nextFrameData_ = data;
}

void Engine::reloadFonts() {
  // Reinitialising Fontconfig drops the fonts the program added to it, so the shipped ones are
  // added again before text_ looks fonts up anew.
  FcInitReinitialize();
  fonts_.addToFontconfig();
  text_.reloadFonts();
  requestFrame();
}

EnginePluginRegistrar* Engine::registrar(const std::string& pluginName) {
  // The first request for a name creates its registrar; later ones return the same pointer, which
  // the map owns.
  auto& registrar = registrars_[pluginName];
  if (!registrar) registrar.reset(new EnginePluginRegistrar{&channels_, window_});
  return registrar.get();
}

void Engine::onWake() {
  // Cleared before the tasks are taken: a task posted from now on sends a new event, even if this
  // pass has just missed it.
  wakePending_ = false;
  for (auto& task : tasks_.takeDue(Clock::now())) task();
  if (!frameRequested_) return;
  // Measured after the tasks have run, so their running time counts towards the interval.
  const auto sinceLastFrame = Clock::now() - lastFrame_;
  if (sinceLastFrame >= frameInterval) {
    render();
  } else if (!frameTimerArmed_) {
    // One timer is enough for a postponed frame. With the last frame 10 ms ago it waits the
    // remaining 6 ms, and the flag keeps other wake-ups in that time from starting more timers.
    frameTimerArmed_ = true;
    wakeAfter(frameInterval - sinceLastFrame);
  }
}

void Engine::render() {
  // Cleared before the module paints, so a frame it requests while painting, as an animation does,
  // is kept for the next pass.
  frameRequested_ = false;
  frameTimerArmed_ = false;
  lastFrame_ = Clock::now();
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  // Cairo's RGB24 format takes four bytes a pixel, so a surface of another depth cannot be
  // painted. Returning here leaves nextFrameCallback_ waiting for a later frame.
  if (!surface || surface->format->BytesPerPixel != 4) return;
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  // The window surface is 32-bit XRGB, which Cairo paints directly.
  cairo_surface_t* target = cairo_image_surface_create_for_data(
      static_cast<unsigned char*>(surface->pixels), CAIRO_FORMAT_RGB24, surface->w, surface->h,
      surface->pitch);
  cairo_t* cairo = cairo_create(target);
  // The whole surface is painted black first, so nothing of the previous frame shows where the
  // module draws nothing.
  cairo_set_source_rgb(cairo, 0, 0, 0);
  cairo_paint(cairo);
  // From here on the module draws in logical pixels: at a ratio of 1.5, its x of 200 lands on
  // pixel 300.
  cairo_scale(cairo, devicePixelRatio_, devicePixelRatio_);
  if (module_.frame) {
    EngineCanvas canvas{cairo, &text_, &glows_};
    module_.frame(module_.module, &canvas, surface->w / devicePixelRatio_,
                  surface->h / devicePixelRatio_, devicePixelRatio_);
  }
  // Cairo draws straight into SDL's pixels without a copy, so its context and surface must be
  // finished and flushed before the surface is unlocked and shown.
  cairo_destroy(cairo);
  cairo_surface_flush(target);
  cairo_surface_destroy(target);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  SDL_UpdateWindowSurface(window_);
  text_.endFrame();
  glows_.endFrame();
  // Emptied before the call, so each callback runs once and may set its own successor.
  if (auto callback = std::exchange(nextFrameCallback_, nullptr)) callback(nextFrameData_);
}

void Engine::updateDevicePixelRatio() {
  devicePixelRatio_ = displayDpi(SDL_GetWindowDisplayIndex(window_)) / 96.0;
}

bool Engine::handleEvent(const SDL_Event& event) {
  // Tested outside the switch because the type is assigned at run time and cannot be a case label.
  // The event belongs to no window, so no window ID is compared.
  if (event.type == wakeEventType()) {
    onWake();
    return true;
  }
  switch (event.type) {
    case SDL_WINDOWEVENT:
      // Returning false leaves events of other windows to the host; the mouse cases below do the
      // same.
      if (event.window.windowID != windowId_) return false;
      handleWindowEvent(event.window);
      // Closing stays the host's business.
      return event.window.event != SDL_WINDOWEVENT_CLOSE;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      handleKey(event.key);
      return true;
    case SDL_MOUSEMOTION:
      if (event.motion.windowID != windowId_) return false;
      sendPointer(ENGINE_POINTER_MOVE, ENGINE_BUTTON_NONE, event.motion.x, event.motion.y, 0);
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.windowID != windowId_) return false;
      const EnginePointerButton button =
          event.button.button == SDL_BUTTON_LEFT    ? ENGINE_BUTTON_PRIMARY
          : event.button.button == SDL_BUTTON_RIGHT ? ENGINE_BUTTON_SECONDARY
                                                    : ENGINE_BUTTON_NONE;
      // Other buttons are taken from the host but not passed to the module.
      if (button != ENGINE_BUTTON_NONE) {
        sendPointer(event.type == SDL_MOUSEBUTTONDOWN ? ENGINE_POINTER_DOWN : ENGINE_POINTER_UP,
                    button, event.button.x, event.button.y, 0);
      }
      return true;
    }
    case SDL_MOUSEWHEEL: {
      if (event.wheel.windowID != windowId_) return false;
      // A flipped wheel reports the opposite sign, which is undone here. One notch towards the
      // user is then -1, and the module receives a scrollDy of 48.
      const double notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                             : event.wheel.preciseY;
      // Turning the wheel towards the user (negative) moves the content up.
      sendPointer(ENGINE_POINTER_SCROLL, ENGINE_BUTTON_NONE, event.wheel.mouseX, event.wheel.mouseY,
                  -notches * wheelStepPixels);
      return true;
    }
    default:
      return false;
  }
}

void Engine::handleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      if (module_.metrics) {
        module_.metrics(module_.module, event.data1 / devicePixelRatio_,
                        event.data2 / devicePixelRatio_, devicePixelRatio_);
      }
      requestFrame();
      break;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: {
      // The ratio comes first, since the size below is divided by it. The event tells of a new
      // display, not a size, so the size is read from the window.
      updateDevicePixelRatio();
      int width = 0, height = 0;
      SDL_GetWindowSizeInPixels(window_, &width, &height);
      if (module_.metrics) {
        module_.metrics(module_.module, width / devicePixelRatio_, height / devicePixelRatio_,
                        devicePixelRatio_);
      }
      requestFrame();
      break;
    }
    case SDL_WINDOWEVENT_EXPOSED:
      // The surface still holds the last frame.
      SDL_UpdateWindowSurface(window_);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      if (module_.focus) {
        module_.focus(module_.module, event.event == SDL_WINDOWEVENT_FOCUS_GAINED ? 1 : 0);
      }
      break;
    case SDL_WINDOWEVENT_LEAVE:
      // Leaving carries no position, so zeros fill the coordinates.
      sendPointer(ENGINE_POINTER_LEAVE, ENGINE_BUTTON_NONE, 0, 0, 0);
      break;
    default:
      break;
  }
}

void Engine::handleKey(const SDL_KeyboardEvent& event) {
  // An event for which the conversion yields nothing is not sent on. The conversion is also told
  // whether this window has the keyboard focus.
  const auto key = keyEventFromSdl(event, SDL_GetKeyboardFocus() == window_);
  if (key && module_.key) module_.key(module_.module, key->kind, key->usage);
}

void Engine::sendPointer(EnginePointerKind kind, EnginePointerButton button, double x, double y,
                         double scrollDy) {
  if (!module_.pointer) return;
  // Only the position is scaled; scrollDy already holds logical pixels.
  const EnginePointerEvent event{kind, button, x / devicePixelRatio_, y / devicePixelRatio_,
                                 scrollDy};
  module_.pointer(module_.module, &event);
}

void Engine::setCursor(EngineCursor cursor) {
  if (cursor == cursor_) return;
  cursor_ = cursor;
  // A reference into the map, so a cursor created below is stored there, reused the next time and
  // freed by the destructor.
  SDL_Cursor*& system = cursors_[cursor];
  if (!system) {
    system = SDL_CreateSystemCursor(cursor == ENGINE_CURSOR_CLICK ? SDL_SYSTEM_CURSOR_HAND
                                                                  : SDL_SYSTEM_CURSOR_ARROW);
  }
  SDL_SetCursor(system);
}

}  // namespace engine
