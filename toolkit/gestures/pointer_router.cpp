#include "toolkit/gestures/pointer_router.h"

#include <algorithm>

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

}  // namespace

void PointerRouter::handle(const EnginePointerEvent& event, Element* root) {
  if (event.kind == ENGINE_POINTER_LEAVE) {
    endPress(nullptr);
    updateHover({});
    updateCursor({});
    return;
  }
  std::vector<Element*> path = hitPath(root, {event.x, event.y});
  if (event.kind == ENGINE_POINTER_SCROLL) {
    for (Element* element : path) {
      auto* scrollable = dynamic_cast<Scrollable*>(element);
      if (scrollable && scrollable->scrollBy(event.scroll_dy)) {
        view_.requestFrame();
        break;
      }
    }
    return;
  }
  updateHover(path);
  updateCursor(path);
  if (event.button != ENGINE_BUTTON_PRIMARY) return;
  if (event.kind == ENGINE_POINTER_DOWN) {
    endPress(nullptr);
    for (Element* element : path) {
      auto* area = dynamic_cast<PointerAreaElement*>(element);
      if (area && (area->handlers().onTap || area->handlers().onPress)) {
        pressed_ = area;
        if (area->handlers().onPress) area->handlers().onPress(true);
        break;
      }
    }
  } else if (event.kind == ENGINE_POINTER_UP) {
    endPress(&path);
  }
}

void PointerRouter::endPress(const std::vector<Element*>* path) {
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
    if (area && area->handlers().cursor != Cursor::basic) {
      wanted = area->handlers().cursor;
      break;
    }
  }
  if (wanted == cursor_) return;
  cursor_ = wanted;
  view_.setCursor(wanted);
}

void PointerRouter::forget(const Element& element) {
  std::erase_if(hovered_, [&](PointerAreaElement* area) { return area == &element; });
  if (pressed_ == &element) pressed_ = nullptr;
}

}  // namespace ui
