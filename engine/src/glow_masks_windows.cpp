/*
 * Paints glows through Direct2D from cached bitmaps that are already tinted. draw takes the scale
 * from the target's transform, looks up the shape and colour, and on a miss turns the alpha mask
 * into a premultiplied bitmap. A mask reference from the cache holds until endFrame or clear can
 * forget the entry, so draw uses it at once.
 */
#include "glow_masks_windows.h"

#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr size_t keptMasks = 64;

}  // namespace

GlowMasks::GlowMasks() : masks_(keptMasks) {}

// Wine's Direct2D does not draw opacity masks, so each mask is a bitmap
// already in its colour, drawn with the colour's opacity.
void GlowMasks::draw(ID2D1RenderTarget* target, EngineRoundRect area, EngineColor color,
                     double blurRadius, double spread) {
  D2D1_MATRIX_3X2_F transform;
  target->GetTransform(&transform);
  const double scale = transform._11;
  const auto shape = glowShape(area, scale, blurRadius, spread);
  if (!shape) return;
  // Leaving the alpha out of the key lets a glow that fades reuse one bitmap for all its
  // opacities.
  const EngineColor rgb = color & 0xFFFFFF;
  const Mask& mask = masks_.get({*shape, rgb}, [&] {
    const GlowMask pixels = makeGlowMask(*shape);
    std::vector<uint32_t> tinted(static_cast<size_t>(pixels.width) * pixels.height);
    for (int y = 0; y < pixels.height; ++y) {
      for (int x = 0; x < pixels.width; ++x) {
        const uint32_t alpha = pixels.alpha[y * pixels.stride + x];
        const auto premultiplied = [alpha](uint32_t channel) {
          // Adding 127 rounds to the nearest value: channel 150 at alpha 100 gives 15127 / 255 =
          // 59, where plain division would give 58.
          return (channel * alpha + 127) / 255;
        };
        // Alpha in the top byte and blue in the lowest is B, G, R, A in little-endian memory, as
        // the bitmap's format expects.
        tinted[y * pixels.width + x] = alpha << 24 | premultiplied((rgb >> 16) & 0xFF) << 16 |
                                       premultiplied((rgb >> 8) & 0xFF) << 8 |
                                       premultiplied(rgb & 0xFF);
      }
    }
    Mask made{nullptr, pixels.padding};
    target->CreateBitmap(
        D2D1::SizeU(pixels.width, pixels.height), tinted.data(), pixels.width * 4,
        D2D1::BitmapProperties(
            D2D1::PixelFormat(DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED), 96, 96),
        &made.bitmap);
    return made;
  });
  // The pointer stays null when the bitmap could not be created; the glow is then skipped.
  if (!mask.bitmap) return;
  // The mask lands on whole device pixels, like the shape it was made from.
  const float x =
      static_cast<float>(std::round(area.rect.x * scale + transform._31) - mask.padding);
  const float y =
      static_cast<float>(std::round(area.rect.y * scale + transform._32) - mask.padding);
  const D2D1_SIZE_U size = mask.bitmap->GetPixelSize();
  // x and y already include the transform's scale and offset; the caller's transform is put back
  // after drawing.
  target->SetTransform(D2D1::Matrix3x2F::Identity());
  target->DrawBitmap(mask.bitmap.Get(), D2D1::RectF(x, y, x + size.width, y + size.height),
                     (color >> 24) / 255.0f, D2D1_BITMAP_INTERPOLATION_MODE_NEAREST_NEIGHBOR);
  target->SetTransform(transform);
}

void GlowMasks::endFrame() { masks_.endFrame(); }

}  // namespace engine
