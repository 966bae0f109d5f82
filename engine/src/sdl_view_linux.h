#pragma once

#include <SDL2/SDL.h>

#include <map>
#include <optional>

#include "cairo_renderer_linux.h"
#include "engine_core.h"
#include "key_events_linux.h"
#include "server_key_runs_linux.h"
#include "view_platform.h"

namespace engine {

// The engine's view on Linux: the host's SDL window itself. Takes the
// window's events from the host's loop, wakes that loop with an event of its
// own and presents frames through the window surface.
class SdlView : public ViewPlatform {
 public:
  SdlView(SDL_Window* window, CairoRenderer& renderer);
  ~SdlView() override;
  SdlView(const SdlView&) = delete;
  SdlView& operator=(const SdlView&) = delete;

  // The core that gets the window's events; set once, before any event.
  void attach(EngineCore& core) { core_ = &core; }
  SDL_Window* window() const { return window_; }
  double devicePixelRatio() const;
  // Returns true when the event was the engine's own.
  bool handleEvent(const SDL_Event& event);

  void wake() override;
  void armTimer(Clock::duration delay) override;
  void disarmTimer() override;
  bool drawFrame(double devicePixelRatio, const PaintFrame& paint) override;
  void setCursor(EngineCursor cursor) override;
  std::string localeName() override;
  EngineBrightness brightness() override;
  void setClipboardText(const std::string& text) override;
  EngineWindow topLevelWindow() override { return window_; }

 private:
  void handleWindowEvent(const SDL_WindowEvent& event);
  void handleKey(const std::optional<KeyEvent>& key);
  static int admitEvent(void* view, SDL_Event* event);

  SDL_Window* window_;
  uint32_t windowId_;
  CairoRenderer& renderer_;
  EngineCore* core_ = nullptr;
  bool timerStarted_;
  SDL_TimerID timer_ = 0;
  std::map<EngineCursor, SDL_Cursor*> cursors_;
  EngineCursor cursor_ = ENGINE_CURSOR_BASIC;
  // The X window, when keys come from the X server's own events.
  std::optional<unsigned long> serverKeysWindow_;
  ServerKeyEvents serverKeys_;
  ServerKeyRuns serverKeyRuns_;
  // The thread that pumps SDL's events, whose events keep their order.
  SDL_threadID pumpThread_ = SDL_ThreadID();
  SdlKeyEvents sdlKeys_;
};

// The DPI the engine uses for an SDL display: 96 when SDL cannot tell.
unsigned int displayDpi(int displayIndex);

}  // namespace engine
