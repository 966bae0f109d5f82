/*
 * Wraps the child from the inside out in alignment, padding, decoration and size, so the
 * decoration also covers the padding and the fixed size includes it.
 */
#include "toolkit/widgets/container.h"

#include "toolkit/layout/align.h"
#include "toolkit/layout/padding.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/widgets/decorated_box.h"

namespace ui {

Widget Container::build(BuildContext&) const {
  Widget result = child_;
  if (options_.alignment && result) result = Align(*options_.alignment, result);
  if (options_.padding != EdgeInsets{}) result = Padding(options_.padding, result);
  if (options_.decoration) result = DecoratedBox(*options_.decoration, result);
  // With no child and no options, this still yields a box rather than an empty widget.
  if (options_.width || options_.height || !result) {
    result = SizedBox({options_.width, options_.height}, result);
  }
  return result;
}

}  // namespace ui
