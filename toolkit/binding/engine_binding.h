#pragma once

#include <memory>
#include <string>

#include "engine/module_abi.h"
#include "toolkit/binding/view.h"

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
  // Shows root in the engine's view, replacing what was shown.
  void run(Widget root);

  const EngineServices& services() const { return services_; }
  View* view() const { return view_.get(); }
  // The system locale name such as "en-US", or "" when there is none.
  std::string systemLocale() const;

 private:
  static EngineBinding& self(void* module) { return *static_cast<EngineBinding*>(module); }
  static void onFrame(void* module, EngineCanvas* canvas, double width, double height,
                      double devicePixelRatio);
  static int onKey(void* module, EngineKeyKind kind, uint32_t usage);
  static void onPointer(void* module, const EnginePointerEvent* event);
  static void onFocus(void* module, int focused);
  static void onMetrics(void* module, double width, double height, double devicePixelRatio);
  static void onBrightness(void* module, EngineBrightness brightness);

  const EngineServices& services_;
  std::unique_ptr<View> view_;
  bool focused_ = true;
};

// The module's one binding, made by its entry point from the engine's services.
EngineBinding& installEngineBinding(const EngineServices& services,
                                    EngineModuleCallbacks& callbacks);
// The installed binding; throws std::logic_error before installEngineBinding.
EngineBinding& engineBinding();

}  // namespace ui
