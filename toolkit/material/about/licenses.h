#pragma once

#include <span>
#include <string_view>

namespace ui {

// A component that ships with the program and the text of its licence.
struct ShippedLicense {
  std::string_view component;
  std::string_view text;
};

// Generated at build time from the copyright files of the Debian packages
// that the build takes these components from.
std::span<const ShippedLicense> shippedLicenses();

}  // namespace ui
