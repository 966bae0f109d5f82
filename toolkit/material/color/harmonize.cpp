/*
 * Turns a design colour's hue part of the way towards a source colour's, keeping its chroma and
 * tone.
 */
#include "toolkit/material/color/harmonize.h"

#include <algorithm>
#include <cmath>

#include "toolkit/material/color/hct.h"

namespace ui {
namespace {

// fmod keeps the sign of its argument, so a negative remainder needs a full turn added.
double wrapDegrees(double degrees) {
  const double wrapped = std::fmod(degrees, 360.0);
  return wrapped < 0.0 ? wrapped + 360.0 : wrapped;
}

}  // namespace

uint32_t harmonize(uint32_t designColor, uint32_t sourceColor) {
  const Hct design = Hct::fromArgb(designColor);
  const Hct source = Hct::fromArgb(sourceColor);
  // Hues 350 and 20 differ by -330, wrapped to 30; half of that turns 350 to 365, wrapped to 5.
  const double towardSource = wrapDegrees(source.hue - design.hue);  // counter-clockwise
  const double difference = std::min(towardSource, 360.0 - towardSource);
  const double rotation = std::min(difference * 0.5, 15.0);
  // Beyond 180 degrees the shorter way round is backwards.
  const double direction = towardSource <= 180.0 ? 1.0 : -1.0;
  return Hct{wrapDegrees(design.hue + rotation * direction), design.chroma, design.tone}.toArgb();
}

}  // namespace ui
