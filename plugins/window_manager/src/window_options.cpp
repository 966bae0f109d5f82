/*
 * Reads the window options from JSON into a struct whose unset members mean "leave as is". The
 * small readers throw on a bad value, and parseWindowOptions turns any such exception, like those
 * of the JSON library, into one message, so callers see no exceptions from bad input and no
 * half-read options.
 */
#include "window_options.h"

#include <cstdint>

#include <nlohmann/json.hpp>

namespace window_manager {

namespace {

using nlohmann::json;

// A missing side or one that is not a number throws inside the JSON library; zero and negative
// sides are refused here.
LogicalSize readSize(const json& value) {
  const double width = value.at("width").get<double>();
  const double height = value.at("height").get<double>();
  if (width <= 0 || height <= 0) throw std::invalid_argument("sizes must be positive");
  return {width, height};
}

// A whole number that fits 32 bits, and nothing that would have to be cut or
// wrapped to fit.
uint32_t readColor(const json& value) {
  // The library keeps -1 as a signed number and 1.5 or 1e20 as floating point, so the type check
  // refuses those. 4294967296 passes it and fails the range check. The type check must come first,
  // as get would convert the others without complaint.
  if (!value.is_number_unsigned() || value.get<uint64_t>() > UINT32_MAX) {
    throw std::invalid_argument("the background colour must be a 32-bit ARGB number");
  }
  return static_cast<uint32_t>(value.get<uint64_t>());
}

TitleBarStyle readTitleBarStyle(const std::string& name) {
  if (name == "normal") return TitleBarStyle::normal;
  if (name == "hidden") return TitleBarStyle::hidden;
  throw std::invalid_argument("unknown title bar style " + name);
}

}  // namespace

std::optional<WindowOptions> parseWindowOptions(const std::string& text, std::string& error) {
  try {
    const json value = json::parse(text);
    if (value.is_null()) return WindowOptions{};
    if (!value.is_object()) throw std::invalid_argument("the options must be an object");
    WindowOptions options;
    // Only an absent key leaves an option unset; a key with the value null is an error, here and
    // for the options below.
    if (value.contains("size")) options.size = readSize(value["size"]);
    if (value.contains("center")) options.center = value["center"].get<bool>();
    if (value.contains("minimumSize")) options.minimumSize = readSize(value["minimumSize"]);
    if (value.contains("backgroundColor")) {
      options.backgroundColor = readColor(value["backgroundColor"]);
    }
    if (value.contains("skipTaskbar")) options.skipTaskbar = value["skipTaskbar"].get<bool>();
    if (value.contains("title")) options.title = value["title"].get<std::string>();
    if (value.contains("titleBarStyle")) {
      options.titleBarStyle = readTitleBarStyle(value["titleBarStyle"].get<std::string>());
    }
    return options;
  } catch (const std::exception& failure) {
    // On success error is left untouched, so callers should go by the returned optional.
    error = std::string("Invalid window options: ") + failure.what();
    return std::nullopt;
  }
}

}  // namespace window_manager
