#pragma once

#include <memory>
#include <string>

#include "engine/module_abi.h"
#include "toolkit/async/future.h"
#include "toolkit/binding/view.h"
#include "toolkit/cells/scope.h"

namespace ui {

// The module's side of the engine: answers the engine's callbacks with the
// view of the running root widget. Nothing thrown crosses back into the engine.
class EngineBinding {
 public:
  explicit EngineBinding(const EngineServices& services);
  EngineBinding(const EngineBinding&) = delete;
  EngineBinding& operator=(const EngineBinding&) = delete;

  // Points the engine's callbacks at this binding.
  void connect(EngineModuleCallbacks& callbacks);
  // Shows root, built inside scope, in the engine's view, replacing what was
  // shown. The binding keeps the scope for as long as root is shown.
  void run(std::unique_ptr<cells::Scope> scope, Widget root);
  // Calls a method of the plugin on channel with JSON arguments; completes
  // with the JSON result or fails with the plugin's error message.
  Future<std::string> invokeMethod(const std::string& channel, const std::string& method,
                                   const std::string& argumentsJson = "null");

  const EngineServices& services() const { return services_; }
  View* view() const { return view_.get(); }
  // The system locale name such as "en-US", or "" when there is none.
  std::string systemLocale() const;

 private:
  static EngineBinding& self(void* module) { return *static_cast<EngineBinding*>(module); }
  static void onFrame(void* module, EngineCanvas* canvas, double width, double height,
                      double devicePixelRatio);
  static int onKey(void* module, EngineKeyKind kind, uint32_t usage, double timeMs);
  static void onPointer(void* module, const EnginePointerEvent* event);
  static void onFocus(void* module, int focused);
  static void onMetrics(void* module, double width, double height, double devicePixelRatio);
  static void onBrightness(void* module, EngineBrightness brightness);

  const EngineServices& services_;
  std::unique_ptr<cells::Scope> scope_;
  std::unique_ptr<View> view_;  // after the scope: goes first
  bool focused_ = true;
};

// The module's one binding, made by its entry point from the engine's
// services; it also makes the engine's task posting the UI thread's and the
// engine's clipboard the clipboard's.
EngineBinding& installEngineBinding(const EngineServices& services,
                                    EngineModuleCallbacks& callbacks);
// The installed binding; throws std::logic_error before installEngineBinding.
EngineBinding& engineBinding();
// invokeMethod of the installed binding; fails when there is none.
Future<std::string> invokeMethod(const std::string& channel, const std::string& method,
                                 const std::string& argumentsJson = "null");

}  // namespace ui
