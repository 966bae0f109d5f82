#pragma once

#include <limits>
#include <optional>

#include "toolkit/painting/geometry.h"

namespace ui {

inline constexpr double unbounded = std::numeric_limits<double>::infinity();

// The sizes a parent allows a child: width and height each between a
// minimum and a maximum, the maximum possibly unbounded.
struct Constraints {
  double minWidth = 0;
  double maxWidth = unbounded;
  double minHeight = 0;
  double maxHeight = unbounded;

  static Constraints tight(Size size) { return {size.width, size.width, size.height, size.height}; }
  static Constraints loose(Size size) { return {0, size.width, 0, size.height}; }

  bool hasBoundedWidth() const { return maxWidth < unbounded; }
  bool hasBoundedHeight() const { return maxHeight < unbounded; }
  Size smallest() const { return {minWidth, minHeight}; }
  // The largest allowed size, with an unbounded side falling back to its minimum.
  Size biggest() const;
  Size constrain(Size size) const;
  Constraints loosen() const { return {0, maxWidth, 0, maxHeight}; }
  Constraints deflate(const EdgeInsets& insets) const;
  // Fixes the given sides to a value inside these constraints.
  Constraints tighten(std::optional<double> width, std::optional<double> height) const;

  friend bool operator==(const Constraints&, const Constraints&) = default;
};

}  // namespace ui
