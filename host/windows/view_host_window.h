#pragma once

#include <memory>

#include "engine/embedder.h"
#include "host_project.h"
#include "win32_window.h"

// The host's one window: once the native window exists it starts the engine
// with the module, registers the plugins, hosts the engine's view and shows
// itself at the engine's first frame. Every message is the engine's first.
class ViewHostWindow : public Win32Window {
 public:
  explicit ViewHostWindow(const HostProject& project);
  ~ViewHostWindow() override;

 protected:
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
  bool AfterCreate() override;
  void BeforeDestroy() override;

 private:
  struct ViewControllerDeleter {
    void operator()(EngineViewController* controller) const;
  };

  HostProject project_;
  // Owns the engine it was created with.
  std::unique_ptr<EngineViewController, ViewControllerDeleter> viewController_;
};
