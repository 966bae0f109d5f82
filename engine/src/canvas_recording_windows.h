#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/module_abi.h"

namespace engine {
class TextLayouts;
}

// The module's canvas on Windows: the frame is recorded, then replayed into
// each changed rectangle of the view, so that a frame repaints only those
// rectangles with the clips that Direct2D offers everywhere. Each drawing
// is recorded with the bounds of its pixels, so that a rectangle draws only
// what reaches it.
struct EngineCanvas {
  // The drawings come last, from fill on.
  enum class Op { save, restore, translate, scale, clip, fill, stroke, gradient, glow, text };
  struct Command {
    Op op;
    EngineRoundRect area;
    double values[4];  // translate, scale, stroke, glow and gradient numbers
    EngineColor colors[2];
    EngineTextSpec text;  // strings kept in strings
    EngineRect bounds;    // in logical pixels of the view; drawings only
  };
  // Where drawing lands while recording: x * scale + dx (y alike), inside clip.
  struct Placement {
    double scale, dx, dy;
    EngineRect clip;
  };

  explicit EngineCanvas(engine::TextLayouts& text);

  engine::TextLayouts* text;
  std::vector<Command> commands;
  std::deque<std::string> strings;
  // What the frame said it repaints, in logical pixels of the view; none:
  // everything.
  std::optional<std::vector<EngineRect>> damage;
  bool drew = false;
  Placement placement;
  std::vector<Placement> saved;
};

namespace engine {

const EngineCanvasApi& recordingCanvasApi();

bool intersects(const EngineRect& a, const EngineRect& b);

}  // namespace engine
