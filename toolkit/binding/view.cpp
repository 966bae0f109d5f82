/*
 * Turns engine frames and events into updates of one element tree and draws the result. A frame
 * runs in a fixed order: metrics, tickers, builds, layout, then paint, so that each step sees the
 * changes of the one before. Changes between frames only mark elements or view data and ask for a
 * frame. Painting records a display list and compares it with the last one shown, so that only the
 * differing areas are redrawn unless a full repaint is due.
 */
#include "toolkit/binding/view.h"

#include <algorithm>

#include "toolkit/painting/frame_damage.h"
#include "toolkit/widgets/inherited.h"

namespace ui {

const ViewData& ViewData::of(BuildContext& context) { return context.dependOn<ViewData>(); }

View::View(const EngineServices& services, cells::Scope& scope, Widget root)
    : services_(services), scope_(scope), userRoot_(std::move(root)) {
  data_.platformBrightness =
      services_.platform_brightness &&
              services_.platform_brightness(services_.engine) == ENGINE_BRIGHTNESS_DARK
          ? Brightness::dark
          : Brightness::light;
  // The tree is mounted by the first frame, so nothing would appear without asking for one.
  requestFrame();
}

View::~View() {
  // Unmounts while the view's members still exist, because elements may call back into the view to
  // drop tickers or pending builds.
  if (root_) root_->unmount();
}

Widget View::rootWidget() const { return Inherited<ViewData>(data_, userRoot_); }

void View::frame(EngineCanvas* canvas, double width, double height, double devicePixelRatio) {
  frameRequested_ = false;
  // Holds back requests while this frame can still take up the change; the end of the frame asks
  // again if work is left.
  inFrame_ = true;
  // A build that throws ends the frame early; later changes must still ask for frames.
  struct FrameEnd {
    bool& inFrame;
    ~FrameEnd() { inFrame = false; }
  } frameEnd{inFrame_};
  // Read once, so all animations in a frame share the same time.
  frameTime_ = clock_();
  updateMetrics(width, height, devicePixelRatio);
  if (!root_) {
    root_ = rootWidget().node().createElement();
    root_->mount(nullptr, *this, rootWidget());
    // The root was just mounted with the current data, so it needs no update on top.
    dataChanged_ = false;
  }
  // Works on a copy, because a tick may add or remove tickers; one added now first runs in the
  // next frame.
  std::vector<std::pair<int, std::function<bool(TimePoint)>>> running = tickers_;
  for (auto& [id, tick] : running) {
    if (!tick(frameTime_)) removeTicker(id);
  }
  buildDirty();
  root_->layout(Constraints::tight(data_.size));
  // Cleared before painting, so a change made while painting can ask for another frame.
  inFrame_ = false;
  if (canvas) paint(canvas);
  // Layout may have marked elements to build (a scroll area telling its watch).
  if (!tickers_.empty() || !dirty_.empty()) requestFrame();
}

void View::paint(EngineCanvas* canvas) {
  auto next = std::make_unique<DisplayList>(
      [this](const EngineTextSpec& spec) {
        EngineTextMetrics metrics{};
        services_.measure_text(services_.engine, &spec, &metrics);
        return metrics;
      },
      data_.size, data_.devicePixelRatio);
  if (shown_) next->reserveLike(*shown_);
  Canvas recorder(*next, shown_ && !repaintAll_ ? shown_.get() : nullptr);
  root_->paintRecorded(recorder);
  const EngineCanvasApi& api = *services_.canvas;
  // The lists can be compared only if there is an earlier one and no full repaint is due. When
  // nothing differs, the engine gets an empty list of areas and nothing is replayed.
  if (shown_ && !repaintAll_) {
    const std::vector<Rect> damage = frameDamage(*shown_, *next);
    std::vector<EngineRect> areas;
    for (Rect r : damage) areas.push_back({r.x, r.y, r.width, r.height});
    api.damage(canvas, areas.data(), static_cast<int>(areas.size()));
    if (!damage.empty()) next->replay(api, canvas, damage);
  } else {
    next->replay(api, canvas);
  }
  repaintAll_ = false;
  // Noted before shown_ is replaced, so that the promise is completed by the first paint alone;
  // completing it twice would throw.
  const bool first = !shown_;
  shown_ = std::move(next);
  if (first) firstFramePainted_.complete();
}

void View::buildDirty() {
  while (true) {
    if (dataChanged_) {
      dataChanged_ = false;
      root_->update(rootWidget());
    }
    if (!dirty_.empty()) {
      // Parents go first, since rebuilding one may also update or remove its marked descendants:
      // of depths 5, 2 and 3, the element at 2 is built first.
      auto shallowest = std::min_element(dirty_.begin(), dirty_.end(),
                                         [](auto* a, auto* b) { return a->depth() < b->depth(); });
      Element* element = *shallowest;
      // Taken out before the rebuild, so the element can be marked again during it.
      dirty_.erase(shallowest);
      element->rebuildIfNeeded();
    } else if (focus_.hasPendingAutofocus()) {
      // Waits until no builds are left, then loops again, because moving the focus may mark more
      // elements.
      focus_.applyAutofocus();
    } else {
      return;
    }
  }
}

bool View::key(const KeyEvent& event) { return focus_.dispatchKey(event); }

void View::pointer(const EnginePointerEvent& event) { pointers_.handle(event, root_.get()); }

void View::setViewFocused(bool focused) { focus_.setViewFocused(focused); }

void View::setMetrics(double width, double height, double devicePixelRatio) {
  // Repaints everything even if the numbers are unchanged, a case in which updateMetrics returns
  // early.
  repaintAll_ = true;
  requestFrame();
  updateMetrics(width, height, devicePixelRatio);
}

void View::updateMetrics(double width, double height, double devicePixelRatio) {
  ViewData next = data_;
  next.size = {width, height};
  next.devicePixelRatio = devicePixelRatio;
  // Each frame passes its metrics through here; without this return each would rebuild the root
  // and repaint in full.
  if (next == data_) return;
  data_ = next;
  dataChanged_ = true;
  repaintAll_ = true;
  requestFrame();
}

void View::setBrightness(Brightness brightness) {
  if (data_.platformBrightness == brightness) return;
  data_.platformBrightness = brightness;
  dataChanged_ = true;
  repaintAll_ = true;
  requestFrame();
}

void View::scheduleBuild(Element& element) {
  dirty_.push_back(&element);
  requestFrame();
}

// The list holds plain pointers, so an element must be taken out before it is destroyed.
void View::forgetElement(Element& element) { std::erase(dirty_, &element); }

void View::requestFrame() {
  // Several changes before a frame lead to a single request.
  if (frameRequested_ || inFrame_) return;
  frameRequested_ = true;
  if (services_.request_frame) services_.request_frame(services_.engine);
}

EngineTextMetrics View::measureText(const TextRun& run) const {
  EngineTextSpec spec = run.spec();
  EngineTextMetrics metrics{};
  services_.measure_text(services_.engine, &spec, &metrics);
  return metrics;
}

void View::setCursor(Cursor cursor) {
  if (services_.set_cursor) {
    services_.set_cursor(services_.engine,
                         cursor == Cursor::click ? ENGINE_CURSOR_CLICK : ENGINE_CURSOR_BASIC);
  }
}

int View::addTicker(std::function<bool(TimePoint)> tick) {
  // The id is what removeTicker takes; removing one that is already gone does nothing.
  tickers_.emplace_back(++nextTicker_, std::move(tick));
  requestFrame();
  return nextTicker_;
}

void View::removeTicker(int id) {
  std::erase_if(tickers_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace ui
