#pragma once

#include "toolkit/widgets/stateful.h"

namespace lumacet {

// "Copy report" and "Save report…", with a line under them that says what
// the last of them did.
class ReportActions : public ui::StatefulWidget {
 public:
  std::unique_ptr<ui::StateBase> createState() const override;
  bool describesSameAs(const ui::WidgetBase&) const override { return true; }
};

}  // namespace lumacet
