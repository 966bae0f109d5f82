#pragma once

#include <d2d1.h>

#include "canvas_recording_windows.h"

namespace engine {

class GlowMasks;
class TextBitmaps;

// What a recorded frame is drawn with: a render target between BeginDraw and
// EndDraw, its transform set to where the frame's origin lands.
struct Direct2DCanvas {
  ID2D1Factory* factory;
  ID2D1RenderTarget* target;
  ID2D1SolidColorBrush* brush;
  TextBitmaps* text;
  GlowMasks* glows;
};

// Draws the frame's commands that reach visible (logical pixels of the
// view); the clips it leaves are undone.
void replay(const EngineCanvas& frame, const Direct2DCanvas& canvas, const EngineRect& visible);

}  // namespace engine
