#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

#include "direct2d_renderer_windows.h"
#include "engine_core.h"
#include "key_translation_windows.h"
#include "view_platform.h"

namespace engine {

// The engine's view on Windows: a child window of its own class inside the
// host's top-level window.
// Supports: frames painted into a back buffer and presented as the changed
// rectangles only (WM_PAINT copies from the back buffer, so uncovering the
// window never calls the module), wake-ups posted to the view's thread and a
// timer armed only while something waits, per-monitor DPI, the pointer with
// hover, leave, wheel and the hand cursor, keys by physical key (a key the
// module handles skips the default window procedure), focus, the apps'
// light or dark setting and its change.
class Win32View : public ViewPlatform {
 public:
  // Throws std::runtime_error when the window cannot be made.
  Win32View(HWND topLevel, int width, int height, Direct2DRenderer& renderer);
  ~Win32View() override;
  Win32View(const Win32View&) = delete;
  Win32View& operator=(const Win32View&) = delete;

  // The core that gets the view's events; set once, before any event.
  void attach(EngineCore& core) { core_ = &core; }
  HWND window() const { return window_; }
  double devicePixelRatio() const;
  // The engine's part in the top-level window's messages; returns true when
  // the message needs nothing more.
  bool handleTopLevelMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result);

  void wake() override;
  void armTimer(Clock::duration delay) override;
  void disarmTimer() override;
  bool drawFrame(double devicePixelRatio, const PaintFrame& paint) override;
  void setCursor(EngineCursor cursor) override;
  std::string localeName() override;
  EngineBrightness brightness() override { return brightness_; }
  void setClipboardText(const std::string& text) override;
  EngineWindow topLevelWindow() override { return topLevel_; }

 private:
  static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT handleMessage(UINT message, WPARAM wparam, LPARAM lparam);
  bool handleKey(UINT message, WPARAM wparam, LPARAM lparam);
  void sendKeys(const std::vector<TimedKeyEvent>& events, bool* handled);
  void pointer(EnginePointerKind kind, EnginePointerButton button, LPARAM lparam);
  void resized();
  SIZE clientSize() const;
  void paint();
  bool ensureBackBuffer(int width, int height);

  HWND topLevel_;
  HWND window_ = nullptr;
  Direct2DRenderer& renderer_;
  EngineCore* core_ = nullptr;
  Win32KeyTranslator keys_;
  bool lastKeyHandled_ = false;
  std::optional<int64_t> lastKeyTime_;
  bool trackingLeave_ = false;
  HCURSOR cursor_;
  EngineBrightness brightness_;
  // The back buffer: a 32-bit bitmap selected into a memory device context.
  HDC bufferDc_ = nullptr;
  HBITMAP buffer_ = nullptr;
  HGDIOBJ bufferDefault_ = nullptr;
  int bufferWidth_ = 0, bufferHeight_ = 0;
  bool bufferFresh_ = false;  // holds no frame yet
  bool presented_ = false;    // a frame has been shown
};

// The DPI of a monitor: 96 when the system cannot tell.
unsigned int monitorDpi(HMONITOR monitor);

}  // namespace engine
