#include "tester/src/ui/press_text_samples.h"

#include "tester/src/ui/home_view/control_panel.h"
#include "tester/src/ui/home_view/key.h"

namespace lumacet {

std::vector<ui::TextRun> pressTextSamples(const ui::Theme& theme, const KeyLayout& layout) {
  std::vector<ui::TextRun> samples = capLookSamples(theme, layout.blocks);
  samples.push_back(lastKeyNamesSample(theme, layout));
  return samples;
}

}  // namespace lumacet
