/*
 * Plays the engine inside the process under test: many of its calls add a line to one shared log,
 * and they do just enough real work, such as creating a child window, for the host and the plugins
 * to run against it. Handlers and the next-frame callback wait in globals until a test triggers
 * them or the controller is destroyed. A test calls fake_engine_set_up before it opens a window,
 * since creation reads the setup; a program that a test starts is set up from its environment,
 * inside engine_view_controller_create.
 */
#include "fake_engine.h"

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "engine/embedder.h"

struct EngineViewController {
  HWND topLevel;
  HWND view;
  bool hasView;
};

struct EngineMethodResponse {
  std::string answer;
};

namespace {

FakeEngineSetup setup;
std::string log;
bool echo = false;  // in a program that a test started
EngineViewController* current = nullptr;
void (*nextFrame)(void*) = nullptr;
void* nextFrameData = nullptr;
HHOOK showHook = nullptr;
HWND watchedTopLevel = nullptr;

// What the plugins registered, kept until the engine shuts down as the real one does.
struct MethodHandler {
  EngineMethodHandler handle;
  void* data;
  void (*destroy)(void*);
};
std::map<std::string, MethodHandler> methodHandlers;
struct TopLevelHandler {
  EngineTopLevelMessageHandler handle;
  void* data;
};
std::vector<TopLevelHandler> topLevelHandlers;
// Holds the text that fake_engine_call_method returns, so that the pointer outlives the call.
std::string answer;

// Writes straight to the process's handle, so no runtime buffer can hold a line back or lose it
// when the program is killed.
void write(DWORD handle, const std::string& text) {
  DWORD written = 0;
  WriteFile(GetStdHandle(handle), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

void record(const std::string& line) {
  log += line + "\n";
  if (echo) write(STD_OUTPUT_HANDLE, line + "\n");
}

// Pads to four digits: WM_CLOSE, 16, gives "0x0010". The longest result, eight digits after "0x",
// fits the buffer.
std::string hex(unsigned int value) {
  char text[16];
  wsprintfA(text, "0x%04X", value);
  return text;
}

bool closesAtOnce = false;

// A program that a test starts reads its setup from the environment.
void readEnvironment() {
  char creation[16];
  const DWORD length = GetEnvironmentVariableA("FAKE_ENGINE_CREATION", creation, sizeof creation);
  // Zero means the variable is unset or empty, and a length of 16 or more that the value did not
  // fit; both leave the setup as it is. Any other value turns the echo on, even one that names no
  // known creation.
  if (length == 0 || length >= sizeof creation) return;
  echo = true;
  if (std::string(creation) == "fails") setup.creation = FAKE_ENGINE_FAILS;
  closesAtOnce = std::string(creation) == "closes";
}

// Sees messages sent on this thread before their window procedure does. WM_SHOWWINDOW also
// announces hiding, with a wParam of 0, which is not logged.
LRESULT CALLBACK watchShowing(int code, WPARAM wparam, LPARAM lparam) {
  const auto* message = reinterpret_cast<const CWPSTRUCT*>(lparam);
  if (code == HC_ACTION && message->hwnd == watchedTopLevel && message->message == WM_SHOWWINDOW &&
      message->wParam) {
    record("shown");
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

HWND createView(HWND parent, int width, int height) {
  static const wchar_t className[] = L"FakeEngineView";
  WNDCLASSW description{};
  description.lpfnWndProc = DefWindowProcW;
  description.hInstance = GetModuleHandleW(L"engine.dll");
  description.lpszClassName = className;
  // From the second view on this fails because the class exists already, and the window is then
  // created from the first registration.
  RegisterClassW(&description);
  return CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE, 0, 0, width, height, parent,
                         nullptr, description.hInstance, nullptr);
}

}  // namespace

// Resets the setup and the log only: a controller that still exists keeps its handlers and its
// next-frame callback.
FAKE_ENGINE_API void fake_engine_set_up(const FakeEngineSetup* newSetup) {
  setup = *newSetup;
  log.clear();
}

FAKE_ENGINE_API const char* fake_engine_log(void) { return log.c_str(); }

FAKE_ENGINE_API void fake_engine_note(const char* line) { record(line); }

FAKE_ENGINE_API const char* fake_engine_call_method(const char* channel, const char* method,
                                                    const char* arguments) {
  const auto found = methodHandlers.find(channel);
  if (found == methodHandlers.end()) return "error no handler";
  // The response lives on this stack frame, so a handler has to answer before it returns; without
  // an answer the caller gets empty text.
  EngineMethodResponse response;
  found->second.handle(found->second.data, method, arguments, &response);
  answer = response.answer;
  return answer.c_str();
}

FAKE_ENGINE_API void fake_engine_draw_frame(void) {
  if (auto callback = nextFrame) {
    // Cleared before the call, so that a callback may ask for the next frame again without its
    // request being lost.
    nextFrame = nullptr;
    callback(nextFrameData);
  }
}

extern "C" {

EngineViewController* engine_view_controller_create(int width, int height,
                                                    const EngineProject* project,
                                                    EngineWindow topLevel) {
  // Comes first, as it decides whether the hook below is set and whether creation fails.
  readEnvironment();
  watchedTopLevel = topLevel;
  // One hook serves the whole thread; a later controller only changes the window it watches.
  if (echo && !showHook) {
    showHook = SetWindowsHookExW(WH_CALLWNDPROC, watchShowing, nullptr, GetCurrentThreadId());
  }
  std::string arguments;
  for (int index = 0; index < project->entry_argument_count; ++index) {
    // The brackets keep an empty argument visible: word, two words and an empty one give " [word]
    // [two words] []".
    arguments += " [" + std::string(project->entry_arguments[index]) + "]";
  }
  // Logged before the setup's failure is applied, so a failed creation leaves this line too.
  record("create " + std::to_string(width) + "x" + std::to_string(height) + ", top level " +
         (IsWindowVisible(topLevel) ? "visible" : "hidden") + ", arguments" + arguments);
  if (setup.creation == FAKE_ENGINE_FAILS) {
    write(STD_ERROR_HANDLE, "Failed to create view controller.\n");
    return nullptr;
  }
  const bool hasView = setup.creation != FAKE_ENGINE_HAS_NO_VIEW;
  current = new EngineViewController{
      topLevel, hasView ? createView(topLevel, width, height) : nullptr, hasView};
  // Posted, not sent: the close waits in the queue until the message loop runs, when the host has
  // finished opening.
  if (closesAtOnce) PostMessageW(topLevel, WM_CLOSE, 0, 0);
  return current;
}

void engine_view_controller_destroy(EngineViewController* controller) {
  record("destroy controller");
  // Plugins' data is destroyed while the view's window still exists. Top-level handlers came with
  // no destroy function, so theirs are only dropped.
  for (const auto& [channel, handler] : methodHandlers) {
    if (handler.destroy) handler.destroy(handler.data);
  }
  methodHandlers.clear();
  topLevelHandlers.clear();
  if (controller->view) DestroyWindow(controller->view);
  if (controller == current) current = nullptr;
  // A frame drawn after this must not call into a host window that may be gone.
  nextFrame = nullptr;
  delete controller;
}

// Engine, view and registrar handles are all the controller's own address under another type,
// which lets the functions that take them cast back to it. Callers must treat them as opaque.
EngineInstance* engine_view_controller_get_engine(EngineViewController* controller) {
  return reinterpret_cast<EngineInstance*>(controller);
}

EngineView* engine_view_controller_get_view(EngineViewController* controller) {
  return controller->hasView ? reinterpret_cast<EngineView*>(controller) : nullptr;
}

EngineWindow engine_view_get_native_window(EngineView* view) {
  record("view window");
  return reinterpret_cast<EngineViewController*>(view)->view;
}

void engine_view_controller_set_next_frame_callback(EngineViewController*, void (*callback)(void*),
                                                    void* data) {
  record("next frame callback");
  nextFrame = callback;
  nextFrameData = data;
}

void engine_view_controller_force_redraw(EngineViewController*) { record("force redraw"); }

int engine_view_controller_handle_top_level_message(EngineViewController*, EngineWindow window,
                                                    unsigned int message, uintptr_t wparam,
                                                    intptr_t lparam, intptr_t* result) {
  // The first handler that claims the message ends the search: later handlers and the setup's own
  // claim do not see it, and no line is logged.
  for (const TopLevelHandler& handler : topLevelHandlers) {
    if (handler.handle(handler.data, window, message, wparam, lparam, result)) return 1;
  }
  // As 0 stands for no claim, message 0 itself cannot be claimed. The result is left untouched
  // unless the message is claimed.
  if (setup.claimedMessage == 0 || message != setup.claimedMessage) return 0;
  record("claimed " + hex(message));
  *result = setup.claimedResult;
  return 1;
}

void engine_reload_system_fonts(EngineInstance*) { record("reload fonts"); }

EnginePluginRegistrar* engine_get_plugin_registrar(EngineInstance* engine, const char* name) {
  record(std::string("registrar ") + name);
  return reinterpret_cast<EnginePluginRegistrar*>(engine);
}

unsigned int engine_monitor_dpi(EngineMonitor) { return setup.dpi; }

void engine_rebind_standard_output(void) { record("rebind standard output"); }

void engine_method_response_send(EngineMethodResponse* response, int ok, const char* result) {
  response->answer = std::string(ok ? "ok " : "error ") + result;
}

void engine_registrar_set_method_handler(EnginePluginRegistrar*, const char* channel,
                                         EngineMethodHandler handle, void* data,
                                         void (*destroy)(void*)) {
  record(std::string("method handler ") + channel);
  methodHandlers[channel] = {handle, data, destroy};
}

EngineWindow engine_registrar_get_top_level_window(EnginePluginRegistrar* registrar) {
  return reinterpret_cast<EngineViewController*>(registrar)->topLevel;
}

void engine_registrar_add_top_level_message_handler(EnginePluginRegistrar*,
                                                    EngineTopLevelMessageHandler handle,
                                                    void* data) {
  record("top level message handler");
  topLevelHandlers.push_back({handle, data});
}
}
