#pragma once

#include <functional>

namespace ui {

using UiTask = std::function<void()>;
using UiTaskPoster = std::function<void(UiTask)>;

// Installed once by whoever owns the UI thread: the engine binding in the
// program, a pumped queue in tests.
void setUiTaskPoster(UiTaskPoster poster);

// Runs task later on the UI thread. Any thread may call it.
void postToUiThread(UiTask task);

}  // namespace ui
