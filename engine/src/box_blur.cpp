/*
 * Blurs an 8-bit image in place with a running sum along every row and then every column, so the
 * work per pixel does not grow with the radius. Both passes share one scratch line, sized for the
 * longer side.
 */
#include "box_blur.h"

#include <vector>

namespace engine {

namespace {

// Blurs count samples that lie step bytes apart, using scratch for the originals.
void blurLine(uint8_t* first, int count, int step, int radius, std::vector<uint8_t>& scratch) {
  for (int i = 0; i < count; ++i) scratch[i] = first[i * step];
  const int window = 2 * radius + 1;
  int sum = 0;
  for (int i = 0; i <= radius && i < count; ++i) sum += scratch[i];
  for (int i = 0; i < count; ++i) {
    first[i * step] = static_cast<uint8_t>((sum + window / 2) / window);
    int entering = i + radius + 1;
    int leaving = i - radius;
    if (entering < count) sum += scratch[entering];
    if (leaving >= 0) sum -= scratch[leaving];
  }
}

}  // namespace

void boxBlur(uint8_t* pixels, int width, int height, int stride, int radius) {
  if (radius <= 0) return;
  std::vector<uint8_t> scratch(width > height ? width : height);
  for (int y = 0; y < height; ++y) blurLine(pixels + y * stride, width, 1, radius, scratch);
  for (int x = 0; x < width; ++x) blurLine(pixels + x, height, stride, radius, scratch);
}

}  // namespace engine
