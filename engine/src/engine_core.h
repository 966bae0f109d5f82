#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/embedder.h"
#include "engine/module_abi.h"
#include "method_channels.h"
#include "plugin_registrar_state.h"
#include "renderer.h"
#include "task_queue.h"
#include "top_level_message_handlers.h"
#include "view_platform.h"

namespace engine {

struct ServiceHandle;

// The engine on every system: runs the module, serves it through the
// services table, keeps its tasks and frames paced, and passes it the
// view's input in logical pixels. The platform feeds it the loop's wake-ups
// and the view's events; the renderer paints. Everything but postTask runs
// on the UI thread.
class EngineCore {
 public:
  using Clock = TaskQueue::Clock;
  using Now = Clock::time_point (*)();

  EngineCore(ViewPlatform& platform, Renderer& renderer, double devicePixelRatio,
             Now now = Clock::now);
  ~EngineCore();
  EngineCore(const EngineCore&) = delete;
  EngineCore& operator=(const EngineCore&) = delete;

  // Runs the module's entry point with the project's arguments. Returns
  // false, after saying why on standard error, when it fails.
  bool runModule(EngineModuleEntry entry, const EngineProject& project);

  // From the platform.
  void onWake();
  // Returns true when the module handled the key, so that it goes no further.
  // timeMs: when the system stamped it, on the platform's monotonic clock.
  bool key(EngineKeyKind kind, uint32_t usage, double timeMs);
  // Coordinates in physical pixels of the view; scrollDy in logical pixels.
  void pointer(EnginePointerKind kind, EnginePointerButton button, double x, double y,
               double scrollDy);
  void focus(bool focused);
  // The view's new size in physical pixels, at the given pixel ratio.
  void resize(int pixelWidth, int pixelHeight, double devicePixelRatio);
  void brightnessChanged(EngineBrightness brightness);
  double devicePixelRatio() const { return devicePixelRatio_; }

  // From the embedder.
  void setNextFrameCallback(void (*callback)(void*), void* data);
  void requestFrame();
  void reloadFonts();
  EnginePluginRegistrar* registrar(const std::string& pluginName);
  const TopLevelMessageHandlers& topLevelHandlers() const { return topLevelHandlers_; }
  // Any thread.
  void postTask(uint32_t delayMs, std::function<void()> task);

 private:
  void render();
  void armTimerForNextDue();
  Clock::time_point frameDue() const;

  ServiceHandle* serviceHandle_;  // deliberately never freed
  ViewPlatform& platform_;
  Renderer& renderer_;
  Now now_;
  TaskQueue tasks_;
  std::atomic<bool> wakePending_{false};
  MethodChannels channels_;
  TopLevelMessageHandlers topLevelHandlers_;
  std::map<std::string, std::unique_ptr<EnginePluginRegistrar>> registrars_;
  EngineServices services_{};
  EngineModuleCallbacks module_{};
  double devicePixelRatio_;
  bool frameRequested_ = false;
  // A key's frame waits only for the last key's frame, not for one that
  // something else asked for (a follow-up of the event log, an animation):
  // the pacing bounds storms of keys without making a single key late.
  bool frameForKey_ = false;
  bool handlingKey_ = false;
  Clock::time_point lastFrame_{};
  Clock::time_point lastKeyFrame_{};
  std::optional<std::pair<double, double>> viewSize_;  // logical, of the last frame
  void (*nextFrameCallback_)(void*) = nullptr;
  void* nextFrameData_ = nullptr;
};

}  // namespace engine
