#pragma once

#include <pango/pangocairo.h>

#include <memory>
#include <string>

#include "engine/module_abi.h"
#include "frame_stamped_cache.h"

namespace engine {

// Pango layouts of the module's text specs, built once per distinct spec and
// kept while frames use them. Sizes are in logical pixels and independent of
// the canvas transform, so a layout measures the same at any scale.
class TextLayouts {
 public:
  TextLayouts();

  EngineTextMetrics measure(const EngineTextSpec& spec);
  void draw(cairo_t* cairo, const EngineTextSpec& spec, double x, double y, EngineColor color);
  // Forgets the layouts that the frame just drawn did not use.
  void endFrame();
  // Starts over with the fonts that fontconfig knows now.
  void reloadFonts();
  // The layout of spec, for inspection.
  PangoLayout* layout(const EngineTextSpec& spec);

 private:
  struct Unref {
    void operator()(gpointer object) const { g_object_unref(object); }
  };
  template <typename T>
  using Owned = std::unique_ptr<T, Unref>;

  struct Entry {
    Owned<PangoLayout> layout;
    EngineTextMetrics metrics;
    double visibleHeight;  // < 0: all lines are visible
  };

  const Entry& entry(const EngineTextSpec& spec);
  Entry build(const EngineTextSpec& spec) const;
  void makeContext();

  Owned<PangoFontMap> fontMap_;
  Owned<PangoContext> context_;
  FrameStampedCache<std::string, Entry> entries_;
};

}  // namespace engine
