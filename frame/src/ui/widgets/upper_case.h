#pragma once

#include <string>
#include <string_view>

namespace morvek {

// The UTF-8 text in capitals, without regard to any one language: Latin,
// Greek and Cyrillic letters change (ß becomes SS); everything else stays.
// Bytes that are not valid UTF-8 are kept as they are.
std::string toUpperCase(std::string_view text);

}  // namespace morvek
