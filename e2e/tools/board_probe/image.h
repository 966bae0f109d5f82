#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace probe {

// An RGB screenshot read from a binary PPM (P6, 8 bits per channel).
class Image {
 public:
  // Throws std::runtime_error when the file is missing or not a P6 PPM.
  static Image load(const std::string& path);

  int width() const { return width_; }
  int height() const { return height_; }
  // 0xRRGGBB; pixels outside the image read as 0xFFFFFFFF, which no pixel has.
  uint32_t at(int x, int y) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> rgb_;
};

struct Region {
  int x0, y0, x1, y1;  // half-open: x0 <= x < x1, y0 <= y < y1
};

}  // namespace probe
