#pragma once

// The home screen: the control panel beside the drawn board.
#include "tester/src/ui/home_view/lumacet_home.h"
