#pragma once

#include <functional>
#include <vector>

#include "toolkit/painting/text_run.h"

namespace lumacet {

// Measures the runs in order, one per UI task, each task posting the next:
// the fonts they need load while the program is idle, and an event that
// comes meanwhile waits behind one run at most.
void measureInIdleTasks(std::vector<ui::TextRun> runs,
                        std::function<void(const ui::TextRun&)> measure);

}  // namespace lumacet
