/*
 * Drives the module from one loop: postTask and requestFrame record work and wake the platform,
 * which then calls onWake on the UI thread. There, due tasks run first, a requested frame is
 * rendered if its time has come, and the timer is armed for whatever is due next. The module calls
 * in through the services table and is called back through the functions in module_, which
 * runModule has to obtain before input or frames can reach it. The flag wakePending_ merges many
 * requests into one wake-up.
 */
#include "engine_core.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <utility>

namespace engine {

namespace {

// The shortest time between the starts of two paced frames, which allows about 62 frames a second.
constexpr auto frameInterval = std::chrono::milliseconds(16);

}  // namespace

// What the module's services reach the engine through. It outlives the
// engine, because a worker thread of the module may still post a task while
// the process shuts down; such tasks are dropped.
struct ServiceHandle {
  // Guards engine, which worker threads read in post_task and the destructor clears.
  std::mutex mutex;
  EngineCore* engine;
};

namespace {

// Takes no lock and does not check for null, so it is for services called on the UI thread while
// the engine lives. The post_task service takes the mutex instead.
EngineCore* self(void* handle) { return static_cast<ServiceHandle*>(handle)->engine; }

}  // namespace

EngineCore::EngineCore(ViewPlatform& platform, Renderer& renderer, double devicePixelRatio, Now now)
    : serviceHandle_(new ServiceHandle{{}, this}),
      platform_(platform),
      renderer_(renderer),
      now_(now),
      channels_([this](std::function<void()> task) { postTask(0, std::move(task)); }),
      devicePixelRatio_(devicePixelRatio) {
  services_.abi_version = ENGINE_MODULE_ABI_VERSION;
  services_.engine = serviceHandle_;
  services_.canvas = &renderer_.canvasApi();
  services_.request_frame = [](void* engine) { self(engine)->requestFrame(); };
  services_.post_task = [](void* handle, uint32_t delayMs, void (*task)(void*), void* context) {
    auto* service = static_cast<ServiceHandle*>(handle);
    // Held until the task is queued, so the engine cannot be destroyed between the check and the
    // post.
    std::lock_guard lock(service->mutex);
    if (service->engine) service->engine->postTask(delayMs, [task, context] { task(context); });
  };
  services_.invoke_method = [](void* engine, const char* channel, const char* method,
                               const char* arguments, EngineMethodReply reply, void* context) {
    self(engine)->channels_.invoke(channel, method, arguments ? arguments : "null", reply, context);
  };
  services_.measure_text = [](void* engine, const EngineTextSpec* spec,
                              EngineTextMetrics* metrics) {
    *metrics = self(engine)->renderer_.measureText(*spec);
  };
  services_.set_cursor = [](void* engine, EngineCursor cursor) {
    self(engine)->platform_.setCursor(cursor);
  };
  services_.system_locale = [](void* engine, char* buffer, size_t size) -> size_t {
    // The name is cut to fit and always terminated; the result is the length copied, not the full
    // length. With a buffer of 4 bytes, "en-US" becomes "en-" and 3 is returned. A size of 0
    // leaves no room even for the terminator, so nothing is written.
    if (size == 0) return 0;
    const std::string name = self(engine)->platform_.localeName();
    const size_t length = std::min(name.size(), size - 1);
    std::memcpy(buffer, name.data(), length);
    buffer[length] = '\0';
    return length;
  };
  services_.platform_brightness = [](void* engine) { return self(engine)->platform_.brightness(); };
  services_.set_clipboard_text = [](void* engine, const char* text) {
    self(engine)->platform_.setClipboardText(text ? text : "");
  };
}

EngineCore::~EngineCore() {
  // A post already under way finishes before the pointer is cleared, and later ones find null.
  std::lock_guard lock(serviceHandle_->mutex);
  serviceHandle_->engine = nullptr;
  // The module is not unloaded: it has no shutdown step, and a worker of
  // its may still be finishing a file write while the process ends.
}

bool EngineCore::runModule(EngineModuleEntry entry, const EngineProject& project) {
  std::vector<const char*> arguments(project.entry_arguments,
                                     project.entry_arguments + project.entry_argument_count);
  // The list ends in null as argv does, and the count leaves that entry out: two arguments make
  // three entries and a count of 2.
  arguments.push_back(nullptr);
  const int status =
      entry(&services_, &module_, static_cast<int>(arguments.size() - 1), arguments.data());
  if (status != 0) {
    std::fprintf(stderr, "The module's entry point failed with %d\n", status);
    return false;
  }
  return true;
}

void EngineCore::postTask(uint32_t delayMs, std::function<void()> task) {
  // The task is queued before the flag is tested, while onWake clears the flag before it takes
  // tasks. A task therefore either is seen by the running pass or causes a new wake-up.
  tasks_.post(now_() + std::chrono::milliseconds(delayMs), std::move(task));
  // The UI thread arms the timer for a later task when it wakes.
  if (!wakePending_.exchange(true)) platform_.wake();
}

void EngineCore::requestFrame() {
  frameRequested_ = true;
  // True only when the request comes from inside the module's key callback; one made later by a
  // posted task counts as an ordinary frame.
  if (handlingKey_) frameForKey_ = true;
  if (!wakePending_.exchange(true)) platform_.wake();
}

void EngineCore::setNextFrameCallback(void (*callback)(void*), void* data) {
  nextFrameCallback_ = callback;
  nextFrameData_ = data;
}

void EngineCore::reloadFonts() {
  renderer_.reloadFonts();
  // The text on the screen was drawn with the old fonts: all of it goes again.
  if (module_.metrics && viewSize_) {
    module_.metrics(module_.module, viewSize_->first, viewSize_->second, devicePixelRatio_);
  }
  requestFrame();
}

EnginePluginRegistrar* EngineCore::registrar(const std::string& pluginName) {
  // The map keeps one registrar per name, so asking again returns the same pointer, valid until
  // the engine is destroyed.
  auto& registrar = registrars_[pluginName];
  if (!registrar) {
    registrar.reset(
        new EnginePluginRegistrar{&channels_, platform_.topLevelWindow(), &topLevelHandlers_});
  }
  return registrar.get();
}

void EngineCore::onWake() {
  wakePending_ = false;
  // Tasks run before the frame check, so a frame requested by a task can be painted in this same
  // pass.
  for (auto& task : tasks_.takeDue(now_())) task();
  if (frameRequested_ && now_() >= frameDue()) render();
  armTimerForNextDue();
}

EngineCore::Clock::time_point EngineCore::frameDue() const {
  // With lastFrame_ at 100 ms and lastKeyFrame_ at 60 ms, an ordinary frame is due at 116 ms but a
  // key's frame at 76 ms.
  return (frameForKey_ ? lastKeyFrame_ : lastFrame_) + frameInterval;
}

void EngineCore::armTimerForNextDue() {
  std::optional<Clock::time_point> next = tasks_.nextDue();
  if (frameRequested_) {
    next = next ? std::min(*next, frameDue()) : frameDue();
  }
  if (next) {
    // A time already past becomes a zero delay: due at 10 ms and seen at 15 ms, it fires at once
    // instead of passing a negative duration.
    platform_.armTimer(std::max(Clock::duration::zero(), *next - now_()));
  } else {
    platform_.disarmTimer();
  }
}

void EngineCore::render() {
  // Both flags are cleared before the module draws, so a request it makes while drawing stands for
  // the next frame.
  frameRequested_ = false;
  const bool forKey = std::exchange(frameForKey_, false);
  // Taken before drawing, so drawing time counts towards the interval: a frame that starts at 100
  // ms and takes 10 leaves 6 ms to wait.
  const Clock::time_point started = now_();
  const bool presented =
      platform_.drawFrame(devicePixelRatio_, [this](EngineCanvas* canvas, double w, double h) {
        viewSize_.emplace(w, h);
        if (module_.frame) module_.frame(module_.module, canvas, w, h, devicePixelRatio_);
      });
  renderer_.endFrame();
  // A frame that showed nothing, such as one before the module has a view,
  // holds back no frame after it.
  if (!presented) return;
  lastFrame_ = started;
  if (forKey) lastKeyFrame_ = started;
  // The callback is cleared before it is called, so it may register a new one for the following
  // frame.
  if (auto callback = std::exchange(nextFrameCallback_, nullptr)) callback(nextFrameData_);
}

bool EngineCore::key(EngineKeyKind kind, uint32_t usage, double timeMs) {
  handlingKey_ = true;
  const bool handled = module_.key && module_.key(module_.module, kind, usage, timeMs) != 0;
  handlingKey_ = false;
  return handled;
}

void EngineCore::pointer(EnginePointerKind kind, EnginePointerButton button, double x, double y,
                         double scrollDy) {
  if (!module_.pointer) return;
  // The position is divided by the ratio, so 300 at 1.5 becomes 200; scrollDy is already logical
  // and passes unchanged.
  const EnginePointerEvent event{kind, button, x / devicePixelRatio_, y / devicePixelRatio_,
                                 scrollDy};
  module_.pointer(module_.module, &event);
}

void EngineCore::focus(bool focused) {
  if (module_.focus) module_.focus(module_.module, focused ? 1 : 0);
}

void EngineCore::resize(int pixelWidth, int pixelHeight, double devicePixelRatio) {
  // Stored first, because the logical size below must be computed with the new ratio.
  devicePixelRatio_ = devicePixelRatio;
  if (module_.metrics) {
    module_.metrics(module_.module, pixelWidth / devicePixelRatio_, pixelHeight / devicePixelRatio_,
                    devicePixelRatio_);
  }
  requestFrame();
}

void EngineCore::brightnessChanged(EngineBrightness brightness) {
  if (module_.brightness) module_.brightness(module_.module, brightness);
}

}  // namespace engine
