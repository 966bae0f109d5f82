#pragma once

#include <windows.h>

// Lets the system scale the window's title bar and frame with the monitor's
// DPI, where the system offers that.
void EnableCaptionDpiScaling(HWND window);
