/*
 * Records a frame's canvas calls as a list of steps that can be compared with another frame's,
 * partly copied into a new list, and replayed in full or by area. The callbacks in api() follow
 * the current scale, translation and clip in state_, and each drawing is stored with that state
 * and a hash. Bounds are worked out only when asked for, then kept. drawings_, bounds_ and
 * repeatedFrom_ share one index, so they must grow together. begin() and end() mark a part of the
 * recording that repeat() can copy later.
 */
#include "toolkit/painting/display_list.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>

namespace ui {

namespace {

// Glyphs reach past the measured box (accents, slanted and wide glyphs), and
// glows past their blur by the renderers' rounding: both as the engine promises.
constexpr double inkMarginPerSize = 0.25;
// Counted in device pixels, so bounds() divides it by the pixel ratio.
constexpr double glowRoundingPixels = 3;
// Edges that land a hair past a pixel boundary through sums of layout
// lengths still count as on it.
constexpr double pixelSlack = 1e-6;

// Depends on order, so that exchanging two values, such as x and y, normally changes the result.
size_t mix(size_t seed, size_t value) {
  return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

// Serves the types other than double, for which the plain overload below is preferred.
template <class T>
size_t hashValue(const T& value) {
  return std::hash<T>{}(value);
}

// std::hash<double> runs a byte-wise hash over each value, the largest
// single cost of recording a frame; the value's bits hash as well.
// Adding zero makes -0 and +0, which compare equal, hash alike.
size_t hashValue(double value) { return std::bit_cast<uint64_t>(value + 0.0); }

// Mixes the values in from left to right, each into the result of those before it.
template <class... T>
size_t hashOf(size_t seed, const T&... values) {
  ((seed = mix(seed, hashValue(values))), ...);
  return seed;
}

size_t hashOf(size_t seed, Rect r) { return hashOf(seed, r.x, r.y, r.width, r.height); }
size_t hashOf(size_t seed, Offset o) { return hashOf(seed, o.x, o.y); }

// Starts from the kind's index, so that calls of different kinds with equal numbers tend to hash
// apart. A collision does no harm, because same() goes on to compare the calls themselves.
size_t hashCall(const DrawCall& call) {
  size_t seed = call.index();
  return std::visit(
      [seed](const auto& c) {
        using C = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<C, FillCall>) {
          return hashOf(hashOf(seed, c.rect), c.radius, c.color);
        } else if constexpr (std::is_same_v<C, StrokeCall>) {
          return hashOf(hashOf(seed, c.rect), c.radius, c.width, c.color);
        } else if constexpr (std::is_same_v<C, GradientCall>) {
          return hashOf(hashOf(hashOf(hashOf(seed, c.rect), c.from), c.to), c.radius, c.fromColor,
                        c.toColor);
        } else if constexpr (std::is_same_v<C, GlowCall>) {
          return hashOf(hashOf(seed, c.rect), c.radius, c.color, c.blurRadius, c.spread);
        } else {
          return hashOf(hashOf(seed, c.at), c.text, c.family, c.size, c.weight, c.letterSpacing,
                        c.lineHeight, c.maxWidth, c.maxLines, c.ellipsis, c.align, c.color);
        }
      },
      call);
}

// Takes a box from a drawing's own coordinates to the view's: scaled first, then moved. With scale
// 2 and translation 5, an x of 10 becomes 25.
Rect transformed(Rect r, double scale, Offset translation) {
  return {translation.x + r.x * scale, translation.y + r.y * scale, r.width * scale,
          r.height * scale};
}

Rect roundedOut(Rect r, double devicePixelRatio) {
  const double left = std::floor(r.x * devicePixelRatio + pixelSlack) / devicePixelRatio;
  const double top = std::floor(r.y * devicePixelRatio + pixelSlack) / devicePixelRatio;
  const double right = std::ceil(r.right() * devicePixelRatio - pixelSlack) / devicePixelRatio;
  const double bottom = std::ceil(r.bottom() * devicePixelRatio - pixelSlack) / devicePixelRatio;
  return {left, top, right - left, bottom - top};
}

EngineRoundRect engineArea(Rect r, double radius) {
  return {{r.x, r.y, r.width, r.height}, radius};
}

// Passes the coordinates as they were recorded. The transform and clip stored with a drawing are
// not applied here: the steps replayed before it must already have set them.
void draw(const EngineCanvasApi& api, EngineCanvas* canvas, const DrawCall& call) {
  if (const auto* c = std::get_if<FillCall>(&call)) {
    api.fill(canvas, engineArea(c->rect, c->radius), c->color);
  } else if (const auto* c = std::get_if<StrokeCall>(&call)) {
    api.stroke(canvas, engineArea(c->rect, c->radius), c->width, c->color);
  } else if (const auto* c = std::get_if<GradientCall>(&call)) {
    api.fill_gradient(canvas, engineArea(c->rect, c->radius), c->from.x, c->from.y, c->fromColor,
                      c->to.x, c->to.y, c->toColor);
  } else if (const auto* c = std::get_if<GlowCall>(&call)) {
    api.glow(canvas, engineArea(c->rect, c->radius), c->color, c->blurRadius, c->spread);
  } else if (const auto* c = std::get_if<TextCall>(&call)) {
    const EngineTextSpec spec = c->spec();
    api.text(canvas, &spec, c->at.x, c->at.y, c->color);
  }
}

}  // namespace

// The result points into this call's strings, so it is valid only while the call lives and they
// stay unchanged. An empty family goes out as null, and recording turns a null family back into an
// empty one.
EngineTextSpec TextCall::spec() const {
  return EngineTextSpec{text.c_str(),  family.empty() ? nullptr : family.c_str(),
                        size,          weight,
                        letterSpacing, lineHeight,
                        maxWidth,      maxLines,
                        ellipsis,      align};
}

DisplayList::DisplayList(Measure measure, Size view, double devicePixelRatio)
    : measure_(std::move(measure)), view_(view), devicePixelRatio_(devicePixelRatio) {}

// Sets capacity only; a recording about as long as other then grows without moving its elements.
void DisplayList::reserveLike(const DisplayList& other) {
  steps_.reserve(other.steps_.size());
  drawings_.reserve(other.drawings_.size());
  clips_.reserve(other.clips_.size());
  bounds_.reserve(other.bounds_.size());
  repeatedFrom_.reserve(other.repeatedFrom_.size());
}

// Notes where the part starts and the state it starts under. Both end positions are 0 until end()
// sets them, so the span must not be repeated before that.
DisplayList::Span DisplayList::begin() const {
  return {number_,      steps_.size(),      0,          clips_.size(), 0,
          state_.scale, state_.translation, state_.clip};
}

// The end positions are one past the last step and clip, so a part that recorded nothing gives
// empty ranges.
void DisplayList::end(Span& span) const {
  span.stepsEnd = steps_.size();
  span.clipsEnd = clips_.size();
}

// Copies a part of the previous list instead of painting it again. It needs the same scale,
// translation and clips as before, because the copied drawings and bounds hold absolute positions.
// On false nothing has changed and the caller has to paint the part itself. state_ is not touched,
// so the saves and restores inside the span must balance.
bool DisplayList::repeat(const DisplayList& previous, Span& span) {
  if (span.list != previous.number_ || span.scale != state_.scale ||
      span.translation != state_.translation || !sameClips(state_.clip, previous, span.clip)) {
    return false;
  }
  const Span now = begin();
  // Clips the span made move with it; the clip it started under is the one
  // in force now.
  auto clipNow = [&](int clip) {
    // If the span's clips began at 4 and now begin at 7, clip 5 becomes 8.
    return clip == span.clip ? state_.clip
                             : clip - static_cast<int>(span.clips) + static_cast<int>(now.clips);
  };
  // The parent's index is all that changes: the hashes hold no indexes, and the outer clips were
  // just found equal.
  for (size_t c = span.clips; c < span.clipsEnd; ++c) {
    Clip clip = previous.clips_[c];
    clip.parent = clipNow(clip.parent);
    clips_.push_back(clip);
  }
  for (size_t s = span.steps; s < span.stepsEnd; ++s) {
    Step step = previous.steps_[s];
    if (step.kind == StepKind::clip) {
      // Steps refer to clips and drawings by index, and both kinds have new places in this list.
      step.index = step.index - span.clips + now.clips;
    } else if (step.kind == StepKind::draw) {
      const size_t from = step.index;
      Drawing drawing = previous.drawings_[from];
      drawing.clip = clipNow(drawing.clip);
      drawings_.push_back(std::move(drawing));
      // Bounds already known are kept, which spares measuring text again; unknown ones stay
      // unknown.
      bounds_.push_back(previous.bounds_[from]);
      // Remembers the drawing's index in the previous list.
      repeatedFrom_.push_back(static_cast<long>(from));
      step.index = drawings_.size() - 1;
    }
    steps_.push_back(step);
  }
  // The span now describes this list, so the next frame can repeat the part from here.
  span = now;
  end(span);
  return true;
}

// The hash covers the transform and the clips as well as the call, so the same rectangle drawn
// elsewhere or under another clip hashes differently. It is computed before the call is moved into
// the list.
void DisplayList::record(DrawCall call) {
  const size_t hash =
      mix(hashOf(hashCall(call), state_.scale, state_.translation.x, state_.translation.y),
          state_.clip < 0 ? 0 : clips_[state_.clip].hash);
  drawings_.push_back({std::move(call), state_.scale, state_.translation, state_.clip, hash});
  // No bounds yet, and -1 because the drawing was not copied from another list.
  bounds_.emplace_back();
  repeatedFrom_.push_back(-1);
  steps_.push_back({StepKind::draw, {}, drawings_.size() - 1});
}

// One table serves every list; each callback finds its own list from the canvas pointer. The
// entries are filled in by position, so they must stay in the order of the struct's fields.
const EngineCanvasApi& DisplayList::api() {
  static const EngineCanvasApi table = {
      [](EngineCanvas* c) {
        DisplayList& self = of(c);
        self.saved_.push_back(self.state_);
        self.steps_.push_back({StepKind::save, {}, 0});
      },
      [](EngineCanvas* c) {
        DisplayList& self = of(c);
        // An unmatched restore would put a renderer in an error state.
        if (self.saved_.empty()) return;
        // Brings back scale, translation and clip together.
        self.state_ = self.saved_.back();
        self.saved_.pop_back();
        self.steps_.push_back({StepKind::restore, {}, 0});
      },
      [](EngineCanvas* c, double dx, double dy) {
        DisplayList& self = of(c);
        // The distance is in local units, so it is scaled first: under scale 2, moving by 5 adds
        // 10 in the view. The step keeps the unscaled distance, since the engine applies its own
        // scale on replay.
        self.state_.translation = self.state_.translation + Offset{dx, dy} * self.state_.scale;
        self.steps_.push_back({StepKind::translate, {dx, dy}, 0});
      },
      [](EngineCanvas* c, double factor) {
        DisplayList& self = of(c);
        // The translation stays, so later drawings scale about the current origin.
        self.state_.scale *= factor;
        self.steps_.push_back({StepKind::scale, {factor, 0}, 0});
      },
      [](EngineCanvas* c, EngineRoundRect area) {
        DisplayList& self = of(c);
        const Rect rect{area.rect.x, area.rect.y, area.rect.width, area.rect.height};
        const int parent = self.state_.clip;
        // visible is already cut by every outer clip, so bounds() needs just the innermost one. It
        // is a plain box in view coordinates that leaves rounded corners out.
        const Rect outer = parent < 0 ? self.viewBox() : self.clips_[parent].visible;
        // Taking in the parent's hash makes one number stand for the whole chain of clips.
        const size_t hash = mix(hashOf(hashOf(hashOf(0, rect), self.state_.translation),
                                       area.radius, self.state_.scale),
                                parent < 0 ? 0 : self.clips_[parent].hash);
        self.clips_.push_back(
            {rect, area.radius, self.state_.scale, self.state_.translation, parent,
             outer.intersect(transformed(rect, self.state_.scale, self.state_.translation)), hash});
        // The new clip holds until a restore, and is the parent of a clip made inside it.
        self.state_.clip = static_cast<int>(self.clips_.size() - 1);
        self.steps_.push_back({StepKind::clip, {}, self.clips_.size() - 1});
      },
      [](EngineCanvas* c, EngineRoundRect area, EngineColor color) {
        const auto& r = area.rect;
        of(c).record(FillCall{{r.x, r.y, r.width, r.height}, area.radius, color});
      },
      [](EngineCanvas* c, EngineRoundRect area, double width, EngineColor color) {
        const auto& r = area.rect;
        of(c).record(StrokeCall{{r.x, r.y, r.width, r.height}, area.radius, width, color});
      },
      [](EngineCanvas* c, EngineRoundRect area, double x0, double y0, EngineColor c0, double x1,
         double y1, EngineColor c1) {
        const auto& r = area.rect;
        of(c).record(
            GradientCall{{r.x, r.y, r.width, r.height}, area.radius, {x0, y0}, c0, {x1, y1}, c1});
      },
      [](EngineCanvas* c, EngineRoundRect area, EngineColor color, double blur, double spread) {
        const auto& r = area.rect;
        of(c).record(GlowCall{{r.x, r.y, r.width, r.height}, area.radius, color, blur, spread});
      },
      [](EngineCanvas* c, const EngineTextSpec* spec, double x, double y, EngineColor color) {
        // Copies both strings, because the spec only points at the caller's characters.
        of(c).record(TextCall{spec->text ? spec->text : "",
                              spec->family ? spec->family : "",
                              spec->size,
                              spec->weight,
                              spec->letter_spacing,
                              spec->line_height,
                              spec->max_width,
                              spec->max_lines,
                              spec->ellipsis,
                              spec->align,
                              {x, y},
                              color});
      },
      // The list holds a whole frame; what changed is worked out from it.
      [](EngineCanvas*, const EngineRect*, int) {},
  };
  return table;
}

// Walks both chains from the innermost clip outwards. The indexes may differ between the lists, so
// the contents are compared, with the hash first as the cheapest way to find a difference. Chains
// of different length are unequal, as only one of them reaches -1.
bool DisplayList::sameClips(int mine, const DisplayList& other, int theirs) const {
  while (mine >= 0 && theirs >= 0) {
    const Clip& a = clips_[mine];
    const Clip& b = other.clips_[theirs];
    if (a.hash != b.hash || a.rect != b.rect || a.radius != b.radius || a.scale != b.scale ||
        a.translation != b.translation) {
      return false;
    }
    mine = a.parent;
    theirs = b.parent;
  }
  return mine < 0 && theirs < 0;
}

// Tells whether two drawings put the same thing in the same place under the same clips. The hash
// turns away most differences early; the full comparison rules out collisions.
bool DisplayList::same(size_t i, const DisplayList& other, size_t j) const {
  const Drawing& a = drawings_[i];
  const Drawing& b = other.drawings_[j];
  return a.hash == b.hash && a.scale == b.scale && a.translation == b.translation &&
         a.call == b.call && sameClips(a.clip, other, b.clip);
}

// Gives the area a call may touch, before its transform and clips.
Rect DisplayList::localBounds(const DrawCall& call) const {
  if (const auto* fill = std::get_if<FillCall>(&call)) return fill->rect;
  if (const auto* gradient = std::get_if<GradientCall>(&call)) return gradient->rect;
  if (const auto* stroke = std::get_if<StrokeCall>(&call)) {
    // A stroke is centred on its path, so half its width lies outside.
    return stroke->rect.inflate(stroke->width / 2);
  }
  if (const auto* glow = std::get_if<GlowCall>(&call)) {
    // A negative spread is taken as 0, so it never makes the area smaller.
    return glow->rect.inflate(std::max(0.0, glow->spread) + glow->blurRadius);
  }
  // Text is the one kind left at this point.
  const TextCall& text = std::get<TextCall>(call);
  const EngineTextMetrics metrics = measure_(text.spec());
  // Lines are aligned within the wrap width; one too long for it sticks out
  // on the side its alignment gives.
  double left = 0;
  // Text 120 wide in a wrap width of 100 leaves -20: aligned to the end it starts at -20, centred
  // at -10. A negative maxWidth means no wrap width, and then alignment has no effect.
  if (text.maxWidth >= 0 && text.align != ENGINE_TEXT_ALIGN_START) {
    const double room = text.maxWidth - metrics.width;
    left = text.align == ENGINE_TEXT_ALIGN_END ? room : room / 2;
  }
  // At size 16 the box grows by 4 on each side.
  return Rect{text.at.x + left, text.at.y, metrics.width, metrics.height}.inflate(text.size *
                                                                                  inkMarginPerSize);
}

// Gives the drawing's visible area in view coordinates and keeps it in bounds_, so that text is
// measured at most once for each recorded drawing.
Rect DisplayList::bounds(size_t i) const {
  std::optional<Rect>& known = bounds_[i];
  if (known) return *known;
  const Drawing& drawing = drawings_[i];
  Rect box = transformed(localBounds(drawing.call), drawing.scale, drawing.translation);
  if (std::holds_alternative<GlowCall>(drawing.call)) {
    // Added after the transform, since rounding in device pixels does not grow with the drawing's
    // scale.
    box = box.inflate(glowRoundingPixels / devicePixelRatio_);
  }
  box = box.intersect(drawing.clip < 0 ? viewBox() : clips_[drawing.clip].visible);
  // An empty box is not rounded out, as that could turn nothing into a whole pixel.
  known = box.isEmpty() ? Rect{} : roundedOut(box, devicePixelRatio_);
  return *known;
}

// Does not check that the drawings match; the caller must know it, for example from same(). Bounds
// not yet known in other are copied as unknown.
void DisplayList::reuseBounds(size_t i, const DisplayList& other, size_t j) {
  bounds_[i] = other.bounds_[j];
}

// Sends the steps in the order they were recorded, with nothing left out.
void DisplayList::replay(const EngineCanvasApi& api, EngineCanvas* canvas) const {
  for (const Step& step : steps_) emit(api, canvas, step);
}

// Sends transforms as the relative steps they were recorded as, and clips and drawings in local
// coordinates, so the engine has to receive them in order.
void DisplayList::emit(const EngineCanvasApi& api, EngineCanvas* canvas, const Step& step) const {
  switch (step.kind) {
    case StepKind::save:
      api.save(canvas);
      break;
    case StepKind::restore:
      api.restore(canvas);
      break;
    case StepKind::translate:
      api.translate(canvas, step.by.x, step.by.y);
      break;
    case StepKind::scale:
      // A scale step keeps its factor in by.x.
      api.scale(canvas, step.by.x);
      break;
    case StepKind::clip: {
      const Clip& clip = clips_[step.index];
      api.clip(canvas, engineArea(clip.rect, clip.radius));
      break;
    }
    case StepKind::draw:
      draw(api, canvas, drawings_[step.index].call);
      break;
  }
}

void DisplayList::replay(const EngineCanvasApi& api, EngineCanvas* canvas,
                         const std::vector<Rect>& areas) const {
  // Transforms and clips reach the engine only on the way to a drawing: a
  // part of the tree with nothing to draw costs the engine nothing.
  std::vector<const Step*> pending;
  // One flag for each open save, true once that save has reached the engine.
  std::vector<bool> saveEmitted;
  for (const Step& step : steps_) {
    switch (step.kind) {
      case StepKind::save:
        saveEmitted.push_back(false);
        pending.push_back(&step);
        break;
      case StepKind::restore:
        if (saveEmitted.back()) {
          emit(api, canvas, step);
        } else {
          while (pending.back()->kind != StepKind::save) pending.pop_back();
          pending.pop_back();
        }
        saveEmitted.pop_back();
        break;
      case StepKind::draw:
        // The areas are in view coordinates, like bounds(). A drawing outside all of them leaves
        // the waiting steps alone, for a later drawing that may need them.
        if (std::none_of(areas.begin(), areas.end(),
                         [&](const Rect& area) { return area.overlaps(bounds(step.index)); })) {
          break;
        }
        // Sent oldest first, so that the engine builds up the state in the recorded order.
        for (const Step* waiting : pending) emit(api, canvas, *waiting);
        pending.clear();
        // Saves still open were either sent earlier or were among the steps just sent.
        std::fill(saveEmitted.begin(), saveEmitted.end(), true);
        emit(api, canvas, step);
        break;
      default:
        pending.push_back(&step);
        break;
    }
  }
}

}  // namespace ui
