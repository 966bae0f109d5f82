/*
 * Joins the samples of the caps, the panel and the event log, in that order, into one list.
 */
#include "tester/src/ui/press_text_samples.h"

#include <iterator>

#include "tester/src/ui/home_view/control_panel.h"
#include "tester/src/ui/home_view/event_log_view.h"
#include "tester/src/ui/home_view/key.h"

namespace lumacet {

std::vector<ui::TextRun> pressTextSamples(const ui::Theme& theme, const KeyLayout& layout,
                                          const AppStrings& strings) {
  std::vector<ui::TextRun> samples = capLookSamples(theme, layout.blocks);
  // Elements of a braced list are const, so each is copied into more, whose runs can then be moved
  // out.
  for (std::vector<ui::TextRun> more :
       {panelKeySamples(theme, layout, strings), eventLogSamples(theme, layout, strings)}) {
    samples.insert(samples.end(), std::make_move_iterator(more.begin()),
                   std::make_move_iterator(more.end()));
  }
  return samples;
}

}  // namespace lumacet
