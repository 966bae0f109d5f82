#pragma once

#include <functional>
#include <optional>

#include "toolkit/painting/color.h"
#include "toolkit/widgets/element.h"

namespace ui {

// Where a popup goes relative to the box it belongs to.
enum class PopupPlacement {
  below,   // centred under the anchor's middle, above it when there is no room
  menu,    // under the anchor, else over it, else where it fits; towards the middle of the screen
  center,  // in the middle of the layer
};

// A screen-wide layer under the popup that takes every click outside it.
struct PopupBarrier {
  Color color;
  std::function<void()> onTap;
};

// Fills an overlay entry and places child by anchor (view coordinates),
// kept 8 logical pixels inside the layer's edges.
class PopupLayer : public WidgetBase {
 public:
  PopupLayer(Rect anchor, PopupPlacement placement, Widget child,
             std::optional<PopupBarrier> barrier = {})
      : anchor_(anchor), placement_(placement), child_(std::move(child)), barrier_(barrier) {}
  Rect anchor() const { return anchor_; }
  PopupPlacement placement() const { return placement_; }
  const Widget& child() const { return child_; }
  const std::optional<PopupBarrier>& barrier() const { return barrier_; }
  std::unique_ptr<Element> createElement() const override;

  static constexpr double margin = 8;
  // How far below the anchor's middle a tooltip starts.
  static constexpr double belowOffset = 24;

 private:
  Rect anchor_;
  PopupPlacement placement_;
  Widget child_;
  std::optional<PopupBarrier> barrier_;
};

}  // namespace ui
