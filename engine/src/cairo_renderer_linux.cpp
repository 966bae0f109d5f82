/*
 * Paints each frame straight into the caller's pixel buffer through a short-lived Cairo surface,
 * while the text, glow and shape helpers live on between frames and are lent to each canvas.
 */
#include "cairo_renderer_linux.h"

#include <fontconfig/fontconfig.h>

#include "canvas_linux.h"

namespace engine {

CairoRenderer::CairoRenderer(const std::filesystem::path& fontsFolder) : fonts_(fontsFolder) {}

const EngineCanvasApi& CairoRenderer::canvasApi() const { return cairoCanvasApi(); }

EngineTextMetrics CairoRenderer::measureText(const EngineTextSpec& spec) {
  return text_.measure(spec);
}

void CairoRenderer::endFrame() {
  text_.endFrame();
  glows_.endFrame();
  shapes_.endFrame();
}

void CairoRenderer::reloadFonts() {
  // This replaces fontconfig's current configuration and with it the added app fonts, so they must
  // go back in before the text side reloads.
  FcInitReinitialize();
  fonts_.addToFontconfig();
  text_.reloadFonts();
}

CairoRenderer::Painted CairoRenderer::paint(unsigned char* pixels, int width, int height,
                                            int stride, double devicePixelRatio,
                                            const ViewPlatform::PaintFrame& paintFrame) {
  cairo_surface_t* target =
      cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_RGB24, width, height, stride);
  cairo_t* cairo = cairo_create(target);
  cairo_scale(cairo, devicePixelRatio, devicePixelRatio);
  EngineCanvas canvas{{cairo},          &text_, &glows_, &shapes_, width, height,
                      devicePixelRatio, false,  {},      {},       0,     {}};
  // The callback works in logical pixels: 300 device pixels at a ratio of 1.5 are 200.
  paintFrame(&canvas, width / devicePixelRatio, height / devicePixelRatio);
  // Damage drops this context from the targets without destroying it, so it is released here
  // either way.
  cairo_destroy(cairo);
  // Cairo must finish its own writes before finishFrame copies into the same memory.
  cairo_surface_flush(target);
  finishFrame(canvas, pixels, stride);
  cairo_surface_destroy(target);
  return {canvas.painted, std::move(canvas.damage)};
}

}  // namespace engine
