#pragma once

#include <windows.h>

// Gives the window a dark title bar when Windows asks apps to be dark, and a
// light one when it asks them to be light. Without the setting the window
// keeps the look the system gives it.
void ApplyTitleBarTheme(HWND window);
