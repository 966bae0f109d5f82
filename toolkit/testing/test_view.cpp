/*
 * Plays the engine's part for a real binding. The constructor fills services_ with functions that
 * find the view through the engine pointer, and the other methods drive the toolkit through
 * callbacks_. A frame request only sets a flag, and posted tasks and method replies only join a
 * queue, so nothing happens until the test calls pump(), frame() or runEngineTasks().
 */
#include "toolkit/testing/test_view.h"

#include <cstring>

#include "toolkit/binding/clipboard.h"
#include "toolkit/testing/test_text_measurer.h"

namespace ui::testing {

namespace {

TestView& self(void* engine) { return *static_cast<TestView*>(engine); }

// Looks at an element before its children, depth first, so with duplicate keys the outermost or
// earliest one wins.
Element* findIn(Element* element, std::string_view key) {
  if (!element) return nullptr;
  if (element->widget().key() == key) return element;
  for (const auto& child : element->children()) {
    if (Element* found = findIn(child.get(), key)) return found;
  }
  return nullptr;
}

}  // namespace

// The service table must be complete before connect() and run(), which may already use it. It and
// the lambdas hold this, so the view has to stay at one address.
TestView::TestView(Widget root, Size size, const std::vector<cells::Override>& startup)
    : binding_(services_), size_(size) {
  services_.abi_version = ENGINE_MODULE_ABI_VERSION;
  services_.engine = this;
  services_.canvas = &RecordingCanvas::api();
  services_.request_frame = [](void* engine) { self(engine).frameRequested_ = true; };
  services_.measure_text = [](void*, const EngineTextSpec* spec, EngineTextMetrics* metrics) {
    measureTestText(*spec, *metrics);
  };
  services_.set_cursor = [](void* engine, EngineCursor cursor) { self(engine).cursor_ = cursor; };
  services_.system_locale = [](void*, char* buffer, size_t size) -> size_t {
    const char* name = "en-US";
    if (size == 0) return 0;
    // strncpy adds no zero when the name fills the space, hence the explicit one below. A buffer
    // of 4 gets "en-" and the result is 3.
    std::strncpy(buffer, name, size - 1);
    buffer[size - 1] = 0;
    return std::strlen(buffer);
  };
  services_.platform_brightness = [](void* engine) { return self(engine).brightness_; };
  // The delay is ignored: tasks run in the order they were posted.
  services_.post_task = [](void* engine, uint32_t, void (*task)(void*), void* context) {
    self(engine).tasks_.push_back([task, context] { task(context); });
  };
  services_.invoke_method = [](void* engine, const char* channel, const char* method,
                               const char* arguments, EngineMethodReply reply, void* context) {
    TestView& view = self(engine);
    Reply answer{false, std::string("no plugin listens on ") + channel};
    // The handler runs during the call itself; only its reply waits in the queue. The task owns a
    // copy of the answer, which keeps c_str() valid when it finally runs.
    if (view.methods_) answer = view.methods_(channel, method, arguments);
    view.tasks_.push_back(
        [answer, reply, context] { reply(context, answer.ok ? 1 : 0, answer.result.c_str()); });
  };
  binding_.connect(callbacks_);
  binding_.run(std::make_unique<cells::Scope>(startup), std::move(root));
  view().setClock([this] { return now_; });
  setClipboardWriter([this](std::string_view text) { clipboardText_ = text; });
}

// The writer captures this, so it must not stay installed after the view is gone.
TestView::~TestView() { setClipboardWriter({}); }

int TestView::runEngineTasks() {
  int ran = 0;
  while (!tasks_.empty()) {
    // Taken out of the queue before it runs, because a task may post others to the same queue.
    std::function<void()> task = std::move(tasks_.front());
    tasks_.pop_front();
    task();
    ++ran;
  }
  return ran;
}

bool TestView::pump() {
  if (!frameRequested_) return false;
  frame();
  return true;
}

void TestView::frame() {
  // Reset before drawing, so that a request made during the frame, as by a running animation,
  // survives for the next pump().
  frameRequested_ = false;
  drawn_.clear();
  callbacks_.frame(callbacks_.module, drawn_.handle(), size_.width, size_.height, 1.0);
  // drawn_ may hold just the changed areas, so the whole picture is replayed from the display
  // list. With no frame shown, canvas_ stays empty.
  canvas_.clear();
  if (const DisplayList* shown = view().shownFrame()) {
    shown->replay(RecordingCanvas::api(), canvas_.handle());
  }
}

void TestView::frameOnto(const EngineCanvasApi& api, EngineCanvas* canvas) {
  frameRequested_ = false;
  // The table and the canvas handle must belong together, so the table is swapped for this one
  // frame and then put back.
  services_.canvas = &api;
  callbacks_.frame(callbacks_.module, canvas, size_.width, size_.height, 1.0);
  services_.canvas = &RecordingCanvas::api();
}

bool TestView::key(KeyKind kind, uint32_t usage) {
  EngineKeyKind engineKind = kind == KeyKind::down ? ENGINE_KEY_DOWN
                             : kind == KeyKind::up ? ENGINE_KEY_UP
                                                   : ENGINE_KEY_REPEAT;
  const double timeMs = std::chrono::duration<double, std::milli>(now_.time_since_epoch()).count();
  return callbacks_.key(callbacks_.module, engineKind, usage, timeMs) != 0;
}

void TestView::pointer(EnginePointerKind kind, Offset at, EnginePointerButton button,
                       double scrollDy) {
  EnginePointerEvent event{kind, button, at.x, at.y, scrollDy};
  callbacks_.pointer(callbacks_.module, &event);
}

// Draws nothing itself; the caller pumps to see the effect.
void TestView::tap(Offset at) {
  pointer(ENGINE_POINTER_MOVE, at);
  pointer(ENGINE_POINTER_DOWN, at, ENGINE_BUTTON_PRIMARY);
  pointer(ENGINE_POINTER_UP, at, ENGINE_BUTTON_PRIMARY);
}

void TestView::setViewFocused(bool focused) { callbacks_.focus(callbacks_.module, focused); }

void TestView::resize(Size size) {
  // Kept as well as reported, because each later frame passes the size again.
  size_ = size;
  callbacks_.metrics(callbacks_.module, size.width, size.height, 1.0);
}

void TestView::setBrightness(EngineBrightness brightness) {
  // Stored first, so that a query made from within the callback gets the new value.
  brightness_ = brightness;
  callbacks_.brightness(callbacks_.module, brightness);
}

Element* TestView::findByKey(std::string_view key) const {
  return findIn(binding_.view()->rootElement(), key);
}

}  // namespace ui::testing
