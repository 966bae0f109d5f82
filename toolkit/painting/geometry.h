/*
 * Plain value types for layout and painting arithmetic; their operations return new values and
 * leave the operands as they were. Rect stores a corner and a size, and works out its right and
 * bottom edges on request. Its area, overlaps and unite share one test for emptiness, while
 * contains and intersect compare edges directly. Equality is exact, field by field, with no
 * tolerance for rounding.
 */
#pragma once

#include <algorithm>

namespace ui {

// Positions and lengths are logical pixels.
struct Offset {
  double x = 0;
  double y = 0;

  friend Offset operator+(Offset a, Offset b) { return {a.x + b.x, a.y + b.y}; }
  friend Offset operator-(Offset a, Offset b) { return {a.x - b.x, a.y - b.y}; }
  friend Offset operator*(Offset a, double factor) { return {a.x * factor, a.y * factor}; }
  friend bool operator==(Offset, Offset) = default;
};

struct Size {
  double width = 0;
  double height = 0;

  friend bool operator==(Size, Size) = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Offset topLeft() const { return {x, y}; }
  Offset center() const { return {x + width / 2, y + height / 2}; }
  Size size() const { return {width, height}; }
  // The left and top edges are inside, the right and bottom ones are not, so a point on the edge
  // between two adjoining boxes belongs to just one.
  bool contains(Offset point) const {
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
  }
  bool contains(Rect other) const {
    return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
  }
  // Written as a negation so that a NaN size counts as empty too, like a zero or negative one.
  bool isEmpty() const { return !(width > 0 && height > 0); }
  double area() const { return isEmpty() ? 0 : width * height; }
  Rect inflate(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
  // The common part; empty when there is none.
  Rect intersect(Rect other) const {
    // For spans 0 to 10 and 15 to 20, left is 15 and the nearer right edge 10: the clamp turns -5
    // into a width of 0.
    const double left = std::max(x, other.x), top = std::max(y, other.y);
    return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
            std::max(0.0, std::min(bottom(), other.bottom()) - top)};
  }
  bool overlaps(Rect other) const { return !intersect(other).isEmpty(); }
  // The smallest box around both; an empty one adds nothing.
  Rect unite(Rect other) const {
    // An empty box still has a position, so without these checks a default Rect would stretch the
    // result to the origin.
    if (other.isEmpty()) return *this;
    if (isEmpty()) return other;
    const double left = std::min(x, other.x), top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left,
            std::max(bottom(), other.bottom()) - top};
  }
  friend bool operator==(Rect, Rect) = default;
};

struct EdgeInsets {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static constexpr EdgeInsets all(double value) { return {value, value, value, value}; }
  static constexpr EdgeInsets symmetric(double horizontal, double vertical) {
    return {horizontal, vertical, horizontal, vertical};
  }
  double horizontal() const { return left + right; }
  double vertical() const { return top + bottom; }
  friend bool operator==(EdgeInsets, EdgeInsets) = default;
};

// A point inside a box: (-1, -1) is its top-left corner, (0, 0) its centre,
// (1, 1) its bottom-right corner.
struct Alignment {
  double x = 0;
  double y = 0;

  static const Alignment topLeft, topCenter, topRight, centerLeft, center, centerRight, bottomLeft,
      bottomCenter, bottomRight;

  // Where a child of size inner goes inside outer.
  Offset place(Size outer, Size inner) const {
    // Maps -1..1 to a share of the free space: outer 100, inner 40 and x 0 give 60 * 1 / 2 = 30. A
    // larger inner gives zero or negative offsets.
    return {(outer.width - inner.width) * (x + 1) / 2, (outer.height - inner.height) * (y + 1) / 2};
  }
  friend bool operator==(Alignment, Alignment) = default;
};

// Defined out here because Alignment is still incomplete inside its own body.
inline constexpr Alignment Alignment::topLeft{-1, -1};
inline constexpr Alignment Alignment::topCenter{0, -1};
inline constexpr Alignment Alignment::topRight{1, -1};
inline constexpr Alignment Alignment::centerLeft{-1, 0};
inline constexpr Alignment Alignment::center{0, 0};
inline constexpr Alignment Alignment::centerRight{1, 0};
inline constexpr Alignment Alignment::bottomLeft{-1, 1};
inline constexpr Alignment Alignment::bottomCenter{0, 1};
inline constexpr Alignment Alignment::bottomRight{1, 1};

}  // namespace ui
