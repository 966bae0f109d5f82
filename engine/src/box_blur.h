#pragma once

#include <cstdint>

namespace engine {

// One horizontal and one vertical box-filter pass over an 8-bit alpha image,
// each averaging 2 * radius + 1 pixels, with transparency outside the image.
// Three calls approximate a Gaussian blur.
void boxBlur(uint8_t* pixels, int width, int height, int stride, int radius);

}  // namespace engine
