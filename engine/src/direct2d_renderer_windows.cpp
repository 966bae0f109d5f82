/*
 * Paints in two steps: paint lets the module record its commands into an EngineCanvas, then
 * replays that one recording into each changed rectangle of the caller's bitmap. The recording
 * measures text through text_, the layouts that measureText also uses, while the replay draws from
 * textBitmaps_ and glows_. These caches outlive a single frame, and endFrame, which is a separate
 * call from paint, tells them that a frame is over. When Direct2D loses its target, makeTarget
 * replaces it with its brush and empties both drawing caches.
 */
#include "direct2d_renderer_windows.h"

#include <stdexcept>

#include "canvas_recording_windows.h"
#include "direct2d_canvas_windows.h"

namespace engine {

Direct2DRenderer::Direct2DRenderer(const std::filesystem::path& fontsFolder) : text_(fontsFolder) {
  if (FAILED(D2D1CreateFactory(D2D1_FACTORY_TYPE_SINGLE_THREADED, factory_.GetAddressOf()))) {
    throw std::runtime_error("Direct2D is not available");
  }
  makeTarget();
}

void Direct2DRenderer::makeTarget() {
  // The caches are emptied together with the target, because a bitmap made by one render target
  // cannot be drawn on an unrelated one.
  glows_.clear();
  textBitmaps_.clear();
  brush_.Reset();
  target_.Reset();
  // Device pixels at 96 DPI: the canvas scales to the view's pixel ratio
  // itself. The software rasteriser: the frame's pixels are read back into
  // the bitmap anyway.
  const D2D1_RENDER_TARGET_PROPERTIES properties = D2D1::RenderTargetProperties(
      D2D1_RENDER_TARGET_TYPE_DEFAULT,
      D2D1::PixelFormat(DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_IGNORE), 96, 96);
  if (FAILED(factory_->CreateDCRenderTarget(&properties, &target_)) ||
      FAILED(target_->CreateSolidColorBrush(D2D1::ColorF(0, 0, 0), &brush_))) {
    throw std::runtime_error("Cannot create a Direct2D render target");
  }
}

const EngineCanvasApi& Direct2DRenderer::canvasApi() const { return recordingCanvasApi(); }

EngineTextMetrics Direct2DRenderer::measureText(const EngineTextSpec& spec) {
  return text_.measure(spec);
}

void Direct2DRenderer::endFrame() {
  text_.endFrame();
  textBitmaps_.endFrame();
  glows_.endFrame();
}

void Direct2DRenderer::reloadFonts() {
  textBitmaps_.clear();
  text_.reloadFonts();
}

PaintedFrame Direct2DRenderer::paint(HDC dc, int width, int height, double devicePixelRatio,
                                     bool wholeFrame, const ViewPlatform::PaintFrame& paintFrame) {
  EngineCanvas frame(text_);
  // The module works in logical pixels: a bitmap 1500 pixels wide at a ratio of 1.5 is 1000 wide
  // to it.
  paintFrame(&frame, width / devicePixelRatio, height / devicePixelRatio);
  if (!frame.drew) return {false, {}};
  std::vector<PixelRect> changed{{0, 0, width, height}};
  if (frame.damage && !wholeFrame) {
    changed = pixelRectsOf(frame.damage->data(), static_cast<int>(frame.damage->size()),
                           devicePixelRatio, 0, 0, width, height);
  }
  const Direct2DCanvas canvas{factory_.Get(), target_.Get(), brush_.Get(), &textBitmaps_, &glows_};
  const auto ratio = static_cast<float>(devicePixelRatio);
  // Each rectangle is a render target of its own size: Direct2D's clips
  // cannot join rectangles, and the pixels around them stay as they are.
  for (const PixelRect& rect : changed) {
    const RECT bounds{rect.left, rect.top, rect.right, rect.bottom};
    if (FAILED(target_->BindDC(dc, &bounds))) return {false, {}};
    target_->BeginDraw();
    // Scaling comes first, so the translation is in device pixels. At a ratio of 1.5 and rect.left
    // 300, logical x 220 becomes 330, then 30 inside the bound rectangle.
    target_->SetTransform(D2D1::Matrix3x2F::Scale(ratio, ratio) *
                          D2D1::Matrix3x2F::Translation(static_cast<float>(-rect.left),
                                                        static_cast<float>(-rect.top)));
    target_->Clear(D2D1::ColorF(0, 0, 0));
    replay(
        frame, canvas,
        {rect.left / devicePixelRatio, rect.top / devicePixelRatio,
         (rect.right - rect.left) / devicePixelRatio, (rect.bottom - rect.top) / devicePixelRatio});
    // Losing the target is not fatal: a new one is made here and the frame is reported as not
    // painted, even if earlier rectangles were already drawn.
    if (target_->EndDraw() == static_cast<HRESULT>(D2DERR_RECREATE_TARGET)) {
      makeTarget();
      return {false, {}};
    }
  }
  return {true, changed};
}

}  // namespace engine
