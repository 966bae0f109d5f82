// ostrane: opens the window with the engine and the module in it, runs the
// message loop until the window is destroyed, and exits with 0, or with 1
// when the window or the engine cannot be created.
#include <windows.h>
// After windows.h, which it needs.
#include <objbase.h>

#include "command_line.h"
#include "debug_console.h"
#include "host_project.h"
#include "view_host_window.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // Started from a command prompt, the output goes there; a debugger without
  // one gets a console of its own.
  if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent()) OpenDebugConsole();
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const HostProject project(L"data", CommandLineArgumentsUtf8());
  int exitCode = 0;
  {
    ViewHostWindow window(project);
    if (window.Open(L"ostrane", {10, 10}, {1280, 720})) {
      window.SetExitOnClose(true);
      MSG message;
      while (GetMessageW(&message, nullptr, 0, 0)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
      CoUninitialize();
    } else {
      exitCode = 1;
    }
  }
  return exitCode;
}
