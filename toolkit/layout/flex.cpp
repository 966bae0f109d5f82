/*
 * Rows and columns share one layout, written in terms of a main and a cross axis. Children without
 * a share are laid out first, then the flexible ones divide what is left, and only then are
 * offsets set, since alignment needs the final size of the whole. When the main axis is unbounded
 * there is nothing to divide, and flexible children are treated like the others.
 */
#include "toolkit/layout/flex.h"

#include <algorithm>

#include "toolkit/layout/sized_box.h"

namespace ui {

namespace {

class FlexibleElement : public Element {
 protected:
  std::vector<Widget> buildChildren() override { return {widgetAs<Flexible>().child()}; }
};

const Flexible* flexibleOf(const Element& child) {
  // Looks only at the child's own widget, so a Flexible wrapped in another widget is not found
  // here.
  return dynamic_cast<const Flexible*>(&child.widget().node());
}

class FlexElement : public Element {
 protected:
  std::vector<Widget> buildChildren() override { return widgetAs<Flex>().children(); }

  Size performLayout(const Constraints& constraints) override {
    const Flex& flex = widgetAs<Flex>();
    const FlexOptions& options = flex.options();
    const bool horizontal = flex.axis() == Axis::horizontal;
    auto mainOf = [&](Size s) { return horizontal ? s.width : s.height; };
    auto crossOf = [&](Size s) { return horizontal ? s.height : s.width; };
    const double maxMain = horizontal ? constraints.maxWidth : constraints.maxHeight;
    const double minMain = horizontal ? constraints.minWidth : constraints.minHeight;
    const double maxCross = horizontal ? constraints.maxHeight : constraints.maxWidth;
    const double minCross = horizontal ? constraints.minHeight : constraints.minWidth;
    const bool canFlex = maxMain < unbounded;
    // Stretching to an unbounded cross side would demand an infinite size; children then keep
    // their own cross size and sit at the start.
    const bool stretch = options.cross == CrossAxisAlignment::stretch && maxCross < unbounded;

    auto childConstraints = [&](double minM, double maxM) {
      double minC = stretch ? maxCross : 0;
      return horizontal ? Constraints{minM, maxM, minC, maxCross}
                        : Constraints{minC, maxCross, minM, maxM};
    };

    const auto& kids = children();
    // Spacing is reserved up front: three children with spacing 8 take 16. The max keeps an empty
    // list from counting as -1 gaps.
    double allocated = options.spacing * std::max<double>(0, double(kids.size()) - 1);
    double crossSize = 0;
    int totalFlex = 0;
    for (const auto& child : kids) {
      const Flexible* flexible = flexibleOf(*child);
      if (canFlex && flexible && flexible->flex() > 0) {
        totalFlex += flexible->flex();
        continue;
      }
      // The main axis is unbounded here, so these children can together exceed maxMain.
      Size size = child->layout(childConstraints(0, unbounded));
      allocated += mainOf(size);
      crossSize = std::max(crossSize, crossOf(size));
    }
    if (totalFlex > 0) {
      // With maxMain 300, 100 allocated and factors 1 and 3, perFlex is 50 and the shares are 50
      // and 150. If the others already overflow, the shares are 0.
      double perFlex = std::max(0.0, maxMain - allocated) / totalFlex;
      for (const auto& child : kids) {
        const Flexible* flexible = flexibleOf(*child);
        if (!flexible || flexible->flex() <= 0) continue;
        double share = perFlex * flexible->flex();
        Size size =
            child->layout(childConstraints(flexible->fit() == FlexFit::tight ? share : 0, share));
        // Adds the size actually taken: what a loose child leaves of its share ends up in
        // leftover, not with its siblings.
        allocated += mainOf(size);
        crossSize = std::max(crossSize, crossOf(size));
      }
    }

    double mainSize = options.size == MainAxisSize::max && canFlex ? maxMain : allocated;
    mainSize = std::clamp(mainSize, minMain, std::max(minMain, maxMain));
    if (stretch) crossSize = maxCross;
    crossSize = std::clamp(crossSize, minCross, std::max(minCross, maxCross));

    // Stays 0 when the children overflow, so they then start at position 0 under every alignment.
    double leftover = std::max(0.0, mainSize - allocated);
    double position = 0;
    double gap = options.spacing;
    switch (options.main) {
      case MainAxisAlignment::start:
        break;
      case MainAxisAlignment::center:
        position = leftover / 2;
        break;
      case MainAxisAlignment::end:
        position = leftover;
        break;
      case MainAxisAlignment::spaceBetween:
        // With 60 left over, three children and spacing 8, each gap is 38. A single child stays at
        // the start, which also avoids dividing by zero.
        if (kids.size() > 1) gap += leftover / double(kids.size() - 1);
        break;
    }
    for (const auto& child : kids) {
      Size size = child->size();
      double free = crossSize - crossOf(size);
      double cross = options.cross == CrossAxisAlignment::center ? free / 2
                     : options.cross == CrossAxisAlignment::end  ? free
                                                                 : 0;
      child->setOffset(horizontal ? Offset{position, cross} : Offset{cross, position});
      position += mainOf(size) + gap;
    }
    return horizontal ? Size{mainSize, crossSize} : Size{crossSize, mainSize};
  }
};

}  // namespace

bool Flex::describesSameAs(const WidgetBase& other) const {
  // The cast is unchecked, so callers must pass a Flex.
  const Flex& flex = static_cast<const Flex&>(other);
  return flex.axis_ == axis_ && flex.options_ == options_ && sameWidgets(flex.children_, children_);
}

std::unique_ptr<Element> Flex::createElement() const { return std::make_unique<FlexElement>(); }

std::unique_ptr<Element> Flexible::createElement() const {
  return std::make_unique<FlexibleElement>();
}

// The tight fit makes the share a minimum too, which gives the empty box its extent.
Spacer::Spacer(int flex) : Flexible(SizedBox({}), flex, FlexFit::tight) {}

}  // namespace ui
