/*
 * Builds the window options as JSON text and chains the plugin calls that bring the window up. The
 * preparing calls are folded into one yes-or-no result, the content goes in either way, and only a
 * yes leads on to show and focus.
 */
#include "frame/src/app/window_setup.h"

#include <nlohmann/json.hpp>

namespace morvek {

namespace {

nlohmann::ordered_json sizeJson(const AppSpec::Size& size) {
  // Each inner pair starts with a string, so the list becomes a JSON object and not an array.
  return {{"width", size.width}, {"height", size.height}};
}

}  // namespace

std::string windowOptionsJson(const AppSpec& app) {
  nlohmann::ordered_json options = {
      {"size", sizeJson(app.windowSize)},
      {"center", true},
      {"minimumSize", sizeJson(app.minWindowSize)},
      {"backgroundColor", 0},
      {"skipTaskbar", false},
      {"title", std::string(app.name)},
      {"titleBarStyle", "normal"},
  };
  return options.dump();
}

ui::Future<void> setUpWindow(const WindowManagerCall& call, const AppSpec& app,
                             const ShowContent& showContent) {
  // Built up front, so the later steps carry the text and hold no reference to app, which may be
  // gone when they run.
  const std::string options = windowOptionsJson(app);
  return call("ensureInitialized", "null")
      .then([call, options](const std::string&) { return call("waitUntilReadyToShow", options); })
      .then([](const std::string&) { return true; })
      .onError([](const std::string&) { return false; })
      .then([call, showContent](bool ready) {
        ui::Future<void> painted = showContent();
        if (!ready) return painted;
        return painted.then([call] { return call("show", "null"); })
            .then([call](const std::string&) { return call("focus", "null"); })
            .then([](const std::string&) {})
            .onError([](const std::string&) {});
      });
}

}  // namespace morvek
