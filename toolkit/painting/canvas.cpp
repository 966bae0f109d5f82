/*
 * Makes a canvas that records into a display list through that list's function table.
 */
#include "toolkit/painting/canvas.h"

#include "toolkit/painting/display_list.h"

namespace ui {

Canvas::Canvas(DisplayList& list, const DisplayList* previous)
    : Canvas(DisplayList::api(), list.handle()) {
  recording_ = &list;
  previous_ = previous;
}

}  // namespace ui
