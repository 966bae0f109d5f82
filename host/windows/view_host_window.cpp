/*
 * Ties the engine's lifetime to the native window. Open reaches AfterCreate, which creates the
 * view controller, registers the plugins, attaches the view and asks for a frame; that frame's
 * callback reveals the window. From then on HandleMessage offers messages to the engine before the
 * base class, until BeforeDestroy gives the controller up.
 */
#include "view_host_window.h"

#include "host_plugins.h"

void ViewHostWindow::ViewControllerDeleter::operator()(EngineViewController* controller) const {
  engine_view_controller_destroy(controller);
}

ViewHostWindow::ViewHostWindow(const HostProject& project) : project_(project) {}

ViewHostWindow::~ViewHostWindow() = default;

bool ViewHostWindow::AfterCreate() {
  if (!Win32Window::AfterCreate()) return false;
  const RECT bounds = ClientBounds();
  viewController_.reset(engine_view_controller_create(bounds.right - bounds.left,
                                                      bounds.bottom - bounds.top,
                                                      &project_.engineProject(), windowHandle()));
  // Returning false makes Open fail. A controller that lacks its engine or view stays owned and is
  // destroyed with the rest.
  if (!viewController_ || !engine_view_controller_get_engine(viewController_.get()) ||
      !engine_view_controller_get_view(viewController_.get())) {
    return false;
  }
  RegisterHostPlugins(engine_view_controller_get_engine(viewController_.get()));
  AttachContent(
      engine_view_get_native_window(engine_view_controller_get_view(viewController_.get())));
  // The lambda captures nothing, so that it converts to a plain function pointer; the object
  // travels as the callback's data instead.
  engine_view_controller_set_next_frame_callback(
      viewController_.get(), [](void* window) { static_cast<ViewHostWindow*>(window)->Reveal(); },
      this);
  // The engine may have drawn its first frame already; this one follows the callback.
  engine_view_controller_force_redraw(viewController_.get());
  return true;
}

LRESULT ViewHostWindow::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // Empty while the native window and the controller are being created, and again after
  // BeforeDestroy; messages then go straight to the base class.
  if (viewController_) {
    intptr_t result = 0;
    if (engine_view_controller_handle_top_level_message(viewController_.get(), window, message,
                                                        wparam, lparam, &result)) {
      // A message the engine takes ends here, so the base class's handling of it does not run.
      return result;
    }
    if (message == WM_FONTCHANGE) {
      engine_reload_system_fonts(engine_view_controller_get_engine(viewController_.get()));
    }
  }
  return Win32Window::HandleMessage(window, message, wparam, lparam);
}

void ViewHostWindow::BeforeDestroy() {
  // reset clears the field before the engine goes, so that the messages its
  // shutdown brings no longer reach it.
  viewController_.reset();
  Win32Window::BeforeDestroy();
}
