#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

// The host's top-level window: created hidden at a place and size given in
// logical pixels, it keeps one child filling its client area and holding the
// focus, follows the Windows light or dark title bar, and can end the message
// loop when it is destroyed. Derived classes fill the hooks.
class Win32Window {
 public:
  struct Point {
    int32_t x;
    int32_t y;
  };
  struct Size {
    int32_t width;
    int32_t height;
  };

  Win32Window();
  virtual ~Win32Window();
  Win32Window(const Win32Window&) = delete;
  Win32Window& operator=(const Win32Window&) = delete;

  // Creates the native window, hidden, after destroying an earlier one of
  // this object. Origin and outer size are in logical pixels. Returns what
  // AfterCreate returns, or false when no window could be created.
  bool Open(const std::wstring& title, Point origin, Size size);
  // Runs the destroy hook, destroys the native window and, once no window
  // object is left, unregisters the window class.
  void Dispose();
  // Shows the window; true when it was visible before.
  bool Reveal();
  // Whether destroying the native window posts the quit message.
  void SetExitOnClose(bool exitOnClose);
  // Makes child the content: it fills the client area and gets the focus.
  void AttachContent(HWND child);
  RECT ClientBounds() const;

  // The window procedure of the host's window class.
  static LRESULT CALLBACK RouteMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

 protected:
  HWND windowHandle() const { return windowHandle_; }

  virtual LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  // The last step of Open.
  virtual bool AfterCreate();
  // The first step of Dispose.
  virtual void BeforeDestroy();

 private:
  bool exitOnClose_ = false;
  HWND windowHandle_ = nullptr;
  HWND childContent_ = nullptr;
};
