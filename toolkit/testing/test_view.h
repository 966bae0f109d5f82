#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/binding/engine_binding.h"
#include "toolkit/cells/cell.h"
#include "toolkit/testing/recording_canvas.h"

namespace ui::testing {

// A headless engine for tests: the real binding and view, with a recording
// canvas, the test text measurer, a clock that moves only when told and
// frames and engine tasks that run only when a test pumps them. root is
// built inside a scope of its own with the given start-up values.
class TestView {
 public:
  // What a plugin answers a method call: ok and a JSON result, or not ok and
  // an error message.
  struct Reply {
    bool ok = true;
    std::string result = "null";
  };
  using MethodHandler = std::function<Reply(const std::string& channel, const std::string& method,
                                            const std::string& argumentsJson)>;

  explicit TestView(Widget root, Size size = {800, 600},
                    const std::vector<cells::Override>& startup = {});
  ~TestView();
  TestView(const TestView&) = delete;
  TestView& operator=(const TestView&) = delete;

  // Draws a frame if one was asked for; returns whether it did.
  bool pump();
  // Draws a frame whether asked for or not.
  void frame();
  // Draws a frame onto another engine's canvas (a real renderer's), for
  // benchmarks; canvas() and drawn() keep the frame before.
  void frameOnto(const EngineCanvasApi& api, EngineCanvas* canvas);
  bool frameRequested() const { return frameRequested_; }
  // What the screen shows after the last frame, whole.
  const RecordingCanvas& canvas() const { return canvas_; }
  // What the last frame gave the engine: the areas it changes and the
  // drawing it did there.
  const RecordingCanvas& drawn() const { return drawn_; }

  // A key event stamped with the test clock's time.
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
  // What ui::setClipboardText put on the clipboard while this view lived.
  const std::string& clipboardText() const { return clipboardText_; }

  // Plugin method calls are answered by handler, as an engine task.
  void onMethodCall(MethodHandler handler) { methods_ = std::move(handler); }
  // Runs the engine tasks posted so far (and those they post); returns how many ran.
  int runEngineTasks();

  View& view() { return *binding_.view(); }
  EngineBinding& binding() { return binding_; }
  cells::Scope& scope() { return view().scope(); }
  // The first element, in tree order, whose widget has this key.
  Element* findByKey(std::string_view key) const;

 private:
  EngineServices services_{};
  EngineModuleCallbacks callbacks_{};
  EngineBinding binding_;
  RecordingCanvas canvas_;
  RecordingCanvas drawn_;
  Size size_;
  TimePoint now_{};
  bool frameRequested_ = false;
  EngineCursor cursor_ = ENGINE_CURSOR_BASIC;
  EngineBrightness brightness_ = ENGINE_BRIGHTNESS_LIGHT;
  std::string clipboardText_;
  MethodHandler methods_;
  std::deque<std::function<void()>> tasks_;
};

}  // namespace ui::testing
