#pragma once

#include <string>

namespace ui {

std::string utf8(char32_t codepoint);

}  // namespace ui
