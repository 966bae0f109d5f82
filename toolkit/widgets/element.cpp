/*
 * Keeps the element tree in step with the widgets and takes it through build, layout, paint and
 * hit testing. A rebuild asks for child widgets, then updates matching old elements or mounts new
 * ones, which rebuild in turn. Building marks layout as needed up to the root, and a layout that
 * really runs drops the recorded painting, so the phases must run in that order. Dependencies
 * found during a build last until the next build or unmount.
 */
#include "toolkit/widgets/element.h"

#include <algorithm>

#include "toolkit/binding/view.h"

namespace ui {

Element::~Element() = default;

void Element::mount(Element* parent, View& view, const Widget& widget) {
  widget_ = widget;
  parent_ = parent;
  view_ = &view;
  depth_ = parent ? parent->depth_ + 1 : 0;
  // Comes last because the build needs the view, and mounting children reads this element's depth.
  rebuild();
}

// view_ is cleared last, since dropping dependencies and leaving the view both still use it.
void Element::unmount() {
  for (auto& child : children_) child->unmount();
  willLeave();
  forgetDependencies();
  view_->forgetElement(*this);
  dirty_ = false;
  view_ = nullptr;
}

void Element::update(const Widget& widget) {
  // A widget that says the same ends the update here, so the whole subtree is left alone.
  if (widget.sameAs(widget_)) return;
  Widget old = std::move(widget_);
  widget_ = widget;
  didUpdateWidget(old);
  rebuild();
}

void Element::markNeedsBuild() {
  // A set dirty_ means the view has already been told, so repeated calls schedule one build.
  if (dirty_ || !mounted()) return;
  dirty_ = true;
  view_->scheduleBuild(*this);
}

void Element::rebuildIfNeeded() {
  // A parent's rebuild may have built this element since it was scheduled. dirty_ is then false
  // and the second build is skipped.
  if (dirty_ && mounted()) rebuild();
}

void Element::rebuild() {
  dirty_ = false;
  markNeedsLayout();
  // Dropped before building, because the build registers what it reads afresh. A value no longer
  // read then stops causing builds.
  forgetDependencies();
  updateChildren(buildChildren());
}

void Element::markNeedsPaint() {
  // Every element above one with nothing painted has nothing either.
  for (Element* e = this; e && e->painted_; e = e->parent_) e->painted_.reset();
}

void Element::setOffset(Offset offset) {
  if (offset == offset_) return;
  offset_ = offset;
  // The parent applies the offset when painting, so its recording is out of date while this
  // element's own stays usable.
  if (parent_) parent_->markNeedsPaint();
}

void Element::markNeedsLayout() {
  // All the way up: a parent whose child was left out of its layout may
  // have been laid out since without it.
  for (Element* e = this; e; e = e->parent_) e->needsLayout_ = true;
}

void Element::updateChildren(std::vector<Widget> widgets) {
  std::vector<std::unique_ptr<Element>> old = std::move(children_);
  children_.clear();
  children_.reserve(widgets.size());
  // Whatever happens in a child's build, the children that are not kept
  // leave the tree properly.
  struct Leftovers {
    std::vector<std::unique_ptr<Element>>& old;
    ~Leftovers() {
      for (auto& leftover : old) {
        // Kept elements were moved out and left null entries. The rest are unmounted here, also
        // when a build throws.
        if (leftover) leftover->unmount();
      }
    }
  } leftovers{old};
  for (size_t i = 0; i < widgets.size(); ++i) {
    const Widget& widget = widgets[i];
    if (!widget) continue;
    std::unique_ptr<Element>* match = nullptr;
    // A keyed widget is looked for among all old children, so it keeps its element when the order
    // changes. One without a key only takes the old child at its own index.
    if (!widget.key().empty()) {
      for (auto& candidate : old) {
        if (candidate && candidate->widget_.canUpdate(widget)) {
          match = &candidate;
          break;
        }
      }
    } else if (i < old.size() && old[i] && old[i]->widget_.canUpdate(widget)) {
      match = &old[i];
    }
    if (match) {
      children_.push_back(std::move(*match));
      children_.back()->update(widget);
    } else {
      children_.push_back(widget.node().createElement());
      children_.back()->mount(this, *view_, widget);
    }
  }
}

cells::Scope& Element::scope() const { return view_->scope(); }

cells::Watcher& Element::startWatching() {
  watching_ = true;
  return *this;
}

void Element::keepSelection(std::unique_ptr<cells::Selection> selection) {
  selections_.push_back(std::move(selection));
}

void Element::forgetDependencies() {
  if (watching_) {
    selections_.clear();
    view_->scope().unwatchAll(*this);
    watching_ = false;
  }
  for (InheritedElementBase* dependency : dependencies_) dependency->removeDependent(this);
  dependencies_.clear();
}

const void* Element::findInherited(const std::type_info& type, bool depend) {
  // Starts at the parent, so an element never finds its own value, and the nearest match wins.
  // Repeated reads register one dependency.
  for (Element* e = parent_; e; e = e->parent_) {
    auto* inherited = dynamic_cast<InheritedElementBase*>(e);
    if (inherited && inherited->valueType() == type) {
      if (depend &&
          std::find(dependencies_.begin(), dependencies_.end(), inherited) == dependencies_.end()) {
        dependencies_.push_back(inherited);
        inherited->addDependent(this);
      }
      return inherited->value();
    }
  }
  return nullptr;
}

Size Element::layout(const Constraints& constraints) {
  // Reuses the size only if nothing below was marked and the constraints are equal; either change
  // alone forces a layout.
  if (!needsLayout_ && constraints == constraints_) return size_;
  markNeedsPaint();
  size_ = constraints.constrain(performLayout(constraints));
  constraints_ = constraints;
  needsLayout_ = false;
  return size_;
}

Size Element::performLayout(const Constraints& constraints) {
  Element* only = child();
  if (!only) return constraints.smallest();
  only->setOffset({});
  return only->layout(constraints);
}

void Element::paint(Canvas& canvas) const { paintChildren(canvas); }

void Element::paintChildren(Canvas& canvas) const {
  for (const auto& child : children_) paintChild(canvas, *child);
}

void Element::paintChild(Canvas& canvas, const Element& child) const {
  double scale = childScale();
  Offset at = child.offset_;
  if (scale == 1 && at.x == 0 && at.y == 0) {
    child.paintRecorded(canvas);
    return;
  }
  canvas.save();
  // Moves before scaling, so the offset is in the parent's units and only the child's content is
  // scaled.
  canvas.translate(at);
  if (scale != 1) canvas.scale(scale);
  child.paintRecorded(canvas);
  canvas.restore();
}

void Element::paintRecorded(Canvas& canvas) const {
  DisplayList* list = canvas.recording();
  if (!list) return paint(canvas);
  // An element unchanged since the last frame has its recorded span repeated without calling
  // paint. If that is not possible, it is painted and the new span kept for the next frame.
  if (painted_ && canvas.previous() && list->repeat(*canvas.previous(), *painted_)) return;
  DisplayList::Span span = list->begin();
  paint(canvas);
  list->end(span);
  painted_ = span;
}

bool Element::hitTest(Offset position, std::vector<Element*>& path) {
  if (!Rect{0, 0, size_.width, size_.height}.contains(position)) return false;
  double scale = childScale();
  bool childHit = false;
  // Goes backwards because later children are painted on top. The path is filled from the deepest
  // element outwards, as each adds itself after its child.
  for (auto it = children_.rbegin(); it != children_.rend() && !childHit; ++it) {
    Element& child = **it;
    // Undoes paintChild: with offset 10 and scale 2, position 30 becomes (30 - 10) / 2 = 10 in the
    // child.
    childHit = child.hitTest((position - child.offset_) * (1 / scale), path);
  }
  if (!childHit && !hitsOwnArea()) return false;
  path.push_back(this);
  return true;
}

Rect Element::globalBounds() const {
  Rect box{0, 0, size_.width, size_.height};
  // Each step turns the box into the parent's coordinates: x 5 at scale 2 and offset 10 becomes
  // 20. The root's own offset is not added.
  for (const Element* e = this; e->parent_; e = e->parent_) {
    double scale = e->parent_->childScale();
    box = {e->offset_.x + box.x * scale, e->offset_.y + box.y * scale, box.width * scale,
           box.height * scale};
  }
  return box;
}

void InheritedElementBase::addDependent(Element* element) { dependents_.push_back(element); }

void InheritedElementBase::removeDependent(Element* element) { std::erase(dependents_, element); }

void InheritedElementBase::notifyDependents() {
  // Marking must not build at once: a rebuild calls forgetDependencies, which would erase from
  // this list during the loop.
  for (Element* dependent : dependents_) dependent->markNeedsBuild();
}

}  // namespace ui
