/*
 * Shows a bubble in the overlay after the pointer has stayed over the child for a set time.
 * Entering starts a ticker, which calls show() when the time is up; leaving, dismissing and
 * disposing all go through hide(), which undoes whichever of the two stages is active. The child
 * is wrapped in an inherited link to the state, through which dismissTooltip() finds it from
 * inside.
 */
#include "toolkit/material/widgets/tooltip.h"

#include <optional>

#include "toolkit/binding/view.h"
#include "toolkit/gestures/pointer_area.h"
#include "toolkit/layout/padding.h"
#include "toolkit/material/theme/theme.h"
#include "toolkit/material/widgets/popup_layer.h"
#include "toolkit/widgets/decorated_box.h"
#include "toolkit/widgets/inherited.h"
#include "toolkit/widgets/overlay.h"
#include "toolkit/widgets/stateless.h"
#include "toolkit/widgets/text.h"

namespace ui {

namespace {

Widget bubble(BuildContext& context, const TooltipContent& content) {
  BoxDecoration look;
  look.color = Color(Theme::of(context).colors.inverseSurface);
  look.radius = 4;
  return DecoratedBox(look, Padding(EdgeInsets::symmetric(8, 4), Builder(content)));
}

// Declared ahead because TooltipLink points to it and the state's build() in turn creates a
// TooltipLink.
class TooltipState;

// What the controls inside a tooltip find to dismiss it.
struct TooltipLink {
  TooltipState* state = nullptr;
  friend bool operator==(const TooltipLink&, const TooltipLink&) = default;
};

class TooltipState : public State<Tooltip> {
 public:
  void dismiss() { hide(); }

  // The view outlives the state; the context no longer knows it in dispose.
  void initState() override { view_ = &context().view(); }

  void didUpdateWidget(const Tooltip&) override {
    // The bubble is outside this subtree and reads widget().content() when built, so it needs its
    // own mark to show changed content.
    if (bubble_) bubble_->markNeedsBuild();
  }

  void dispose() override { hide(); }

  Widget build(BuildContext&) override {
    PointerHandlers handlers;
    handlers.onHover = [this](bool inside) { inside ? wait() : hide(); };
    return PointerArea(std::move(handlers), Inherited<TooltipLink>({this}, widget().child()));
  }

 private:
  void wait() {
    // A repeated enter neither restarts the wait nor adds a second bubble.
    if (ticker_ || bubble_) return;
    waitStart_.reset();
    ticker_ = view_->addTicker([this](TimePoint now) {
      // Time counts from the first tick, not from the moment the pointer came in.
      if (!waitStart_) waitStart_ = now;
      if (now - *waitStart_ < Tooltip::waitDuration) return true;
      // Cleared before show(), since returning false ends this ticker and hide() must not remove
      // it again.
      ticker_ = 0;
      show();
      return false;
    });
  }

  void show() {
    Rect anchor = context().globalBounds();
    // The builder uses this state, so hide() in dispose has to remove the entry. The anchor is
    // measured once, when the bubble appears.
    bubble_ = Overlay::of(context()).insert([this, anchor](BuildContext& entry) -> Widget {
      return IgnorePointer(
          PopupLayer(anchor, PopupPlacement::below, bubble(entry, widget().content())));
    });
  }

  void hide() {
    if (ticker_) view_->removeTicker(ticker_);
    ticker_ = 0;
    if (bubble_) bubble_->remove();
    bubble_.reset();
  }

  View* view_ = nullptr;
  // 0 while no wait is running.
  int ticker_ = 0;
  std::optional<TimePoint> waitStart_;
  std::shared_ptr<OverlayEntry> bubble_;
};

}  // namespace

Tooltip::Tooltip(std::string message, Widget child)
    : content_([message = std::move(message)](BuildContext& context) -> Widget {
        return Text(message, tooltipTextStyle(context));
      }),
      child_(std::move(child)) {}

TextStyle tooltipTextStyle(BuildContext& context) {
  const Theme& theme = Theme::of(context);
  return theme.text.bodySmall.withColor(theme.colors.surfaceContainerLowest);
}

void dismissTooltip(BuildContext& context) {
  // Does nothing when no tooltip surrounds context.
  if (const TooltipLink* link = context.find<TooltipLink>()) link->state->dismiss();
}

std::unique_ptr<StateBase> Tooltip::createState() const { return std::make_unique<TooltipState>(); }

}  // namespace ui
