#include "text_layouts_linux.h"

#include <algorithm>
#include <cmath>

#include "cairo_color_linux.h"
#include "text_spec_key.h"

namespace engine {

namespace {

// Roboto, the type the interface is designed in, covers Latin and Cyrillic;
// DejaVu Sans the symbols it lacks, WenQuanYi Micro Hei kana, hanzi and Hangul.
constexpr const char* defaultFamily = "Roboto,DejaVu Sans,WenQuanYi Micro Hei,sans-serif";
// The texts of a press of each key, about 700 measured ahead and as many as
// shown, must outlast the event log's stream of times shown once until a
// round of presses over the board has used them (about two thousand events
// later); a kept text takes about a kilobyte.
constexpr size_t keptLayouts = 3072;

PangoAlignment pangoAlignment(EngineTextAlign align) {
  switch (align) {
    case ENGINE_TEXT_ALIGN_CENTER:
      return PANGO_ALIGN_CENTER;
    case ENGINE_TEXT_ALIGN_END:
      return PANGO_ALIGN_RIGHT;
    default:
      return PANGO_ALIGN_LEFT;
  }
}

// The bottom of line index lastLine, from the layout's top, in Pango units.
int bottomOfLine(PangoLayout* layout, int lastLine) {
  PangoLayoutIter* iter = pango_layout_get_iter(layout);
  for (int i = 0; i < lastLine; ++i) pango_layout_iter_next_line(iter);
  int top = 0, bottom = 0;
  pango_layout_iter_get_line_yrange(iter, &top, &bottom);
  pango_layout_iter_free(iter);
  return bottom;
}

}  // namespace

// The glyphs that Pango's own renderer draws for layout, placed alike; false
// when one of them has no font, which only Pango can draw (as a box).
bool TextLayouts::placeGlyphs(PangoLayout* layout, std::vector<GlyphRun>& runs) {
  PangoLayoutIter* iter = pango_layout_get_iter(layout);
  bool placed = true;
  do {
    PangoRectangle line;
    pango_layout_iter_get_line_extents(iter, nullptr, &line);
    const int baseline = pango_layout_iter_get_baseline(iter);
    int runX = line.x;
    for (GSList* item = pango_layout_iter_get_line_readonly(iter)->runs; item && placed;
         item = item->next) {
      const auto* glyphItem = static_cast<const PangoGlyphItem*>(item->data);
      const PangoGlyphString* glyphs = glyphItem->glyphs;
      runX += glyphItem->start_x_offset;
      cairo_scaled_font_t* font = pango_cairo_font_get_scaled_font(
          reinterpret_cast<PangoCairoFont*>(glyphItem->item->analysis.font));
      placed = font && cairo_scaled_font_status(font) == CAIRO_STATUS_SUCCESS;
      GlyphRun run{std::unique_ptr<cairo_scaled_font_t, FontUnref>(
                       placed ? cairo_scaled_font_reference(font) : nullptr),
                   {}};
      run.glyphs.reserve(glyphs->num_glyphs);
      const double runLeft = static_cast<double>(runX) / PANGO_SCALE;
      const double runBaseline = static_cast<double>(baseline - glyphItem->y_offset) / PANGO_SCALE;
      int glyphX = 0;
      for (int i = 0; i < glyphs->num_glyphs && placed; ++i) {
        const PangoGlyphInfo& glyph = glyphs->glyphs[i];
        if (glyph.glyph == PANGO_GLYPH_EMPTY || glyph.glyph == (0x20 | PANGO_GLYPH_UNKNOWN_FLAG)) {
          // Nothing to draw: an empty glyph, or a space no font has.
        } else if (glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG) {
          placed = false;
        } else {
          run.glyphs.push_back(
              {glyph.glyph,
               runLeft + static_cast<double>(glyphX + glyph.geometry.x_offset) / PANGO_SCALE,
               runBaseline + static_cast<double>(glyph.geometry.y_offset) / PANGO_SCALE});
        }
        glyphX += glyph.geometry.width;
      }
      if (!run.glyphs.empty()) runs.push_back(std::move(run));
      runX += pango_glyph_string_get_width(glyphItem->glyphs) + glyphItem->end_x_offset;
    }
  } while (placed && pango_layout_iter_next_line(iter));
  pango_layout_iter_free(iter);
  if (!placed) runs.clear();
  return placed;
}

TextLayouts::TextLayouts() : entries_(keptLayouts) { makeContext(); }

void TextLayouts::makeContext() {
  fontMap_.reset(pango_cairo_font_map_new());
  context_.reset(pango_font_map_create_context(fontMap_.get()));
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(context_.get(), options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context_.get(), FALSE);
}

void TextLayouts::reloadFonts() {
  entries_.clear();
  makeContext();
}

TextLayouts::Owned<PangoLayout> TextLayouts::layoutOf(const EngineTextSpec& spec) const {
  PangoLayout* layout = pango_layout_new(context_.get());
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, spec.family ? spec.family : defaultFamily);
  pango_font_description_set_absolute_size(font, spec.size * PANGO_SCALE);
  pango_font_description_set_weight(font,
                                    static_cast<PangoWeight>(std::clamp(spec.weight, 100, 1000)));
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);

  PangoAttrList* attributes = pango_attr_list_new();
  if (spec.letter_spacing != 0) {
    pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(
                                           static_cast<int>(spec.letter_spacing * PANGO_SCALE)));
  }
  if (spec.line_height > 0) {
    // Lines of size * line_height whichever font sets them, as on Windows: a
    // factor would scale each font's own line, so a symbol in a fallback face
    // would change the height of its line and move what follows.
    pango_attr_list_insert(
        attributes, pango_attr_line_height_new_absolute(
                        static_cast<int>(std::lround(spec.size * spec.line_height * PANGO_SCALE))));
  }
  pango_layout_set_attributes(layout, attributes);
  pango_attr_list_unref(attributes);

  if (spec.max_width >= 0) {
    pango_layout_set_width(layout, static_cast<int>(spec.max_width * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  }
  pango_layout_set_alignment(layout, pangoAlignment(spec.align));
  if (spec.max_lines > 0 && spec.ellipsis) {
    pango_layout_set_height(layout, -spec.max_lines);
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
  }
  pango_layout_set_text(layout, spec.text ? spec.text : "", -1);
  return Owned<PangoLayout>(layout);
}

// A text that fits its width on one line lays out as it does without the
// width, moved by its alignment: made from the unbounded one when that is
// kept (the program measures such texts ahead), it costs no shaping.
std::optional<TextLayouts::Entry> TextLayouts::placedInWidth(const EngineTextSpec& spec) {
  if (spec.max_width < 0) return std::nullopt;
  EngineTextSpec unboundedSpec = spec;
  unboundedSpec.max_width = -1;
  const Entry* unbounded = entries_.peek(textSpecKey(unboundedSpec));
  const int width = static_cast<int>(spec.max_width * PANGO_SCALE);
  if (!unbounded || unbounded->lineWidth < 0 || unbounded->lineWidth >= width) return std::nullopt;
  int offset = 0;
  if (spec.align == ENGINE_TEXT_ALIGN_END) {
    offset = width - unbounded->lineWidth;
  } else if (spec.align == ENGINE_TEXT_ALIGN_CENTER) {
    // Pango rounds the centring of whole-pixel widths to whole pixels.
    if (((width | unbounded->lineWidth) & (PANGO_SCALE - 1)) == 0) return std::nullopt;
    offset = (width - unbounded->lineWidth) / 2;
  }
  const double shift = static_cast<double>(offset) / PANGO_SCALE;
  Entry entry{{}, {}, unbounded->metrics, -1, unbounded->clipLeft + shift, unbounded->clipWidth,
              -1};
  for (const GlyphRun& run : unbounded->runs) {
    GlyphRun& moved =
        entry.runs.emplace_back(GlyphRun{std::unique_ptr<cairo_scaled_font_t, FontUnref>(
                                             cairo_scaled_font_reference(run.font.get())),
                                         run.glyphs});
    for (cairo_glyph_t& glyph : moved.glyphs) glyph.x += shift;
  }
  return entry;
}

TextLayouts::Entry TextLayouts::build(const EngineTextSpec& spec) {
  if (auto placed = placedInWidth(spec)) return std::move(*placed);
  ++laidOut_;
  Owned<PangoLayout> owned = layoutOf(spec);
  PangoLayout* layout = owned.get();
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  Entry entry{{},
              {},
              {},
              -1,
              static_cast<double>(logical.x) / PANGO_SCALE,
              static_cast<double>(logical.width) / PANGO_SCALE,
              -1};
  entry.metrics.width = static_cast<double>(logical.width) / PANGO_SCALE;
  // Pango spaces letters apart but leaves no space after the last one, which
  // the module counts as part of the text's width.
  if (logical.width > 0) entry.metrics.width += spec.letter_spacing;
  entry.metrics.height = static_cast<double>(logical.height) / PANGO_SCALE;
  entry.metrics.baseline = static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE;
  entry.metrics.line_count = pango_layout_get_line_count(layout);
  entry.metrics.truncated = pango_layout_is_ellipsized(layout);
  // Without an ellipsis Pango cannot cut lines, so the lines past the limit
  // are hidden when drawing.
  if (spec.max_lines > 0 && !spec.ellipsis && entry.metrics.line_count > spec.max_lines) {
    entry.visibleHeight =
        static_cast<double>(bottomOfLine(layout, spec.max_lines - 1)) / PANGO_SCALE;
    entry.metrics.height = entry.visibleHeight;
    entry.metrics.line_count = spec.max_lines;
    entry.metrics.truncated = 1;
  }
  if (!placeGlyphs(layout, entry.runs)) {
    entry.layout = std::move(owned);
  } else if (spec.max_width < 0 && entry.metrics.line_count == 1 &&
             pango_layout_get_line_readonly(layout, 0)->resolved_dir == PANGO_DIRECTION_LTR) {
    entry.lineWidth = logical.width;
  }
  return entry;
}

const TextLayouts::Entry& TextLayouts::entry(const EngineTextSpec& spec) {
  return entries_.get(textSpecKey(spec), [&] { return build(spec); });
}

EngineTextMetrics TextLayouts::measure(const EngineTextSpec& spec) { return entry(spec).metrics; }

void TextLayouts::draw(cairo_t* cairo, const EngineTextSpec& spec, double x, double y,
                       EngineColor color) {
  const Entry& drawn = entry(spec);
  cairo_save(cairo);
  if (drawn.visibleHeight >= 0) {
    cairo_rectangle(cairo, x + drawn.clipLeft, y, drawn.clipWidth, drawn.visibleHeight);
    cairo_clip(cairo);
  }
  setSourceColor(cairo, color);
  if (drawn.layout) {
    cairo_move_to(cairo, x, y);
    pango_cairo_show_layout(cairo, drawn.layout.get());
  } else {
    cairo_translate(cairo, x, y);
    for (const GlyphRun& run : drawn.runs) {
      cairo_set_scaled_font(cairo, run.font.get());
      cairo_show_glyphs(cairo, run.glyphs.data(), static_cast<int>(run.glyphs.size()));
    }
  }
  cairo_restore(cairo);
}

void TextLayouts::endFrame() { entries_.endFrame(); }

}  // namespace engine
