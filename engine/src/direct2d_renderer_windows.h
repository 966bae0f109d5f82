#pragma once

#include <windows.h>

#include <d2d1.h>
#include <wrl/client.h>

#include <filesystem>
#include <vector>

#include "glow_masks_windows.h"
#include "pixel_rects.h"
#include "renderer.h"
#include "text_bitmaps_windows.h"
#include "text_layouts_windows.h"
#include "view_platform.h"

namespace engine {

// What painting a frame changed.
struct PaintedFrame {
  bool painted;  // false: the module drew nothing, the pixels are as they were
  std::vector<PixelRect> changed;
};

// Paints the module's frames with Direct2D through a render target bound to
// a device context, and its text with DirectWrite.
class Direct2DRenderer : public Renderer {
 public:
  // fontsFolder holds the fonts that ship with the program. Throws
  // std::runtime_error when Direct2D or DirectWrite is not there.
  explicit Direct2DRenderer(const std::filesystem::path& fontsFolder);

  const EngineCanvasApi& canvasApi() const override;
  EngineTextMetrics measureText(const EngineTextSpec& spec) override;
  void endFrame() override;
  void reloadFonts() override;

  // Paints a frame into the 32-bit bitmap of width x height pixels selected
  // into dc. wholeFrame: the bitmap holds no earlier frame, so everything
  // is painted whatever the frame declares.
  PaintedFrame paint(HDC dc, int width, int height, double devicePixelRatio, bool wholeFrame,
                     const ViewPlatform::PaintFrame& paintFrame);

 private:
  void makeTarget();

  Microsoft::WRL::ComPtr<ID2D1Factory> factory_;
  Microsoft::WRL::ComPtr<ID2D1DCRenderTarget> target_;
  Microsoft::WRL::ComPtr<ID2D1SolidColorBrush> brush_;
  TextLayouts text_;
  TextBitmaps textBitmaps_{text_};
  GlowMasks glows_;
};

}  // namespace engine
