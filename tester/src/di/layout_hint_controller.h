#pragma once

#include <optional>

#include "tester/src/logic/key_layouts.h"
#include "toolkit/cells/cells.h"

namespace lumacet {

// A key went down that the board lacks and another family's board has.
struct LayoutHint {
  int hid;
  LayoutFamily family;

  bool operator==(const LayoutHint&) const = default;
};

// The hint over the board, until it is dismissed or a layout is chosen.
class LayoutHintController : public cells::Controller<std::optional<LayoutHint>> {
 public:
  std::optional<LayoutHint> build(cells::Reader& reader);

  void show(LayoutHint hint);
  void dismiss();
};

extern const cells::ControllerCell<LayoutHintController> layoutHintProvider;

}  // namespace lumacet
