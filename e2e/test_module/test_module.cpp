// A module for the engine's whole-program tests: draws known shapes and
// texts, and reports on standard output what reaches it. Its arguments pick
// extra behaviour: "fail-entry", "slow-first-frame", "window-setup",
// "delayed-task", "busy-worker", "busy-first-key", "clipboard-on-key".
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <utility>

#include "engine/module_abi.h"

namespace {

using Clock = std::chrono::steady_clock;

// State shared by the engine's callbacks, the plugin replies and the posted tasks. The callbacks
// ignore their context pointer and reach it through the one global instance, so services has to be
// set before any of them runs.
struct TestModule {
  const EngineServices* services = nullptr;
  bool slowFirstFrame = false;
  bool busyFirstKey = false;
  bool clipboardOnKey = false;
  int keys = 0;
  int frames = 0;
  std::string lastKey = "none";
  Clock::time_point delayedTaskPosted;
};

TestModule module;

// Adds the line break itself and flushes at once: standard output into a pipe is normally buffered
// in blocks, so without the flush a waiting test would see the line late or, after a kill, not at
// all.
void say(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::vprintf(format, arguments);
  va_end(arguments);
  std::putchar('\n');
  std::fflush(stdout);
}

EngineTextSpec textSpec(const char* text, double size, const char* family = nullptr) {
  return EngineTextSpec{text, family, size, 400, 0, 0, -1, 0, 0, ENGINE_TEXT_ALIGN_START};
}

EngineRoundRect box(double x, double y, double width, double height, double radius = 0) {
  return EngineRoundRect{{x, y, width, height}, radius};
}

void drawShapes(EngineCanvas* canvas, const EngineCanvasApi& draw) {
  // Covers x and y from 20 up to 120, the same square pointer() tests for its click cursor; move
  // both together.
  draw.fill(canvas, box(20, 20, 100, 100), 0xFFFF0000);
  draw.fill(canvas, box(140, 20, 100, 100, 24), 0xFF00A000);
  draw.stroke(canvas, box(263, 23, 94, 94), 6, 0xFF0000FF);
  draw.fill_gradient(canvas, box(380, 20, 200, 100), 380, 0, 0xFFFF0000, 580, 0, 0xFF0000FF);
  draw.glow(canvas, box(620, 30, 120, 80, 12), 0xFFFF8000, 16, 2);
  draw.fill(canvas, box(620, 30, 120, 80, 12), 0xFFFF8000);
  draw.save(canvas);
  // A radius of half the side makes the clip a circle round (830, 70), so the larger purple fill
  // shows only there. The restore lifts the clip again for later shapes.
  draw.clip(canvas, box(780, 20, 100, 100, 50));
  draw.fill(canvas, box(760, 0, 200, 200), 0xFF800080);
  draw.restore(canvas);
  draw.save(canvas);
  // Translate comes before scale, so the offset stays unscaled: the 50-unit box covers 900 to 1000
  // across and 20 to 120 down. The other way round it would start at (1800, 40).
  draw.translate(canvas, 900, 20);
  draw.scale(canvas, 2);
  draw.fill(canvas, box(0, 0, 50, 50), 0xFF008080);
  draw.restore(canvas);
}

void drawTexts(EngineCanvas* canvas, const EngineCanvasApi& draw) {
  double y = 160;
  // Measures and draws with the same spec, then moves y down by the measured height plus 8, so a
  // taller text pushes the next one further. Calls must therefore run from top to bottom.
  auto line = [&](const EngineTextSpec& spec) {
    EngineTextMetrics metrics{};
    module.services->measure_text(module.services->engine, &spec, &metrics);
    // A pale box exactly where the text measured itself.
    draw.fill(canvas, box(20, y, metrics.width, metrics.height), 0xFFFFF2A0);
    draw.text(canvas, &spec, 20, y, 0xFF000000);
    y += metrics.height + 8;
  };
  line(textSpec("Latin: Keyboard tester", 28));
  line(textSpec("Кириллица: Проверка клавиатуры", 28));
  line(textSpec("中文: 键盘测试  日本語: キーボード", 28));
  line(textSpec("한국어: 키보드 테스트", 28));
  line(textSpec("Symbols: ⌫ ☰ ← ↑ → ↓ −", 28));
  // keyboard, menu, backspace, dark mode, language
  line(textSpec("\xee\x8c\x92 \xee\x97\x92 \xee\x85\x8a \xee\x94\x9c \xee\xa2\x94", 40,
                "Material Icons"));
  line(textSpec("monospace: HID 0x0004", 28, "monospace"));
  EngineTextSpec bold = textSpec("Bold 700", 28);
  bold.weight = 700;
  line(bold);
  EngineTextSpec wrapped = textSpec(
      "A long note that wraps inside a narrow column and is cut after two lines with an "
      "ellipsis at the end",
      20);
  wrapped.max_width = 300;
  wrapped.max_lines = 2;
  wrapped.ellipsis = 1;
  wrapped.align = ENGINE_TEXT_ALIGN_CENTER;
  line(wrapped);
  const std::string last = "last key: " + module.lastKey;
  line(textSpec(last.c_str(), 28));
}

void frame(void*, EngineCanvas* canvas, double width, double height, double ratio) {
  ++module.frames;
  if (module.frames == 1 && module.slowFirstFrame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
  }
  const EngineCanvasApi& draw = *module.services->canvas;
  draw.fill(canvas, box(0, 0, width, height), 0xFFFFFFFF);
  drawShapes(canvas, draw);
  drawTexts(canvas, draw);
  say("frame %d %gx%g dpr %g", module.frames, width, height, ratio);
}

const char* kindName(EngineKeyKind kind) {
  switch (kind) {
    case ENGINE_KEY_DOWN:
      return "down";
    case ENGINE_KEY_UP:
      return "up";
    default:
      return "repeat";
  }
}

int key(void*, EngineKeyKind kind, uint32_t usage, double timeMs) {
  char text[64];
  std::snprintf(text, sizeof text, "%s 0x%08X", kindName(kind), usage);
  // When the module saw it, on its own clock, beside when the system stamped it.
  const double seenMs =
      std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
  say("key %s at %.3f seen %.3f", text, timeMs, seenMs);
  // Only a press writes to the clipboard, not its repeats or release. The usage makes the text
  // differ from key to key, and it includes non-ASCII bytes and a line break.
  if (module.clipboardOnKey && kind == ENGINE_KEY_DOWN) {
    char clip[96];
    std::snprintf(clip, sizeof clip,
                  "key 0x%08X \xC3\xA4\xC3\xB6 \xE4\xB8\xAD\xE6\x96\x87 \xE2\x9C\x93\nline 2",
                  usage);
    module.services->set_clipboard_text(module.services->engine, clip);
  }
  // Keeps the UI thread from the events queued meanwhile.
  if (++module.keys == 1 && module.busyFirstKey) {
    // The count rises for every event, press, repeat or release, even without busy-first-key; only
    // the first one spins here for 150 ms.
    const auto until = Clock::now() + std::chrono::milliseconds(150);
    while (Clock::now() < until) {
    }
  }
  // Stored before the frame is requested, so that frame's last text line already shows this key.
  module.lastKey = text;
  module.services->request_frame(module.services->engine);
  return 1;
}

void pointer(void*, const EnginePointerEvent* event) {
  // Indexed by event->kind, so the order has to match the values of the engine's pointer kinds.
  const char* kinds[] = {"move", "down", "up", "leave", "scroll"};
  if (event->kind == ENGINE_POINTER_MOVE) {
    // Half-open on both axes: x = 20 is inside, x = 120 is outside. Moves set the cursor and
    // return without printing a line.
    const bool overRed = event->x >= 20 && event->x < 120 && event->y >= 20 && event->y < 120;
    module.services->set_cursor(module.services->engine,
                                overRed ? ENGINE_CURSOR_CLICK : ENGINE_CURSOR_BASIC);
    return;
  }
  say("pointer %s button %d at %g,%g scroll %g", kinds[event->kind], event->button, event->x,
      event->y, event->scroll_dy);
}

void focus(void*, int focused) { say("focus %d", focused); }

void metrics(void*, double width, double height, double ratio) {
  say("metrics %gx%g dpr %g", width, height, ratio);
}

// Calls a plugin method and reports its reply; then runs next, if any.
struct Call {
  const char* channel;
  const char* method;
  // JSON text; a call without arguments passes the word null, not a null pointer.
  const char* arguments;
};

// Run in this order, one at a time. An error reply does not end the chain, so the calls after
// no_such_channel still go out.
const Call windowSetup[] = {
    {"screen_info", "getDisplays", "null"},
    {"no_such_channel", "anything", "null"},
    {"window_manager", "ensureInitialized", "null"},
    {"window_manager", "waitUntilReadyToShow",
     R"({"size":{"width":900,"height":600},"center":true,"minimumSize":{"width":680,"height":480},)"
     R"("backgroundColor":0,"skipTaskbar":false,"title":"Lumacet тест","titleBarStyle":"normal"})"},
    {"window_manager", "show", "null"},
    {"window_manager", "focus", "null"},
    {"window_manager", "noSuchMethod", "null"},
};

void callFrom(size_t index);

// The context is the entry's index cast to a pointer, not an address, so there is nothing to free.
// A reply to entry 2 prints its names and then starts entry 3.
void replied(void* context, int ok, const char* result) {
  const size_t index = reinterpret_cast<size_t>(context);
  say("reply %s.%s %s %s", windowSetup[index].channel, windowSetup[index].method,
      ok ? "ok" : "error", result);
  callFrom(index + 1);
}

void callFrom(size_t index) {
  // Ends the chain: the reply to entry 6, the last of seven, calls this with 7.
  if (index >= sizeof windowSetup / sizeof windowSetup[0]) return;
  const Call& call = windowSetup[index];
  module.services->invoke_method(module.services->engine, call.channel, call.method, call.arguments,
                                 replied, reinterpret_cast<void*>(index));
}

void startDelayedTasks() {
  module.delayedTaskPosted = Clock::now();
  module.services->post_task(
      module.services->engine, 300,
      [](void*) {
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
            Clock::now() - module.delayedTaskPosted);
        say("delayed task ran after %d ms", static_cast<int>(waited.count()));
      },
      nullptr);
  std::thread([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    module.services->post_task(
        module.services->engine, 0, [](void*) { say("task from another thread ran"); }, nullptr);
  }).detach();
}

