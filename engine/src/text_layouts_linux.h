#pragma once

#include <pango/pangocairo.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/module_abi.h"
#include "frame_stamped_cache.h"

namespace engine {

// The module's text specs laid out by Pango once per distinct spec and kept,
// while frames use them, as their glyphs placed in each font: less than half
// the memory of the Pango layout, so that many more texts can stay ready. Sizes
// are in logical pixels and independent of the canvas transform, so a text
// measures the same at any scale.
class TextLayouts {
 public:
  TextLayouts();

  EngineTextMetrics measure(const EngineTextSpec& spec);
  void draw(cairo_t* cairo, const EngineTextSpec& spec, double x, double y, EngineColor color);
  // Forgets the layouts that the frame just drawn did not use.
  void endFrame();
  // Starts over with the fonts that fontconfig knows now.
  void reloadFonts();
  size_t kept() const { return entries_.size(); }
  // How many texts Pango has laid out.
  size_t laidOut() const { return laidOut_; }

  struct Unref {
    void operator()(gpointer object) const { g_object_unref(object); }
  };
  template <typename T>
  using Owned = std::unique_ptr<T, Unref>;
  // A Pango layout of spec as drawing and measuring it start from.
  Owned<PangoLayout> layoutOf(const EngineTextSpec& spec) const;

 private:
  struct FontUnref {
    void operator()(cairo_scaled_font_t* font) const { cairo_scaled_font_destroy(font); }
  };
  struct GlyphRun {
    std::unique_ptr<cairo_scaled_font_t, FontUnref> font;
    std::vector<cairo_glyph_t> glyphs;  // from the text's top left
  };
  struct Entry {
    std::vector<GlyphRun> runs;
    // Kept only for a text with glyphs that no font has: Pango draws their boxes.
    Owned<PangoLayout> layout;
    EngineTextMetrics metrics;
    // Lines past the limit are hidden by a clip to the visible lines.
    double visibleHeight;  // < 0: all lines are visible
    double clipLeft, clipWidth;
    // Of a text laid out without a width in one left-to-right line: that
    // line's width in Pango units, else -1.
    int lineWidth;
  };

  static bool placeGlyphs(PangoLayout* layout, std::vector<GlyphRun>& runs);
  const Entry& entry(const EngineTextSpec& spec);
  Entry build(const EngineTextSpec& spec);
  std::optional<Entry> placedInWidth(const EngineTextSpec& spec);
  void makeContext();

  Owned<PangoFontMap> fontMap_;
  Owned<PangoContext> context_;
  FrameStampedCache<std::string, Entry> entries_;
  size_t laidOut_ = 0;
};

}  // namespace engine
