#pragma once

#include <functional>
#include <vector>

#include "toolkit/painting/text_run.h"

namespace lumacet {

// Measures the runs in order, in UI tasks of a few milliseconds each, each
// task posting the next: the texts and fonts they need are ready while the
// program is idle, and an event that comes meanwhile waits behind one task
// at most.
void measureInIdleTasks(std::vector<ui::TextRun> runs,
                        std::function<void(const ui::TextRun&)> measure);

}  // namespace lumacet
