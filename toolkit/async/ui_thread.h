#pragma once

#include <chrono>
#include <functional>

namespace ui {

using UiTask = std::function<void()>;
// Runs a task on the UI thread once the delay has passed (at once for zero).
using UiTaskPoster = std::function<void(std::chrono::milliseconds delay, UiTask task)>;

// Installed once by whoever owns the UI thread: the engine binding in the
// program, a pumped queue in tests.
void setUiTaskPoster(UiTaskPoster poster);

// Runs task later on the UI thread. Any thread may call it.
void postToUiThread(UiTask task);

// Runs task on the UI thread once delay has passed, as a timer does. Any
// thread may call it.
void postToUiThreadAfter(std::chrono::milliseconds delay, UiTask task);

}  // namespace ui
