#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/module_abi.h"
#include "engine/plugin_registrar.h"

namespace engine {

// What the engine core asks of the system it runs on: its loop, its window
// and what it says about the user. One implementation per system; every
// call but wake comes on the UI thread.
class ViewPlatform {
 public:
  using Clock = std::chrono::steady_clock;
  // Paints the module's frame on canvas; width and height in logical pixels.
  using PaintFrame = std::function<void(EngineCanvas* canvas, double width, double height)>;

  virtual ~ViewPlatform() = default;

  // Any thread: the loop calls EngineCore::onWake soon.
  virtual void wake() = 0;
  // The loop calls EngineCore::onWake after delay; replaces an earlier arming.
  virtual void armTimer(Clock::duration delay) = 0;
  virtual void disarmTimer() = 0;
  // Paints a frame through paint at the view's current size and presents
  // what it changed. Returns false when the module painted nothing: the
  // view then keeps showing what it did.
  virtual bool drawFrame(double devicePixelRatio, const PaintFrame& paint) = 0;
  virtual void setCursor(EngineCursor cursor) = 0;
  // The user's locale as a language tag ("en-US"), or "" when there is none.
  virtual std::string localeName() = 0;
  virtual EngineBrightness brightness() = 0;
  virtual void setClipboardText(const std::string& text) = 0;
  virtual EngineWindow topLevelWindow() = 0;
};

}  // namespace engine
