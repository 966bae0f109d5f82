#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/module_abi.h"

// The module's canvas on Windows: the frame is recorded, then replayed into
// each changed rectangle of the view, so that a frame repaints only those
// rectangles with the clips that Direct2D offers everywhere.
struct EngineCanvas {
  enum class Op { save, restore, translate, scale, clip, fill, stroke, gradient, glow, text };
  struct Command {
    Op op;
    EngineRoundRect area;
    double values[4];  // translate, scale, stroke, glow and gradient numbers
    EngineColor colors[2];
    EngineTextSpec text;  // strings kept in strings
  };

  std::vector<Command> commands;
  std::deque<std::string> strings;
  // What the frame said it repaints, in logical pixels of the view; none:
  // everything.
  std::optional<std::vector<EngineRect>> damage;
  bool drew = false;
};

namespace engine {

const EngineCanvasApi& recordingCanvasApi();

}  // namespace engine
