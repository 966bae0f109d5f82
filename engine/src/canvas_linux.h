#pragma once

#include <cairo.h>

#include <optional>
#include <vector>

#include "engine/module_abi.h"
#include "pixel_rects.h"

namespace engine {
class GlowMasks;
class ShapeMasks;
class TextLayouts;
}  // namespace engine

// The module's canvas for one frame on a window surface of width x height
// device pixels. Drawing goes to every target: the surface itself, scaled
// to logical pixels, or after damage one scratch surface per damaged area.
struct EngineCanvas {
  std::vector<cairo_t*> targets;
  engine::TextLayouts* text;
  engine::GlowMasks* glows;
  engine::ShapeMasks* shapes;
  int width, height;
  double devicePixelRatio;
  // Set by the frame's first drawing or damage: a frame without either
  // leaves the surface as it was.
  bool painted = false;
  // The device pixels the frame changes, one scratch target each; none:
  // all of them.
  std::optional<std::vector<engine::PixelRect>> damage;
  // The device pixels each scratch target holds.
  std::vector<engine::PixelRect> scratchAreas;
  // Clips in force, and at each save.
  int clips = 0;
  std::vector<int> savedClips;
};

namespace engine {

const EngineCanvasApi& cairoCanvasApi();
// Copies what a damaged frame drew into its areas onto the surface's pixels,
// rows stride bytes apart, and lets go of the scratch targets.
void finishFrame(EngineCanvas& canvas, unsigned char* pixels, int stride);

}  // namespace engine