// A worker that never stops posting, also while the program shuts down.
void startBusyWorker() {
  std::thread([] {
    for (;;) {
      module.services->post_task(
          module.services->engine, 0,
          [](void*) {
            // exchange hands back the old value while setting true, so the first task finds false
            // and prints; later ones stay silent.
            static bool reported = false;
            if (!std::exchange(reported, true)) say("busy worker's task ran");
          },
          nullptr);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }).detach();
}

}  // namespace

extern "C" ENGINE_MODULE_EXPORT int engine_module_main(const EngineServices* services,
                                                       EngineModuleCallbacks* callbacks, int argc,
                                                       const char* const* argv) {
  module.services = services;
  say("entry with %d arguments", argc);
  for (int i = 0; i < argc; ++i) say("argument %d [%s]", i, argv[i]);
  char locale[32];
  services->system_locale(services->engine, locale, sizeof locale);
  say("locale [%s]", locale);
  *callbacks = EngineModuleCallbacks{nullptr, frame, key, pointer, focus, metrics, nullptr};
  bool windowSetupWanted = false;
  for (int i = 0; i < argc; ++i) {
    // Fails after the callbacks are filled in and before a frame is requested. Arguments take
    // effect in order, so a delayed-task or busy-worker standing earlier has already started its
    // thread.
    if (std::strcmp(argv[i], "fail-entry") == 0) return 1;
    if (std::strcmp(argv[i], "slow-first-frame") == 0) module.slowFirstFrame = true;
    if (std::strcmp(argv[i], "window-setup") == 0) windowSetupWanted = true;
    if (std::strcmp(argv[i], "delayed-task") == 0) startDelayedTasks();
    if (std::strcmp(argv[i], "busy-worker") == 0) startBusyWorker();
    if (std::strcmp(argv[i], "busy-first-key") == 0) module.busyFirstKey = true;
    if (std::strcmp(argv[i], "clipboard-on-key") == 0) module.clipboardOnKey = true;
  }
  // Waits for the end of the loop, so a fail-entry anywhere in the arguments returns before the
  // first plugin call.
  if (windowSetupWanted) callFrom(0);
  services->request_frame(services->engine);
  return 0;
}
