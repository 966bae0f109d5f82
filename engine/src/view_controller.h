#pragma once

// The view controller of the system being built.
#ifdef _WIN32
#include "view_controller_windows.h"
#else
#include "view_controller_linux.h"
#endif
