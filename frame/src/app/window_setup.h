#pragma once

#include <functional>
#include <string>

#include "frame/src/app/app_providers.h"
#include "toolkit/async/future.h"

namespace morvek {

// Calls a method of the window-management plugin with JSON arguments; the
// result is the plugin's JSON reply.
using WindowManagerCall =
    std::function<ui::Future<std::string>(const std::string& method, const std::string& arguments)>;

// The options the window gets once it is ready: size, centring, minimum size,
// a transparent background, a taskbar button, the title and the system frame.
std::string windowOptionsJson(const AppSpec& app);

// Puts the content into the window; completes once its first frame is painted.
using ShowContent = std::function<ui::Future<void>()>;

// Waits for the plugin and applies the options, then puts the content in and,
// once its first frame is painted, shows and focuses the window: it appears
// once, at its size and place, with its content. Stops quietly at the first
// call that fails: the window then keeps what the host gave it, and the
// content goes in all the same. Never fails.
ui::Future<void> setUpWindow(const WindowManagerCall& call, const AppSpec& app,
                             const ShowContent& showContent);

}  // namespace morvek
