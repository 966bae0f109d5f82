#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "app_fonts_linux.h"
#include "glow_masks_linux.h"
#include "pixel_rects.h"
#include "renderer.h"
#include "shape_masks_linux.h"
#include "text_layouts_linux.h"
#include "view_platform.h"

namespace engine {

// Paints the module's frames with Cairo and its text with Pango.
class CairoRenderer : public Renderer {
 public:
  // fontsFolder holds the fonts that ship with the program.
  explicit CairoRenderer(const std::filesystem::path& fontsFolder);

  const EngineCanvasApi& canvasApi() const override;
  EngineTextMetrics measureText(const EngineTextSpec& spec) override;
  void endFrame() override;
  void reloadFonts() override;

  // What a frame changed: nothing unless painted; then the device pixels in
  // damage, or all of them when there is none.
  struct Painted {
    bool painted = false;
    std::optional<std::vector<PixelRect>> damage;
  };
  // Paints a frame into width x height pixels of 32-bit XRGB, rows stride
  // bytes apart, which keep the last frame.
  Painted paint(unsigned char* pixels, int width, int height, int stride, double devicePixelRatio,
                const ViewPlatform::PaintFrame& paintFrame);

 private:
  AppFonts fonts_;
  TextLayouts text_;
  GlowMasks glows_;
  ShapeMasks shapes_;
};

}  // namespace engine
