/*
 * Fills the engine's text spec from a run: numbers are copied but strings are only pointed to, so
 * the run must outlive the spec and keep its strings unchanged.
 */
#include "toolkit/painting/text_run.h"

namespace ui {

EngineTextSpec TextRun::spec() const {
  EngineTextSpec result{};
  result.text = text.c_str();
  // An empty family is passed as null, not as a pointer to an empty string.
  result.family = style.family.empty() ? nullptr : style.family.c_str();
  result.size = style.size;
  result.weight = style.weight;
  result.letter_spacing = style.letterSpacing;
  result.line_height = style.lineHeight;
  result.max_width = maxWidth;
  result.max_lines = layout.maxLines;
  result.ellipsis = layout.ellipsis ? 1 : 0;
  switch (layout.align) {
    case TextAlign::start:
      result.align = ENGINE_TEXT_ALIGN_START;
      break;
    case TextAlign::center:
      result.align = ENGINE_TEXT_ALIGN_CENTER;
      break;
    case TextAlign::end:
      result.align = ENGINE_TEXT_ALIGN_END;
      break;
  }
  return result;
}

}  // namespace ui
