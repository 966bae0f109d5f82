/*
 * Passes tasks from any thread to the one installed poster, which decides how they reach the UI
 * thread; without a poster a task is reported and dropped.
 */
#include "toolkit/async/ui_thread.h"

#include <mutex>
#include <utility>

#include "toolkit/async/unhandled_error.h"

namespace ui {
namespace {

std::mutex posterMutex;
UiTaskPoster installedPoster;

}  // namespace

void setUiTaskPoster(UiTaskPoster poster) {
  std::lock_guard lock(posterMutex);
  installedPoster = std::move(poster);
}

void postToUiThread(UiTask task) {
  postToUiThreadAfter(std::chrono::milliseconds(0), std::move(task));
}

void postToUiThreadAfter(std::chrono::milliseconds delay, UiTask task) {
  UiTaskPoster poster;
  {
    std::lock_guard lock(posterMutex);
    // Copied so that the poster is called without the lock and may itself post or install another.
    poster = installedPoster;
  }
  if (!poster) {
    reportUnhandledError("a task was posted before the UI thread was set up; it is dropped");
    return;
  }
  poster(delay, std::move(task));
}

}  // namespace ui
