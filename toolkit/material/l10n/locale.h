#pragma once

#include <string>

namespace ui {

// A language of the interface, such as "de"; no country or script.
struct Locale {
  std::string language;

  friend bool operator==(const Locale&, const Locale&) = default;
};

}  // namespace ui
