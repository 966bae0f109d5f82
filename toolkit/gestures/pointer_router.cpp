/*
 * Hit testing turns an event's position into a path of elements, and taps, presses, hover, cursor
 * and wheel scrolling are all decided from that path. Apart from leave and scroll events, handle()
 * first brings hover and cursor up to date, then passes the secondary button to handleSecondary
 * and the primary one through startLongPress and endPress. Between events the router keeps plain
 * pointers to the areas involved and does not own them, so forget() has to run before such an area
 * is destroyed. A primary press ends as a tap or as a long press, not both, because longPressDue
 * clears pressed_.
 */
#include "toolkit/gestures/pointer_router.h"

#include <algorithm>
#include <utility>

#include "toolkit/async/ui_thread.h"
#include "toolkit/binding/view.h"
#include "toolkit/gestures/scrollable.h"

namespace ui {

namespace {

std::vector<Element*> hitPath(Element* root, Offset position) {
  std::vector<Element*> path;
  if (root) root->hitTest(position, path);
  return path;
}

bool contains(const std::vector<Element*>& path, const Element* element) {
  return std::find(path.begin(), path.end(), element) != path.end();
}

// The innermost area on path with a handler that wants.
template <class Wants>
PointerAreaElement* innermost(const std::vector<Element*>& path, Wants wants) {
  // The first match wins, so this relies on hitTest listing inner elements before outer ones.
  for (Element* element : path) {
    auto* area = dynamic_cast<PointerAreaElement*>(element);
    if (area && wants(area->handlers())) return area;
  }
  return nullptr;
}

}  // namespace

void PointerRouter::handle(const EnginePointerEvent& event, Element* root) {
  if (event.kind == ENGINE_POINTER_LEAVE) {
    // Without a path the pressed area still gets onPress(false), but no tap.
    endPress(nullptr);
    secondaryPressed_ = nullptr;
    updateHover({});
    updateCursor({});
    return;
  }
  std::vector<Element*> path = hitPath(root, {event.x, event.y});
  if (event.kind == ENGINE_POINTER_SCROLL) {
    for (Element* element : path) {
      auto* scrollable = dynamic_cast<Scrollable*>(element);
      // A scrollable that cannot move, such as an inner list already at its end, returns false and
      // the wheel passes on to the next one outward.
      if (scrollable && scrollable->scrollBy(event.scroll_dy)) {
        view_.requestFrame();
        break;
      }
    }
    return;
  }
  updateHover(path);
  updateCursor(path);
  if (longPressed_ && event.kind == ENGINE_POINTER_MOVE) {
    const Offset moved = Offset{event.x, event.y} - longPressStart_;
    // Both sides are squared, which spares a square root. Moving too far cancels only the long
    // press: pressed_ stays, so a release over the area is still a tap.
    if (moved.x * moved.x + moved.y * moved.y > longPressSlop * longPressSlop) {
      longPressed_ = nullptr;
    }
  }
  if (event.button == ENGINE_BUTTON_SECONDARY) handleSecondary(event, path);
  if (event.button != ENGINE_BUTTON_PRIMARY) return;
  if (event.kind == ENGINE_POINTER_DOWN) {
    // If a second press arrives without a release in between, the first area still hears
    // onPress(false) before the new press starts.
    endPress(nullptr);
    pressed_ = innermost(path, [](const PointerHandlers& h) { return h.onTap || h.onPress; });
    if (pressed_ && pressed_->handlers().onPress) pressed_->handlers().onPress(true);
    startLongPress(path, {event.x, event.y});
  } else if (event.kind == ENGINE_POINTER_UP) {
    endPress(&path);
  }
}

void PointerRouter::handleSecondary(const EnginePointerEvent& event,
                                    const std::vector<Element*>& path) {
  if (event.kind == ENGINE_POINTER_DOWN) {
    secondaryPressed_ =
        innermost(path, [](const PointerHandlers& h) { return !!h.onSecondaryTap; });
  } else if (event.kind == ENGINE_POINTER_UP && secondaryPressed_) {
    // Cleared before the handler runs, so one press gives at most one tap even if the handler
    // leads back into the router.
    PointerAreaElement* area = std::exchange(secondaryPressed_, nullptr);
    if (contains(path, area)) {
      // A copy: the handler may rebuild the area with new handlers.
      std::function<void()> onSecondaryTap = area->handlers().onSecondaryTap;
      onSecondaryTap();
    }
  }
}

void PointerRouter::startLongPress(const std::vector<Element*>& path, Offset at) {
  // Searched separately from pressed_, so the long press may belong to a different area than the
  // tap.
  longPressed_ = innermost(path, [](const PointerHandlers& h) { return !!h.onLongPress; });
  if (!longPressed_) return;
  longPressStart_ = at;
  // If press 1 is released and press 2 starts before the first task is due, press_ is 2 when that
  // task arrives with 1, and it returns although longPressed_ is set again.
  const int press = ++press_;
  std::weak_ptr<PointerRouter*> router = self_;
  postToUiThreadAfter(longPressDuration, [router, press] {
    if (auto alive = router.lock()) (*alive)->longPressDue(press);
  });
}

void PointerRouter::longPressDue(int press) {
  // The number rules out earlier presses; the null check covers this press having been released,
  // moved too far or forgotten.
  if (press != press_ || !longPressed_) return;
  PointerAreaElement* area = std::exchange(longPressed_, nullptr);
  // Copied before onPress(false) runs, since that handler may change the area.
  std::function<void()> onLongPress = area->handlers().onLongPress;
  // The press is spent: its release is no tap.
  if (pressed_) {
    std::function<void(bool)> onPress = std::exchange(pressed_, nullptr)->handlers().onPress;
    if (onPress) onPress(false);
  }
  onLongPress();
}

void PointerRouter::endPress(const std::vector<Element*>* path) {
  // Cleared even when no area is pressed, as an area may have only a long press handler.
  longPressed_ = nullptr;
  PointerAreaElement* area = pressed_;
  if (!area) return;
  pressed_ = nullptr;
  // Copies: a handler may rebuild the area with new handlers.
  PointerHandlers handlers = area->handlers();
  if (handlers.onPress) handlers.onPress(false);
  if (path && contains(*path, area) && handlers.onTap) handlers.onTap();
}

void PointerRouter::updateHover(const std::vector<Element*>& path) {
  std::vector<PointerAreaElement*> now;
  for (Element* element : path) {
    if (auto* area = dynamic_cast<PointerAreaElement*>(element)) now.push_back(area);
  }
  std::vector<PointerAreaElement*> before = std::move(hovered_);
  // Leaves are reported before enters, and areas on both paths hear nothing: going from {A, B} to
  // {C, B} sends false to A and true to C.
  hovered_ = now;
  for (PointerAreaElement* area : before) {
    if (std::find(now.begin(), now.end(), area) == now.end() && area->handlers().onHover) {
      area->handlers().onHover(false);
    }
  }
  for (PointerAreaElement* area : now) {
    if (std::find(before.begin(), before.end(), area) == before.end() && area->handlers().onHover) {
      area->handlers().onHover(true);
    }
  }
}

void PointerRouter::updateCursor(const std::vector<Element*>& path) {
  Cursor wanted = Cursor::basic;
  for (Element* element : path) {
    auto* area = dynamic_cast<PointerAreaElement*>(element);
    // An inner area with the basic cursor does not hide an outer area's special one; the search
    // simply goes on outward.
    if (area && area->handlers().cursor != Cursor::basic) {
      wanted = area->handlers().cursor;
      break;
    }
  }
  if (wanted == cursor_) return;
  cursor_ = wanted;
  view_.setCursor(wanted);
}

// Drops the pointers silently: the area gets neither onHover(false) nor onPress(false).
void PointerRouter::forget(const Element& element) {
  std::erase_if(hovered_, [&](PointerAreaElement* area) { return area == &element; });
  if (pressed_ == &element) pressed_ = nullptr;
  if (secondaryPressed_ == &element) secondaryPressed_ = nullptr;
  if (longPressed_ == &element) longPressed_ = nullptr;
}

}  // namespace ui
