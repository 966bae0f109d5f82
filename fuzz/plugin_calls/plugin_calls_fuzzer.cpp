// Any method call with any JSON arguments on the plugins' channels. The first
// byte picks the channel; the rest is the method name and the arguments,
// cut at the first NUL as they cross the engine's C interface.
// window_manager: never throws, answers every call, acts only on a call it
// accepts, and takes options only as sent and only ones a window can take.
// screen_info: answers "getDisplays" alone, with the displays it was given
// (names of any bytes) as a JSON list, and asks for them only then.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "screen_info_calls.h"
#include "window_actions.h"

namespace {

[[noreturn]] void fail(const std::string& what, const std::string& method,
                       const std::string& arguments) {
  std::fprintf(stderr, "plugin call %s(%s): %s\n", method.c_str(), arguments.c_str(), what.c_str());
  std::abort();
}

std::string cString(std::string text) { return text.substr(0, text.find('\0')); }

const char* const windowMethods[] = {"ensureInitialized", "waitUntilReadyToShow", "show", "focus"};

class RecordingWindow : public window_manager::WindowActions {
 public:
  void apply(const window_manager::WindowOptions& options) override { applied.push_back(options); }
  void show() override { ++shown; }
  void focus() override { ++focused; }

  std::vector<window_manager::WindowOptions> applied;
  int shown = 0;
  int focused = 0;
};

bool usable(const std::optional<window_manager::LogicalSize>& size) {
  return !size || (std::isfinite(size->width) && std::isfinite(size->height) && size->width > 0 &&
                   size->height > 0);
}

// Whether an option holds what the arguments sent under name, or is absent
// when they sent nothing; JSON compares numbers by value, whatever their kind.
template <class T, class Equal>
bool asSent(const nlohmann::json& arguments, const char* name, const std::optional<T>& option,
            Equal equal) {
  if (!arguments.contains(name)) return !option;
  return option && equal(arguments[name], *option);
}

bool sameSize(const nlohmann::json& sent, const window_manager::LogicalSize& size) {
  return sent["width"] == size.width && sent["height"] == size.height;
}

bool sameValue(const nlohmann::json& sent, const auto& value) { return sent == value; }

bool takenAsSent(const std::string& text, const window_manager::WindowOptions& options) {
  const auto sent = nlohmann::json::parse(text, nullptr, false);
  if (!sent.is_object()) return sent.is_null();
  const std::optional<bool> center =
      sent.contains("center") ? std::optional<bool>(options.center) : std::nullopt;
  return asSent(sent, "size", options.size, sameSize) &&
         asSent(sent, "minimumSize", options.minimumSize, sameSize) &&
         asSent(sent, "center", center, sameValue<bool>) &&
         asSent(sent, "backgroundColor", options.backgroundColor, sameValue<uint32_t>) &&
         asSent(sent, "skipTaskbar", options.skipTaskbar, sameValue<bool>) &&
         asSent(sent, "title", options.title, sameValue<std::string>);
}

void callWindowManager(FuzzedDataProvider& input) {
  const std::string method = input.ConsumeBool() ? input.PickValueInArray(windowMethods)
                                                 : cString(input.ConsumeRandomLengthString(24));
  const std::string arguments = cString(input.ConsumeRemainingBytesAsString());
  RecordingWindow window;
  const window_manager::MethodAnswer answer =
      window_manager::answerMethodCall(window, method, arguments);

  const size_t actions = window.applied.size() + window.shown + window.focused;
  if (!answer.ok) {
    if (answer.result.empty()) fail("an error without a message", method, arguments);
    if (actions != 0) fail("a refused call acted on the window", method, arguments);
    return;
  }
  if (answer.result != "null") fail("an answer that is not null", method, arguments);
  if (actions != (method == "ensureInitialized" ? 0u : 1u)) {
    fail("an accepted call did not act exactly once", method, arguments);
  }
  for (const auto& options : window.applied) {
    if (!usable(options.size) || !usable(options.minimumSize)) {
      fail("a size that no window can take was accepted", method, arguments);
    }
    if (!takenAsSent(arguments, options))
      fail("an option differs from the one sent", method, arguments);
  }
}

// The JSON text of name, or none when it is not UTF-8.
std::optional<std::string> asJson(const std::string& name) {
  try {
    return nlohmann::json(name).dump();
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

void callScreenInfo(FuzzedDataProvider& input) {
  const std::string method =
      input.ConsumeBool() ? "getDisplays" : cString(input.ConsumeRandomLengthString(24));
  std::vector<screen_info::DisplayInfo> displays(input.ConsumeIntegralInRange(0, 4));
  for (auto& display : displays) {
    display.name = input.ConsumeRandomLengthString(32);
    for (int* field : {&display.bounds.x, &display.bounds.y, &display.bounds.width,
                       &display.bounds.height, &display.workArea.x, &display.workArea.y,
                       &display.workArea.width, &display.workArea.height}) {
      *field = input.ConsumeIntegral<int>();
    }
    display.dpi = input.ConsumeIntegral<unsigned int>();
  }
  int asked = 0;
  const screen_info::MethodAnswer answer = screen_info::answerMethodCall(method, [&] {
    ++asked;
    return displays;
  });
  const bool known = method == "getDisplays";
  if (answer.ok != known || asked != (known ? 1 : 0)) fail("the wrong method ran", method, "");
  if (!known) return;

  const auto list = nlohmann::json::parse(answer.result, nullptr, false);
  if (!list.is_array() || list.size() != displays.size()) fail("not the list", method, "");
  for (size_t i = 0; i < displays.size(); ++i) {
    const auto& display = displays[i];
    const auto& item = list[i];
    const auto& work = item["workArea"];
    if (item["x"] != display.bounds.x || item["y"] != display.bounds.y ||
        item["width"] != display.bounds.width || item["height"] != display.bounds.height ||
        work["x"] != display.workArea.x || work["y"] != display.workArea.y ||
        work["width"] != display.workArea.width || work["height"] != display.workArea.height ||
        item["dpi"] != display.dpi || !item["name"].is_string()) {
      fail("a display changed on the way:\n" + answer.result, method, "");
    }
    if (asJson(display.name) && item["name"] != display.name) {
      fail("a UTF-8 name changed on the way: " + *asJson(display.name), method, "");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  if (input.ConsumeBool()) {
    callWindowManager(input);
  } else {
    callScreenInfo(input);
  }
  return 0;
}
