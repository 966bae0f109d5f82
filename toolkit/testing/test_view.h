#pragma once

#include <chrono>
#include <string_view>

#include "toolkit/binding/engine_binding.h"
#include "toolkit/testing/recording_canvas.h"

namespace ui::testing {

// A headless engine for tests: the real binding and view, with a recording
// canvas, the test text measurer, a clock that moves only when told and
// frames that run only when a test pumps them.
class TestView {
 public:
  explicit TestView(Widget root, Size size = {800, 600});
  ~TestView();
  TestView(const TestView&) = delete;
  TestView& operator=(const TestView&) = delete;

  // Draws a frame if one was asked for; returns whether it did.
  bool pump();
  // Draws a frame whether asked for or not.
  void frame();
  bool frameRequested() const { return frameRequested_; }
  // What the last frame drew.
  const RecordingCanvas& canvas() const { return canvas_; }

  bool key(KeyKind kind, uint32_t usage);
  void pointer(EnginePointerKind kind, Offset at, EnginePointerButton button = ENGINE_BUTTON_NONE,
               double scrollDy = 0);
  // Move there, press and release the primary button.
  void tap(Offset at);
  void setViewFocused(bool focused);
  void resize(Size size);
  void setBrightness(EngineBrightness brightness);
  void advance(std::chrono::milliseconds by) { now_ += by; }
  EngineCursor cursor() const { return cursor_; }

  View& view() { return *binding_.view(); }
  // The first element, in tree order, whose widget has this key.
  Element* findByKey(std::string_view key) const;

 private:
  EngineServices services_{};
  EngineModuleCallbacks callbacks_{};
  EngineBinding binding_;
  RecordingCanvas canvas_;
  Size size_;
  TimePoint now_{};
  bool frameRequested_ = false;
  EngineCursor cursor_ = ENGINE_CURSOR_BASIC;
  EngineBrightness brightness_ = ENGINE_BRIGHTNESS_LIGHT;
};

}  // namespace ui::testing
