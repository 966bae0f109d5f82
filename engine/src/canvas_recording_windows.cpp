/*
 * Turns canvas calls into a flat list of commands that can be replayed more than once. Save,
 * restore, translate, scale and clip are recorded and also applied to placement, a running scale,
 * offset and clip box. Drawings use that placement to find their bounds in view coordinates, and
 * are left out when nothing of them can show. Text is measured while recording, so the layouts
 * object must outlive the recording.
 */
#include "canvas_recording_windows.h"

#include <algorithm>

#include "text_layouts_windows.h"

namespace engine {

namespace {

using Op = EngineCanvas::Op;

// Huge but finite: with infinities, x + width in intersection would be NaN.
constexpr EngineRect everywhere{-1e9, -1e9, 2e9, 2e9};

EngineRect grown(const EngineRect& r, double by) {
  return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// Rectangles that do not meet give a width or height of 0, which draw takes as nothing to record.
EngineRect intersection(const EngineRect& a, const EngineRect& b) {
  const double left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  const double right = std::min(a.x + a.width, b.x + b.width);
  const double bottom = std::min(a.y + a.height, b.y + b.height);
  return {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
}

// The rectangle where area lands in the view, inside the current clip.
EngineRect placed(const EngineCanvas* canvas, const EngineRect& area) {
  // At scale 2 and dx 10, an area from x 5 that is 20 wide lands at x 20 and is 40 wide.
  const EngineCanvas::Placement& p = canvas->placement;
  return intersection({area.x * p.scale + p.dx, area.y * p.scale + p.dy, area.width * p.scale,
                       area.height * p.scale},
                      p.clip);
}

void add(EngineCanvas* canvas, EngineCanvas::Command command) {
  canvas->commands.push_back(command);
}

// Records a drawing whose pixels stay within reach (logical pixels at the
// current placement).
void draw(EngineCanvas* canvas, EngineCanvas::Command command, const EngineRect& reach) {
  // Set even when the drawing is clipped away, so a later damage call is ignored in that case too.
  canvas->drew = true;
  command.bounds = placed(canvas, reach);
  if (command.bounds.width > 0 && command.bounds.height > 0) add(canvas, command);
}

void save(EngineCanvas* canvas) {
  canvas->saved.push_back(canvas->placement);
  add(canvas, {Op::save, {}, {}, {}, {}, {}});
}

void restore(EngineCanvas* canvas) {
  // An unmatched restore is not recorded either, which keeps the replay's stack in step with this
  // one.
  if (canvas->saved.empty()) return;
  canvas->placement = canvas->saved.back();
  canvas->saved.pop_back();
  add(canvas, {Op::restore, {}, {}, {}, {}, {}});
}

void translate(EngineCanvas* canvas, double dx, double dy) {
  EngineCanvas::Placement& p = canvas->placement;
  // The offset is given in the current, already scaled coordinates: after scale 2, a translate by
  // 5 moves the origin by 10.
  p.dx += dx * p.scale;
  p.dy += dy * p.scale;
  add(canvas, {Op::translate, {}, {dx, dy}, {}, {}, {}});
}

void scale(EngineCanvas* canvas, double factor) {
  canvas->placement.scale *= factor;
  add(canvas, {Op::scale, {}, {factor}, {}, {}, {}});
}

void clip(EngineCanvas* canvas, EngineRoundRect area) {
  // Tracks just the bounding box of the clip. Ignoring rounded corners can make later bounds too
  // large, which costs some drawing but loses no pixels.
  canvas->placement.clip = placed(canvas, area.rect);
  add(canvas, {Op::clip, area, {}, {}, {}, {}});
}

// Antialiased edges reach into the next pixel.
constexpr double edge = 1;

void fill(EngineCanvas* canvas, EngineRoundRect area, EngineColor color) {
  draw(canvas, {Op::fill, area, {}, {color}, {}, {}}, grown(area.rect, edge));
}

void stroke(EngineCanvas* canvas, EngineRoundRect area, double width, EngineColor color) {
  // Half of the line's width lies outside the outline.
  draw(canvas, {Op::stroke, area, {width}, {color}, {}, {}}, grown(area.rect, width / 2 + edge));
}

void fillGradient(EngineCanvas* canvas, EngineRoundRect area, double x0, double y0, EngineColor c0,
                  double x1, double y1, EngineColor c1) {
  draw(canvas, {Op::gradient, area, {x0, y0, x1, y1}, {c0, c1}, {}, {}}, grown(area.rect, edge));
}

// A glow stays within its shape grown by spread and blur, and 3 device
// pixels, which are at most 3 logical pixels.
void glow(EngineCanvas* canvas, EngineRoundRect area, EngineColor color, double blurRadius,
          double spread) {
  draw(canvas, {Op::glow, area, {blurRadius, spread}, {color}, {}, {}},
       grown(area.rect, std::max(spread, 0.0) + blurRadius + 3 + edge));
}

// Text inks within a quarter of its size around its box, which spans the
// wrap width when it has one.
void text(EngineCanvas* canvas, const EngineTextSpec* spec, double x, double y, EngineColor color) {
  EngineTextSpec kept = *spec;
  // The spec's pointers may not last until the replay, so the text is copied. A deque leaves its
  // elements in place as it grows; a vector could move short strings and break the pointers
  // already recorded. Null text becomes empty, while a null family stays null.
  kept.text = canvas->strings.emplace_back(spec->text ? spec->text : "").c_str();
  if (spec->family) kept.family = canvas->strings.emplace_back(spec->family).c_str();
  const EngineTextMetrics metrics = canvas->text->measure(kept);
  const EngineRect box{x, y, std::max(metrics.width, spec->max_width), metrics.height};
  draw(canvas, {Op::text, {}, {x, y}, {color}, kept, {}}, grown(box, spec->size / 4 + edge));
}

void damage(EngineCanvas* canvas, const EngineRect* areas, int count) {
  if (canvas->drew) return;
  // A count of zero or less gives an empty list, which means nothing to repaint, unlike no list at
  // all. Until something is drawn, a further call replaces the list.
  canvas->damage.emplace(areas, areas + std::max(count, 0));
}

// Filled by position, so the order must match the members of EngineCanvasApi.
constexpr EngineCanvasApi api{save,   restore,      translate, scale, clip,  fill,
                              stroke, fillGradient, glow,      text,  damage};

}  // namespace

const EngineCanvasApi& recordingCanvasApi() { return api; }

// Touching edges do not count: spans 0 to 10 and 10 to 20 share no pixels.
bool intersects(const EngineRect& a, const EngineRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace engine

EngineCanvas::EngineCanvas(engine::TextLayouts& layouts)
    : text(&layouts), placement{1, 0, 0, engine::everywhere} {}
