/*
 * Connects the engine's C callbacks to a View and gives the toolkit the engine's services.
 * installEngineBinding comes first: it creates the binding, fills in the callbacks and installs
 * the task poster and clipboard writer. run() then creates the view, and from there frames, keys,
 * pointer events and changes of focus, size or brightness are forwarded to it. Plugin calls go the
 * other way and come back through a promise. Tasks and promises cross the C boundary as heap
 * copies that the receiving callback frees.
 */
#include "toolkit/binding/engine_binding.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "toolkit/async/ui_thread.h"
#include "toolkit/async/unhandled_error.h"
#include "toolkit/binding/clipboard.h"

namespace ui {

namespace {

// Never destroyed: the module has no shutdown step, and destroying its state
// while the process exits would join the settings writer, which Windows has
// already stopped by then, so the process would never end.
EngineBinding* installed = nullptr;

// The engine cannot take an exception: report it and go on with the next event.
template <class F>
void guarded(F&& work) {
  try {
    work();
  } catch (const std::exception& error) {
    reportUnhandledError(error.what());
  } catch (...) {
    reportUnhandledError("unknown error");
  }
}

// Any value other than dark counts as light.
Brightness brightnessOf(EngineBrightness brightness) {
  return brightness == ENGINE_BRIGHTNESS_DARK ? Brightness::dark : Brightness::light;
}

}  // namespace

EngineBinding::EngineBinding(const EngineServices& services) : services_(services) {}

void EngineBinding::connect(EngineModuleCallbacks& callbacks) {
  // The engine hands this pointer back with each callback and self() casts it, so the binding must
  // stay at this address while the callbacks are in use.
  callbacks.module = this;
  callbacks.frame = &onFrame;
  callbacks.key = &onKey;
  callbacks.pointer = &onPointer;
  callbacks.focus = &onFocus;
  callbacks.metrics = &onMetrics;
  callbacks.brightness = &onBrightness;
}

void EngineBinding::run(std::unique_ptr<cells::Scope> scope, Widget root) {
  // The old view unmounts its widgets while the scope they were built in still exists; replacing
  // the scope first would leave them with a dead one.
  view_.reset();
  scope_ = std::move(scope);
  view_ = std::make_unique<View>(services_, *scope_, std::move(root));
  // Focus may have changed before there was a view, so the new one starts from the last state the
  // engine told.
  view_->setViewFocused(focused_);
}

Future<std::string> EngineBinding::invokeMethod(const std::string& channel,
                                                const std::string& method,
                                                const std::string& argumentsJson) {
  Promise<std::string> promise;
  if (!services_.invoke_method) {
    // The failure goes through the future, so callers handle it in the same place as a plugin's
    // error.
    promise.fail("this engine calls no plugins");
    return promise.future();
  }
  // The engine always replies exactly once, later: the reply frees this copy.
  auto* pending = new Promise<std::string>(promise);
  services_.invoke_method(
      services_.engine, channel.c_str(), method.c_str(), argumentsJson.c_str(),
      [](void* context, int ok, const char* result) {
        // Takes over the heap copy, so it is freed on success and failure alike.
        std::unique_ptr<Promise<std::string>> owned(static_cast<Promise<std::string>*>(context));
        if (ok) {
          // A null result on success becomes the JSON text null, while a null error becomes an
          // empty message.
          owned->complete(result ? result : "null");
        } else {
          owned->fail(result ? result : "");
        }
      },
      pending);
  return promise.future();
}

std::string EngineBinding::systemLocale() const {
  if (!services_.system_locale) return {};
  char buffer[128] = {};
  size_t length = services_.system_locale(services_.engine, buffer, sizeof buffer);
  // Caps the reported length to what the buffer can hold beside its final zero: a reported 200
  // gives 127 characters.
  return std::string(buffer, std::min(length, sizeof buffer - 1));
}

void EngineBinding::onFrame(void* module, EngineCanvas* canvas, double width, double height,
                            double devicePixelRatio) {
  EngineBinding& binding = self(module);
  // The engine may call before run() has made a view; there is nothing to draw then.
  if (!binding.view_) return;
  guarded([&] { binding.view_->frame(canvas, width, height, devicePixelRatio); });
}

int EngineBinding::onKey(void* module, EngineKeyKind kind, uint32_t usage, double timeMs) {
  EngineBinding& binding = self(module);
  if (!binding.view_) return 0;
  KeyKind keyKind = kind == ENGINE_KEY_DOWN ? KeyKind::down
                    : kind == ENGINE_KEY_UP ? KeyKind::up
                                            : KeyKind::repeat;
  // Stays 0 if the view throws, so the engine is told that the key was not handled.
  int handled = 0;
  guarded([&] { handled = binding.view_->key({keyKind, usage, timeMs}) ? 1 : 0; });
  return handled;
}

void EngineBinding::onPointer(void* module, const EnginePointerEvent* event) {
  EngineBinding& binding = self(module);
  if (binding.view_ && event) guarded([&] { binding.view_->pointer(*event); });
}

void EngineBinding::onFocus(void* module, int focused) {
  EngineBinding& binding = self(module);
  // Kept even without a view, for run() to pass on.
  binding.focused_ = focused != 0;
  if (binding.view_) guarded([&] { binding.view_->setViewFocused(focused != 0); });
}

void EngineBinding::onMetrics(void* module, double width, double height, double devicePixelRatio) {
  EngineBinding& binding = self(module);
  if (binding.view_) {
    guarded([&] { binding.view_->setMetrics(width, height, devicePixelRatio); });
  }
}

void EngineBinding::onBrightness(void* module, EngineBrightness brightness) {
  EngineBinding& binding = self(module);
  if (binding.view_) {
    guarded([&] { binding.view_->setBrightness(brightnessOf(brightness)); });
  }
}

EngineBinding& installEngineBinding(const EngineServices& services,
                                    EngineModuleCallbacks& callbacks) {
  // The new binding is made and put in place before the old one is destroyed, so engineBinding()
  // already gives the new one while the old view unmounts.
  delete std::exchange(installed, new EngineBinding(services));
  installed->connect(callbacks);
  // Both lambdas keep a reference to services, as the binding does, so the engine's struct must
  // outlive them all.
  setUiTaskPoster([&services](std::chrono::milliseconds delay, UiTask task) {
    auto* owned = new UiTask(std::move(task));
    // A negative delay is sent as 0, since the unsigned conversion would turn -1 into a wait of
    // about 49 days.
    services.post_task(
        services.engine, static_cast<uint32_t>(std::max<int64_t>(0, delay.count())),
        [](void* context) {
          // Owns the task while it runs, so it is freed even when it throws; guarded() keeps the
          // exception from the engine.
          std::unique_ptr<UiTask> run(static_cast<UiTask*>(context));
          guarded(*run);
        },
        owned);
  });
  setClipboardWriter([&services](std::string_view text) {
    // The engine takes a zero-terminated text.
    services.set_clipboard_text(services.engine, std::string(text).c_str());
  });
  return *installed;
}

EngineBinding& engineBinding() {
  if (!installed) throw std::logic_error("the engine binding is not installed");
  return *installed;
}

Future<std::string> invokeMethod(const std::string& channel, const std::string& method,
                                 const std::string& argumentsJson) {
  if (!installed) {
    // Gives a future that has already failed, where engineBinding() would throw.
    Promise<std::string> promise;
    promise.fail("the engine binding is not installed");
    return promise.future();
  }
  return installed->invokeMethod(channel, method, argumentsJson);
}

}  // namespace ui
