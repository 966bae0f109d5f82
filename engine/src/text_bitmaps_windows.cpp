/*
 * Lays text out at its device size, merges the coverage of its glyph runs into one premultiplied
 * bitmap, and blits that at whole pixels. draw splits the origin into a whole pixel and eighths;
 * the eighths go into the cache key and into make, the whole pixel is added only when blitting.
 * make lets the layout draw into GlyphCoverage, which collects one analysis per run and the union
 * of their bounds. The alpha of the colour stays out of the bitmap and is applied at the blit.
 */
#include "text_bitmaps_windows.h"

#include <dwrite_3.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "glyph_run_sink_windows.h"
#include "text_layouts_windows.h"
#include "text_spec_key.h"

namespace engine {

namespace {

using Microsoft::WRL::ComPtr;

constexpr size_t keptBitmaps = 2048;
// Places within a pixel that an origin is rounded to, per axis.
constexpr int subpixels = 8;

// Takes the glyph runs of a layout as DirectWrite draws it, each rendered
// to grey coverage.
class GlyphCoverage : public GlyphRunSink {
 public:
  explicit GlyphCoverage(IDWriteFactory2* factory) : factory_(factory) {}

  // The coverage of every run, in device pixels relative to the layout's
  // origin; empty when nothing inks.
  RECT bounds{0, 0, 0, 0};
  std::vector<ComPtr<IDWriteGlyphRunAnalysis>> runs;

  // The baseline already includes the origin given to Draw, so the fraction of a pixel shapes the
  // coverage. A run that fails or inks nothing is skipped with S_OK, so that the layout goes on to
  // its remaining runs.
  HRESULT STDMETHODCALLTYPE DrawGlyphRun(void*, FLOAT baselineX, FLOAT baselineY,
                                         DWRITE_MEASURING_MODE measuring,
                                         const DWRITE_GLYPH_RUN* run,
                                         const DWRITE_GLYPH_RUN_DESCRIPTION*, IUnknown*) override {
    ComPtr<IDWriteGlyphRunAnalysis> analysis;
    RECT runBounds{};
    if (FAILED(factory_->CreateGlyphRunAnalysis(
            run, nullptr, DWRITE_RENDERING_MODE_NATURAL_SYMMETRIC, measuring,
            DWRITE_GRID_FIT_MODE_DEFAULT, DWRITE_TEXT_ANTIALIAS_MODE_GRAYSCALE, baselineX,
            baselineY, &analysis)) ||
        FAILED(analysis->GetAlphaTextureBounds(DWRITE_TEXTURE_ALIASED_1x1, &runBounds)) ||
        IsRectEmpty(&runBounds)) {
      return S_OK;
    }
    // UnionRect ignores an empty rectangle, so the initial zero bounds do not stretch the union to
    // the origin.
    UnionRect(&bounds, &bounds, &runBounds);
    runs.push_back(analysis);
    return S_OK;
  }

