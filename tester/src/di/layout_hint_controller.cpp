/*
 * Holds the current layout hint or nothing: it starts empty, show replaces the hint that is there
 * and dismiss empties it.
 */
#include "tester/src/di/layout_hint_controller.h"

namespace lumacet {

constinit const cells::ControllerCell<LayoutHintController> layoutHintProvider{
    "layoutHintProvider"};

std::optional<LayoutHint> LayoutHintController::build(cells::Reader&) { return std::nullopt; }

void LayoutHintController::show(LayoutHint hint) { setState(hint); }

void LayoutHintController::dismiss() { setState(std::nullopt); }

}  // namespace lumacet
