/*
 * Arithmetic on size ranges that layout code uses to pick a size or to derive a child's
 * constraints. The results are new values, and where a minimum and maximum conflict, the minimum
 * wins.
 */
#include "toolkit/layout/constraints.h"

#include <algorithm>

namespace ui {

Size Constraints::biggest() const {
  return {hasBoundedWidth() ? maxWidth : minWidth, hasBoundedHeight() ? maxHeight : minHeight};
}

Size Constraints::constrain(Size size) const {
  // std::clamp is undefined when its upper bound is below its lower one, hence the inner max.
  return {std::clamp(size.width, minWidth, std::max(minWidth, maxWidth)),
          std::clamp(size.height, minHeight, std::max(minHeight, maxHeight))};
}

Constraints Constraints::deflate(const EdgeInsets& insets) const {
  double horizontal = insets.horizontal();
  double vertical = insets.vertical();
  double minW = std::max(0.0, minWidth - horizontal);
  double minH = std::max(0.0, minHeight - vertical);
  // Widths of 50 to 100 less 60 become 0 to 40.
  return {minW, std::max(minW, maxWidth - horizontal), minH, std::max(minH, maxHeight - vertical)};
}

Constraints Constraints::tighten(std::optional<double> width, std::optional<double> height) const {
  Constraints result = *this;
  if (width) {
    // Asking for 500 within 0 to 300 gives exactly 300.
    result.minWidth = result.maxWidth = std::clamp(*width, minWidth, std::max(minWidth, maxWidth));
  }
  if (height) {
    result.minHeight = result.maxHeight =
        std::clamp(*height, minHeight, std::max(minHeight, maxHeight));
  }
  return result;
}

}  // namespace ui
