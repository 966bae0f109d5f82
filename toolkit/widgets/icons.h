#pragma once

// Codepoints of the icon font's glyphs that the screens show.
namespace ui::icons {

inline constexpr char32_t lightMode = 0xE518;       // sun
inline constexpr char32_t darkMode = 0xE51C;        // crescent moon
inline constexpr char32_t brightnessAuto = 0xE1AB;  // "A" in a sun
inline constexpr char32_t language = 0xE894;        // globe
inline constexpr char32_t moreVert = 0xE5D4;        // three dots, vertical
inline constexpr char32_t refresh = 0xE5D5;
inline constexpr char32_t touchApp = 0xE913;     // pointing hand
inline constexpr char32_t mailOutline = 0xE0E1;  // envelope, outlined
inline constexpr char32_t check = 0xE5CA;
inline constexpr char32_t close = 0xE5CD;
inline constexpr char32_t keyboard = 0xE312;
inline constexpr char32_t arrowDropDown = 0xE5C5;

}  // namespace ui::icons
