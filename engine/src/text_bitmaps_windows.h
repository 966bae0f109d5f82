#pragma once

#include <d2d1.h>
#include <wrl/client.h>

#include <string>
#include <tuple>

#include "engine/module_abi.h"
#include "frame_stamped_cache.h"

namespace engine {

class TextLayouts;

// Text drawn from bitmaps of its pixels, made once per laid-out text, colour
// and place within a pixel. Wine's Direct2D rasterises each glyph run of a
// layout again on every draw, and triangulates the outlines of large text
// every time: text was most of a frame's cost there. A bitmap holds the grey
// coverage that DirectWrite gives its glyphs, as Direct2D's own grayscale
// text uses, already in its colour (Wine's Direct2D does not draw opacity
// masks), and lands on whole device pixels, so that a damaged rectangle
// repaints text exactly as a whole frame does. The bitmaps belong to the
// render target they were made for.
class TextBitmaps {
 public:
  explicit TextBitmaps(TextLayouts& layouts);

  // Draws with the target's current transform, which only translates and
  // scales uniformly; text is laid out at the size it is drawn.
  void draw(ID2D1RenderTarget* target, const EngineTextSpec& spec, double x, double y,
            EngineColor color);
  void endFrame();
  // Forgets every bitmap, when their render target or the fonts go.
  void clear() { bitmaps_.clear(); }

 private:
  struct Bitmap {
    Microsoft::WRL::ComPtr<ID2D1Bitmap> bitmap;  // null: the text inks nothing
    POINT offset;                                // of its top left from the origin's pixel
    double visibleHeight;                        // < 0: all lines are visible
  };
  // The drawn spec's key, the colour without its alpha, and the origin's
  // place within its pixel in eighths.
  using Key = std::tuple<std::string, EngineColor, int, int>;

  Bitmap make(ID2D1RenderTarget* target, const EngineTextSpec& spec, EngineColor rgb, float originX,
              float originY);

  TextLayouts& layouts_;
  FrameStampedCache<Key, Bitmap> bitmaps_;
};

}  // namespace engine
