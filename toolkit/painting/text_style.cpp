/*
 * Each method copies the whole style, changes one field and returns the copy, so calls can be
 * chained and the style they start from stays as it was.
 */
#include "toolkit/painting/text_style.h"

#include <utility>

namespace ui {

TextStyle TextStyle::withFamily(std::string value) const {
  TextStyle copy = *this;
  // The parameter already belongs to this call, so moving it avoids a second copy.
  copy.family = std::move(value);
  return copy;
}

TextStyle TextStyle::withSize(double value) const {
  TextStyle copy = *this;
  copy.size = value;
  return copy;
}

TextStyle TextStyle::withWeight(int value) const {
  TextStyle copy = *this;
  copy.weight = value;
  return copy;
}

TextStyle TextStyle::withLetterSpacing(double value) const {
  TextStyle copy = *this;
  copy.letterSpacing = value;
  return copy;
}

TextStyle TextStyle::withLineHeight(double value) const {
  TextStyle copy = *this;
  copy.lineHeight = value;
  return copy;
}

TextStyle TextStyle::withColor(Color value) const {
  TextStyle copy = *this;
  copy.color = value;
  return copy;
}

}  // namespace ui
