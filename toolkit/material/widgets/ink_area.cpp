/*
 * Tracks hover and press for a child and paints the matching tint behind it. Pointer handlers
 * change the two flags through setState, and the next build picks the tint from them.
 */
#include "toolkit/material/widgets/ink_area.h"

#include "toolkit/gestures/pointer_area.h"
#include "toolkit/material/widgets/tooltip.h"
#include "toolkit/widgets/decorated_box.h"

namespace ui {

namespace {

class InkAreaState : public State<InkArea> {
 public:
  Widget build(BuildContext&) override {
    const InkOptions& options = widget().options();
    bool live = static_cast<bool>(options.onTap);
    BoxDecoration tint;
    tint.radius = options.radius;
    // The flags are kept even without an onTap, so a hovered area shows its tint as soon as it
    // gets one. Pressed wins over hovered: 0.12 instead of 0.08.
    if (live && (hovered_ || pressed_)) {
      tint.color =
          options.highlight.withOpacity(pressed_ ? InkArea::pressOpacity : InkArea::hoverOpacity);
    }
    PointerHandlers handlers;
    handlers.onTap = options.onTap;
    handlers.onHover = [this](bool inside) { setState([&] { hovered_ = inside; }); };
    handlers.onPress = [this](bool down) {
      // Pressing dismisses the tooltip, even when the area is inert.
      if (down) dismissTooltip(context());
      setState([&] { pressed_ = down; });
    };
    handlers.cursor = live ? Cursor::click : Cursor::basic;
    return PointerArea(std::move(handlers), DecoratedBox(tint, widget().child()));
  }

 private:
  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace

std::unique_ptr<StateBase> InkArea::createState() const { return std::make_unique<InkAreaState>(); }

}  // namespace ui
