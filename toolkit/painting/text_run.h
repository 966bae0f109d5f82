#pragma once

#include <string>

#include "engine/module_abi.h"
#include "toolkit/painting/text_style.h"

namespace ui {

// A paragraph ready for the engine: text, style, cut and wrap width. Owns
// the strings that the engine's spec points into.
struct TextRun {
  std::string text;
  TextStyle style;
  TextLayout layout;
  double maxWidth = -1;  // < 0: one unbounded line per paragraph

  EngineTextSpec spec() const;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

}  // namespace ui