 private:
  // Not owned; the sink lives only for one call of make.
  IDWriteFactory2* factory_;
};

}  // namespace

TextBitmaps::TextBitmaps(TextLayouts& layouts) : layouts_(layouts), bitmaps_(keptBitmaps) {}

TextBitmaps::Bitmap TextBitmaps::make(ID2D1RenderTarget* target, const EngineTextSpec& spec,
                                      EngineColor rgb, float originX, float originY) {
  GlyphCoverage coverage(layouts_.factory());
  const TextLayouts::Laid& laid = layouts_.laid(spec);
  laid.layout->Draw(nullptr, &coverage, originX, originY);
  Bitmap made{nullptr, {coverage.bounds.left, coverage.bounds.top}, laid.visibleHeight};
  const int width = coverage.bounds.right - coverage.bounds.left;
  const int height = coverage.bounds.bottom - coverage.bounds.top;
  // The bitmap stays null here, at which draw returns early.
  if (coverage.runs.empty()) return made;
  std::vector<uint8_t> alpha(static_cast<size_t>(width) * height);
  std::vector<uint8_t> runAlpha;
  for (const auto& run : coverage.runs) {
    RECT bounds{};
    run->GetAlphaTextureBounds(DWRITE_TEXTURE_ALIASED_1x1, &bounds);
    const int runWidth = bounds.right - bounds.left;
    // Sized and zeroed anew for each run, as the buffer is shared between them.
    runAlpha.assign(static_cast<size_t>(runWidth) * (bounds.bottom - bounds.top), 0);
    if (FAILED(run->CreateAlphaTexture(DWRITE_TEXTURE_ALIASED_1x1, &bounds, runAlpha.data(),
                                       static_cast<UINT32>(runAlpha.size())))) {
      continue;
    }
    // Runs that touch add up, as their glyphs' ink would.
    for (int y = bounds.top; y < bounds.bottom; ++y) {
      for (int x = bounds.left; x < bounds.right; ++x) {
        // Both rectangles are relative to the layout's origin, so subtracting each one's own
        // corner finds the same pixel in either buffer.
        uint8_t& into = alpha[(y - coverage.bounds.top) * width + (x - coverage.bounds.left)];
        into = static_cast<uint8_t>(
            std::min(255, into + runAlpha[(y - bounds.top) * runWidth + (x - bounds.left)]));
      }
    }
  }
  std::vector<uint32_t> tinted(alpha.size());
  for (size_t i = 0; i < alpha.size(); ++i) {
    const uint32_t a = alpha[i];
    // Adding 127 rounds to the nearest value: channel 200 at coverage 130 gives 26127 / 255 = 102,
    // where plain division would give 101.
    const auto premultiplied = [a](uint32_t channel) { return (channel * a + 127) / 255; };
    tinted[i] = a << 24 | premultiplied((rgb >> 16) & 0xFF) << 16 |
                premultiplied((rgb >> 8) & 0xFF) << 8 | premultiplied(rgb & 0xFF);
  }
  target->CreateBitmap(
      D2D1::SizeU(width, height), tinted.data(), width * 4,
      D2D1::BitmapProperties(
          D2D1::PixelFormat(DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED), 96, 96),
      &made.bitmap);
  return made;
}

void TextBitmaps::draw(ID2D1RenderTarget* target, const EngineTextSpec& spec, double x, double y,
                       EngineColor color) {
  D2D1_MATRIX_3X2_F transform;
  target->GetTransform(&transform);
  const double scale = transform._11;
  EngineTextSpec drawnSpec = spec;
  drawnSpec.size *= scale;
  drawnSpec.letter_spacing *= scale;
  if (spec.max_width >= 0) drawnSpec.max_width *= scale;
  // The origin in device pixels: a whole pixel and eighths of one.
  const auto split = [](double at) {
    // Rounding comes before the split so that it can carry: 10.97 becomes 88 eighths, which is
    // pixel 11 and eighth 0. floor keeps the eighths within 0 to 7 left of zero too: -0.3 becomes
    // -2 eighths, which is pixel -1 and eighth 6.
    const double eighths = std::round(at * subpixels);
    const double pixel = std::floor(eighths / subpixels);
    return std::pair{static_cast<long>(pixel), static_cast<int>(eighths - pixel * subpixels)};
  };
  const auto [pixelX, eighthX] = split(x * scale + transform._31);
  const auto [pixelY, eighthY] = split(y * scale + transform._32);
  const EngineColor rgb = color & 0xFFFFFF;
  // The key holds the spec as scaled, so another scale gets its own bitmap, while draws that
  // differ only in alpha or by whole pixels share one.
  const Bitmap& made = bitmaps_.get({textSpecKey(drawnSpec), rgb, eighthX, eighthY}, [&] {
    return make(target, drawnSpec, rgb, static_cast<float>(eighthX) / subpixels,
                static_cast<float>(eighthY) / subpixels);
  });
  if (!made.bitmap) return;
  const D2D1_SIZE_U size = made.bitmap->GetPixelSize();
  // make drew with only the fraction as its origin, so its offset counts from the origin's whole
  // pixel.
  const auto left = static_cast<float>(pixelX + made.offset.x);
  const auto top = static_cast<float>(pixelY + made.offset.y);
  const double visibleHeight = made.visibleHeight;
  // The positions are device pixels by now; the caller's transform would scale them a second time,
  // and is put back at the end.
  target->SetTransform(D2D1::Matrix3x2F::Identity());
  // The clip's bottom counts from the exact origin: pixelY 40, eighthY 4 and a visible height of
  // 30 end it at 70.5.
  if (visibleHeight >= 0) {
    // The lines past the limit are in the layout but hidden.
    target->PushAxisAlignedClip(
        D2D1::RectF(left, static_cast<float>(pixelY), left + static_cast<float>(size.width),
                    static_cast<float>(pixelY + eighthY / double{subpixels} + visibleHeight)),
        D2D1_ANTIALIAS_MODE_ALIASED);
  }
  // The rectangle has the bitmap's own size at a whole pixel, so nearest neighbour copies pixels
  // one to one.
  target->DrawBitmap(made.bitmap.Get(),
                     D2D1::RectF(left, top, left + static_cast<float>(size.width),
                                 top + static_cast<float>(size.height)),
                     (color >> 24) / 255.0f, D2D1_BITMAP_INTERPOLATION_MODE_NEAREST_NEIGHBOR);
  if (visibleHeight >= 0) target->PopAxisAlignedClip();
  target->SetTransform(transform);
}

void TextBitmaps::endFrame() { bitmaps_.endFrame(); }

}  // namespace engine
