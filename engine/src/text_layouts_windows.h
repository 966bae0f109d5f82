#pragma once

#include <dwrite_3.h>
#include <wrl/client.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/module_abi.h"
#include "frame_stamped_cache.h"

namespace engine {

using Microsoft::WRL::ComPtr;

// DirectWrite layouts of the module's text specs, built once per distinct
// spec and kept while frames use them. Text falls back through a chain of
// families of our own, Windows' first and then those that Wine and Linux
// distributions bring, so that every script of the program has glyphs. The
// fonts in the assets folder (the Material icon font) are used in place,
// without installing them.
class TextLayouts {
 public:
  // Throws std::runtime_error when DirectWrite is not there.
  explicit TextLayouts(const std::filesystem::path& fontsFolder);

  // A spec's layout, laid out once and kept while frames use it.
  struct Laid {
    ComPtr<IDWriteTextLayout> layout;
    EngineTextMetrics metrics;
    double visibleHeight;  // < 0: all lines are visible
  };

  EngineTextMetrics measure(const EngineTextSpec& spec) { return laid(spec).metrics; }
  const Laid& laid(const EngineTextSpec& spec);
  // The layout of spec, for inspection.
  IDWriteTextLayout* layout(const EngineTextSpec& spec) { return laid(spec).layout.Get(); }
  IDWriteFactory3* factory() const { return factory_.Get(); }
  // Forgets the layouts that the frame just drawn did not use.
  void endFrame();
  // Starts over with the fonts installed now.
  void reloadFonts();

 private:
  Laid build(const EngineTextSpec& spec) const;
  ComPtr<IDWriteTextFormat> format(const EngineTextSpec& spec) const;
  ComPtr<IDWriteTextLayout> lay(std::wstring_view text, IDWriteTextFormat* format,
                                const EngineTextSpec& spec) const;
  ComPtr<IDWriteTextLayout> layEllipsized(const std::wstring& text, IDWriteTextFormat* format,
                                          const EngineTextSpec& spec, size_t shownLength) const;
  void loadSystemFonts();

  ComPtr<IDWriteFactory3> factory_;
  ComPtr<IDWriteFontCollection1> appFonts_;
  ComPtr<IDWriteFontCollection> systemFonts_;
  ComPtr<IDWriteFontFallback> fallback_;
  std::wstring defaultFamily_;
  FrameStampedCache<std::string, Laid> entries_;
};

}  // namespace engine
