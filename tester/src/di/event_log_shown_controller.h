#pragma once

#include "toolkit/async/future.h"
#include "toolkit/cells/cells.h"

namespace lumacet {

// Whether the event log is shown below the board. Its first value is the
// stored one, shown unless stored as false. Nothing is written at start.
class EventLogShownController : public cells::Controller<bool> {
 public:
  bool build(cells::Reader& reader);

  // Shows or hides the log at once and stores the choice; the result is that
  // write's.
  ui::Future<void> setShown(bool shown);
};

extern const cells::ControllerCell<EventLogShownController> eventLogShownProvider;

}  // namespace lumacet
