/*
 * Lays out a popup, with an optional barrier under it, inside a layer that fills the room it is
 * given. The element builds the barrier first and the popup last, and layout relies on that order
 * to tell them apart. It sizes the popup within the margins, then has place() turn the anchor, the
 * placement and the measured size into an offset.
 */
#include "toolkit/material/widgets/popup_layer.h"

#include <algorithm>

#include "toolkit/gestures/pointer_area.h"
#include "toolkit/widgets/decorated_box.h"

namespace ui {

namespace {

// The margin at the start wins when length does not fit. In a room of 400, a popup 100 long that
// asks for 350 starts at 292.
double clampInside(double start, double length, double room) {
  double margin = PopupLayer::margin;
  return std::max(margin, std::min(start, room - margin - length));
}

Offset place(const PopupLayer& layer, Size room, Size popup) {
  Rect anchor = layer.anchor();
  switch (layer.placement()) {
    case PopupPlacement::below: {
      double y = anchor.center().y + PopupLayer::belowOffset;
      if (y + popup.height > room.height - PopupLayer::margin) {
        y = anchor.center().y - PopupLayer::belowOffset - popup.height;
      }
      return {clampInside(anchor.center().x - popup.width / 2, popup.width, room.width),
              clampInside(y, popup.height, room.height)};
    }
    case PopupPlacement::menu: {
      bool rightHalf = anchor.center().x > room.width / 2;
      double x = rightHalf ? anchor.right() - popup.width : anchor.x;
      double y = anchor.bottom();
      bool fitsBelow = y + popup.height <= room.height - PopupLayer::margin;
      // With too little room on both sides y stays below the anchor, and clampInside then moves it
      // up.
      if (!fitsBelow && anchor.y - popup.height >= PopupLayer::margin) y = anchor.y - popup.height;
      return {clampInside(x, popup.width, room.width), clampInside(y, popup.height, room.height)};
    }
    case PopupPlacement::center:
      break;
  }
  return Alignment::center.place(room, popup);
}

class PopupLayerElement : public Element {
 protected:
  std::vector<Widget> buildChildren() override {
    const PopupLayer& layer = widgetAs<PopupLayer>();
    std::vector<Widget> children;
    if (const auto& barrier = layer.barrier()) {
      PointerHandlers handlers;
      handlers.onTap = barrier->onTap;
      BoxDecoration scrim;
      scrim.color = barrier->color;
      children.push_back(PointerArea(std::move(handlers), DecoratedBox(scrim)));
    }
    children.push_back(layer.child());
    return children;
  }

  bool hitsOwnArea() const override { return false; }

  Size performLayout(const Constraints& constraints) override {
    Size room = constraints.biggest();
    const auto& kids = children();
    if (kids.size() > 1) {
      kids.front()->setOffset({});
      kids.front()->layout(Constraints::tight(room));
    }
    Element& popup = *kids.back();
    double margin = PopupLayer::margin;
    // Measured before it is placed, because flipping and centring need the popup's size. A room
    // narrower than both margins gives a limit of zero, not a negative one.
    Size size = popup.layout(Constraints::loose(
        {std::max(0.0, room.width - 2 * margin), std::max(0.0, room.height - 2 * margin)}));
    popup.setOffset(place(widgetAs<PopupLayer>(), room, size));
    return room;
  }
};

}  // namespace

std::unique_ptr<Element> PopupLayer::createElement() const {
  return std::make_unique<PopupLayerElement>();
}

}  // namespace ui
