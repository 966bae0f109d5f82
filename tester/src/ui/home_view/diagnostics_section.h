#pragma once

#include "toolkit/widgets/stateless.h"

namespace lumacet {

// The panel's diagnostics: whether any key chattered, the chatter threshold
// and the switch that shows the event log.
class DiagnosticsSection : public ui::StatelessWidget {
 public:
  ui::Widget build(ui::BuildContext& context) const override;
  // Its parts read all they show from their own cells, so a key press that
  // rebuilds the panel leaves it as it is.
  bool describesSameAs(const ui::WidgetBase&) const override { return true; }
};

}  // namespace lumacet
