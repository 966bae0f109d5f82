#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/module_abi.h"

namespace engine {

// A glow's shape in device pixels: what its blurred mask depends on.
struct GlowShape {
  int width, height;
  int radius4, spread4;  // corner radius and spread in quarter pixels
  int boxRadius;         // of each of the blur passes
  auto operator<=>(const GlowShape&) const = default;
};

// The shape of a glow around area, drawn scale device pixels per logical
// pixel; none when it covers no pixel.
std::optional<GlowShape> glowShape(EngineRoundRect area, double scale, double blurRadius,
                                   double spread);

// An 8-bit alpha image of the shape grown by its spread and blurred: the
// shape's top-left corner sits padding pixels into the image.
struct GlowMask {
  int width, height, stride;  // stride: a multiple of 4 bytes
  int padding;
  std::vector<uint8_t> alpha;
};

GlowMask makeGlowMask(const GlowShape& shape);

}  // namespace engine
