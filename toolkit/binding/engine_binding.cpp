#include "toolkit/binding/engine_binding.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>

namespace ui {

namespace {

std::unique_ptr<EngineBinding> installed;

// The engine cannot take an exception: report it and go on with the next event.
template <class F>
void guarded(F&& work) {
  try {
    work();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "unhandled error: %s\n", error.what());
  } catch (...) {
    std::fprintf(stderr, "unhandled error\n");
  }
}

Brightness brightnessOf(EngineBrightness brightness) {
  return brightness == ENGINE_BRIGHTNESS_DARK ? Brightness::dark : Brightness::light;
}

}  // namespace

EngineBinding::EngineBinding(const EngineServices& services) : services_(services) {}

void EngineBinding::connect(EngineModuleCallbacks& callbacks) {
  callbacks.module = this;
  callbacks.frame = &onFrame;
  callbacks.key = &onKey;
  callbacks.pointer = &onPointer;
  callbacks.focus = &onFocus;
  callbacks.metrics = &onMetrics;
  callbacks.brightness = &onBrightness;
}

void EngineBinding::run(Widget root) {
  view_.reset();
  view_ = std::make_unique<View>(services_, std::move(root));
  view_->setViewFocused(focused_);
}

std::string EngineBinding::systemLocale() const {
  if (!services_.system_locale) return {};
  char buffer[128] = {};
  size_t length = services_.system_locale(services_.engine, buffer, sizeof buffer);
  return std::string(buffer, std::min(length, sizeof buffer - 1));
}

void EngineBinding::onFrame(void* module, EngineCanvas* canvas, double width, double height,
                            double devicePixelRatio) {
  EngineBinding& binding = self(module);
  if (!binding.view_) return;
  guarded([&] { binding.view_->frame(canvas, width, height, devicePixelRatio); });
}

int EngineBinding::onKey(void* module, EngineKeyKind kind, uint32_t usage) {
  EngineBinding& binding = self(module);
  if (!binding.view_) return 0;
  KeyKind keyKind = kind == ENGINE_KEY_DOWN ? KeyKind::down
                    : kind == ENGINE_KEY_UP ? KeyKind::up
                                            : KeyKind::repeat;
  int handled = 0;
  guarded([&] { handled = binding.view_->key({keyKind, usage}) ? 1 : 0; });
  return handled;
}

void EngineBinding::onPointer(void* module, const EnginePointerEvent* event) {
  EngineBinding& binding = self(module);
  if (binding.view_ && event) guarded([&] { binding.view_->pointer(*event); });
}

void EngineBinding::onFocus(void* module, int focused) {
  EngineBinding& binding = self(module);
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
  installed = std::make_unique<EngineBinding>(services);
  installed->connect(callbacks);
  return *installed;
}

EngineBinding& engineBinding() {
  if (!installed) throw std::logic_error("the engine binding is not installed");
  return *installed;
}

}  // namespace ui
