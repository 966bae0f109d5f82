#pragma once

#include <SDL2/SDL.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app_fonts_linux.h"
#include "engine/embedder.h"
#include "engine/module_abi.h"
#include "glow_masks_linux.h"
#include "method_channels.h"
#include "plugin_registrar_state.h"
#include "task_queue.h"
#include "text_layouts_linux.h"

namespace engine {

struct ServiceHandle;

// The engine on Linux: runs the module in the host's SDL window, paints its
// frames with Cairo into the window surface and passes it the window's input.
// Everything but postTask runs on the thread of the host's event loop.
class Engine {
 public:
  // Returns null, after saying why on standard error, when the module or
  // its entry point cannot be loaded or the entry point fails.
  static std::unique_ptr<Engine> start(const EngineProject& project, SDL_Window* window);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  SDL_Window* window() const { return window_; }
  // Returns true when the event was the engine's own.
  bool handleEvent(const SDL_Event& event);
  void setNextFrameCallback(void (*callback)(void*), void* data);
  void requestFrame();
  void reloadFonts();
  EnginePluginRegistrar* registrar(const std::string& pluginName);
  void postTask(uint32_t delayMs, std::function<void()> task);

 private:
  Engine(SDL_Window* window, const std::filesystem::path& assets);
  bool runModule(const std::filesystem::path& path, std::vector<const char*> arguments);
  void wake();
  void onWake();
  void render();
  void handleWindowEvent(const SDL_WindowEvent& event);
  void handleKey(const SDL_KeyboardEvent& event);
  void sendPointer(EnginePointerKind kind, EnginePointerButton button, double x, double y,
                   double scrollDy);
  void setCursor(EngineCursor cursor);
  void updateDevicePixelRatio();

  ServiceHandle* serviceHandle_;  // deliberately never freed
  SDL_Window* window_;
  uint32_t windowId_;
  bool timerStarted_;
  AppFonts fonts_;
  TextLayouts text_;
  GlowMasks glows_;
  TaskQueue tasks_;
  std::atomic<bool> wakePending_{false};
  MethodChannels channels_;
  std::map<std::string, std::unique_ptr<EnginePluginRegistrar>> registrars_;
  EngineServices services_{};
  EngineModuleCallbacks module_{};
  double devicePixelRatio_ = 1;
  bool frameRequested_ = false;
  bool frameTimerArmed_ = false;
  TaskQueue::Clock::time_point lastFrame_{};
  void (*nextFrameCallback_)(void*) = nullptr;
  void* nextFrameData_ = nullptr;
  std::map<EngineCursor, SDL_Cursor*> cursors_;
  EngineCursor cursor_ = ENGINE_CURSOR_BASIC;
};

// The DPI the engine uses for an SDL display: 96 when SDL cannot tell.
unsigned int displayDpi(int displayIndex);

}  // namespace engine
