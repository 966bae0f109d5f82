#pragma once

#include <windows.h>

// The system calls whose use leaves nothing a test could read back from the
// system afterwards. Tests put recording versions in; the program never does.
struct SystemCalls {
  ATOM(WINAPI* registerClass)(const WNDCLASSW* description);
  HRESULT(WINAPI* setWindowAttribute)(HWND window, DWORD attribute, LPCVOID value, DWORD size);
};

SystemCalls& systemCalls();
