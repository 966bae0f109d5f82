#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/module_abi.h"
#include "toolkit/async/future.h"
#include "toolkit/binding/view_data.h"
#include "toolkit/cells/scope.h"
#include "toolkit/focus/focus_manager.h"
#include "toolkit/focus/key_event.h"
#include "toolkit/gestures/pointer_router.h"
#include "toolkit/painting/display_list.h"
#include "toolkit/painting/text_run.h"
#include "toolkit/widgets/element.h"

namespace ui {

using TimePoint = std::chrono::steady_clock::time_point;

// One tree of elements drawn into the engine's view: builds what changed,
// lays out and paints on each frame, and routes keys, pointer and focus.
// Frames are asked for only when something changed or animates, and repaint
// only where their drawings differ from the frame before.
class View {
 public:
  View(const EngineServices& services, cells::Scope& scope, Widget root);
  ~View();
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  // The engine's events.
  void frame(EngineCanvas* canvas, double width, double height, double devicePixelRatio);
  bool key(const KeyEvent& event);
  void pointer(const EnginePointerEvent& event);
  void setViewFocused(bool focused);
  // Also when only the engine's pixels were lost: the next frame repaints all.
  void setMetrics(double width, double height, double devicePixelRatio);
  void setBrightness(Brightness brightness);

  // Completes after the first frame painted onto the engine's canvas.
  Future<void> firstFramePainted() const { return firstFramePainted_.future(); }
  // What the last painted frame shows, whole; null before the first.
  const DisplayList* shownFrame() const { return shown_.get(); }

  // For elements.
  void scheduleBuild(Element& element);
  void forgetElement(Element& element);
  void requestFrame();
  EngineTextMetrics measureText(const TextRun& run) const;
  void setCursor(Cursor cursor);
  cells::Scope& scope() const { return scope_; }
  FocusManager& focusManager() { return focus_; }
  PointerRouter& pointerRouter() { return pointers_; }
  Element* rootElement() const { return root_.get(); }

  // Animations: tick(now) runs at the start of every frame until it returns false.
  TimePoint frameTime() const { return frameTime_; }
  int addTicker(std::function<bool(TimePoint)> tick);
  void removeTicker(int id);
  void setClock(std::function<TimePoint()> clock) { clock_ = std::move(clock); }

 private:
  Widget rootWidget() const;
  void buildDirty();
  void updateMetrics(double width, double height, double devicePixelRatio);
  void paint(EngineCanvas* canvas);

  const EngineServices& services_;
  cells::Scope& scope_;
  Widget userRoot_;
  ViewData data_;
  bool dataChanged_ = false;
  std::function<TimePoint()> clock_ = [] { return std::chrono::steady_clock::now(); };
  TimePoint frameTime_;
  bool frameRequested_ = false;
  bool inFrame_ = false;
  bool repaintAll_ = true;
  std::unique_ptr<DisplayList> shown_;
  Promise<void> firstFramePainted_;
  std::vector<Element*> dirty_;
  std::vector<std::pair<int, std::function<bool(TimePoint)>>> tickers_;
  int nextTicker_ = 0;
  FocusManager focus_;
  PointerRouter pointers_{*this};
  std::unique_ptr<Element> root_;  // last: goes before what its elements use
};

}  // namespace ui
