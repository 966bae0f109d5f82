#pragma once

#include <pango/pangocairo.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/module_abi.h"

namespace engine {

// Pango layouts of the module's text specs, built once per distinct spec and
// kept while frames use them. Sizes are in logical pixels and independent of
// the canvas transform, so a layout measures the same at any scale.
class TextLayouts {
 public:
  TextLayouts();
  ~TextLayouts();
  TextLayouts(const TextLayouts&) = delete;
  TextLayouts& operator=(const TextLayouts&) = delete;

  EngineTextMetrics measure(const EngineTextSpec& spec);
  void draw(cairo_t* cairo, const EngineTextSpec& spec, double x, double y, EngineColor color);
  // Forgets the layouts that the frame just drawn did not use.
  void endFrame();
  // Starts over with the fonts that fontconfig knows now.
  void reloadFonts();
  // The layout of spec, for inspection.
  PangoLayout* layout(const EngineTextSpec& spec);

 private:
  struct Entry {
    PangoLayout* layout;
    EngineTextMetrics metrics;
    double visibleHeight;  // < 0: all lines are visible
    uint64_t lastFrame;
  };

  const Entry& entry(const EngineTextSpec& spec);
  Entry build(const EngineTextSpec& spec) const;
  void clear();
  void makeContext();

  PangoFontMap* fontMap_ = nullptr;
  PangoContext* context_ = nullptr;
  std::unordered_map<std::string, Entry> entries_;
  uint64_t frame_ = 0;
};

}  // namespace engine
