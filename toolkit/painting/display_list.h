#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/module_abi.h"
#include "toolkit/painting/geometry.h"

namespace ui {

// The arguments of one drawing call, in the coordinates of the call.
struct FillCall {
  Rect rect;
  double radius = 0;
  EngineColor color = 0;
  friend bool operator==(const FillCall&, const FillCall&) = default;
};

struct StrokeCall {
  Rect rect;
  double radius = 0;
  double width = 0;
  EngineColor color = 0;
  friend bool operator==(const StrokeCall&, const StrokeCall&) = default;
};

struct GradientCall {
  Rect rect;
  double radius = 0;
  Offset from;
  EngineColor fromColor = 0;
  Offset to;
  EngineColor toColor = 0;
  friend bool operator==(const GradientCall&, const GradientCall&) = default;
};

struct GlowCall {
  Rect rect;
  double radius = 0;
  EngineColor color = 0;
  double blurRadius = 0;
  double spread = 0;
  friend bool operator==(const GlowCall&, const GlowCall&) = default;
};

struct TextCall {
  std::string text;
  std::string family;  // empty: the engine's default
  double size = 0;
  int weight = 400;
  double letterSpacing = 0;
  double lineHeight = 0;
  double maxWidth = -1;
  int maxLines = 0;
  int ellipsis = 0;
  EngineTextAlign align = ENGINE_TEXT_ALIGN_START;
  Offset at;
  EngineColor color = 0;

  // Points into this call's strings.
  EngineTextSpec spec() const;
  friend bool operator==(const TextCall&, const TextCall&) = default;
};

using DrawCall = std::variant<FillCall, StrokeCall, GradientCall, GlowCall, TextCall>;

// A drawing call with the transform and clip in force for it.
struct Drawing {
  DrawCall call;
  double scale = 1;    // view = translation + scale × local
  Offset translation;  //
  int clip = -1;       // the innermost clip in force, or -1
  size_t hash = 0;     // of all the above, the clips included
};

// What one frame painted, recorded through a canvas of its own in the order
// it was painted: it can be compared with another frame's list and replayed
// onto the engine's canvas, in full or only where it meets given areas.
class DisplayList {
 public:
  using Measure = std::function<EngineTextMetrics(const EngineTextSpec&)>;

  // Where one part of a frame's painting lies in the list that recorded it,
  // and the transform and clip it was painted under.
  struct Span {
    uint64_t list = 0;  // the recording list's number
    size_t steps = 0, stepsEnd = 0, clips = 0, clipsEnd = 0;
    double scale = 1;
    Offset translation;
    int clip = -1;
  };

  // measure: the engine's text measurement; view: the view's box.
  DisplayList(Measure measure, Size view, double devicePixelRatio);
  DisplayList(const DisplayList&) = delete;
  DisplayList& operator=(const DisplayList&) = delete;

  // Makes room for as much as other holds: frames of one view are alike.
  void reserveLike(const DisplayList& other);

  static const EngineCanvasApi& api();
  EngineCanvas* handle() { return reinterpret_cast<EngineCanvas*>(this); }

  const std::vector<Drawing>& drawings() const { return drawings_; }
  // Whether drawing i of this list and drawing j of other are the same
  // call with the same transform and clips.
  bool same(size_t i, const DisplayList& other, size_t j) const;
  // The view pixels that drawing i can change, rounded out to whole device
  // pixels; empty when it can change none.
  Rect bounds(size_t i) const;
  // Takes the bounds of the same drawing j of other instead of working them out.
  void reuseBounds(size_t i, const DisplayList& other, size_t j);

  // A span that starts with what is recorded next; end() closes it.
  Span begin() const;
  void end(Span& span) const;
  // Records again what span recorded in previous, as it was, when previous
  // holds it and the transform and clips now are those it was painted under;
  // span then tells where it lies in this list. False, recording nothing,
  // otherwise.
  bool repeat(const DisplayList& previous, Span& span);
  // The drawing of previous that drawing i repeats, or -1.
  long repeatedFrom(size_t i) const { return repeatedFrom_[i]; }

  void replay(const EngineCanvasApi& api, EngineCanvas* canvas) const;
  // Replays only the drawings whose bounds meet one of areas, and the
  // transforms and clips they are drawn under.
  void replay(const EngineCanvasApi& api, EngineCanvas* canvas,
              const std::vector<Rect>& areas) const;

 private:
  struct Clip {
    Rect rect;
    double radius = 0;
    double scale = 1;
    Offset translation;
    int parent = -1;
    Rect visible;  // in view coordinates, within the outer clips
    size_t hash = 0;
  };
  struct State {
    double scale = 1;
    Offset translation;
    int clip = -1;
  };
  enum class StepKind { save, restore, translate, scale, clip, draw };
  struct Step {
    StepKind kind;
    Offset by;         // translate; scale: by.x
    size_t index = 0;  // clip, draw
  };
  static DisplayList& of(EngineCanvas* canvas) { return *reinterpret_cast<DisplayList*>(canvas); }
  void record(DrawCall call);
  bool sameClips(int mine, const DisplayList& other, int theirs) const;
  Rect localBounds(const DrawCall& call) const;
  Rect viewBox() const { return {0, 0, view_.width, view_.height}; }
  void emit(const EngineCanvasApi& api, EngineCanvas* canvas, const Step& step) const;

  static inline uint64_t lists_ = 0;
  const uint64_t number_ = ++lists_;
  Measure measure_;
  Size view_;
  double devicePixelRatio_;
  std::vector<Step> steps_;
  std::vector<Drawing> drawings_;
  std::vector<Clip> clips_;
  mutable std::vector<std::optional<Rect>> bounds_;
  std::vector<long> repeatedFrom_;
  State state_;
  std::vector<State> saved_;
};

}  // namespace ui
