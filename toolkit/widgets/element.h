#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "toolkit/layout/constraints.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/painting/display_list.h"
#include "toolkit/painting/geometry.h"
#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/widget.h"

namespace ui {

class InheritedElementBase;

// The live counterpart of a widget: it keeps what must outlive a rebuild,
// lays out its children and paints them. Widgets that only compose others
// build children; widgets that draw or place override layout and paint.
class Element : public BuildContext, private cells::Watcher {
 public:
  Element() = default;
  virtual ~Element();
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;

  const Widget& widget() const { return widget_; }
  template <class W>
  const W& widgetAs() const {
    return static_cast<const W&>(widget_.node());
  }
  Element* parent() const { return parent_; }
  View& view() const override { return *view_; }
  cells::Scope& scope() const override;
  bool mounted() const { return view_ != nullptr; }
  int depth() const { return depth_; }

  virtual void mount(Element* parent, View& view, const Widget& widget);
  virtual void unmount();
  void update(const Widget& widget);
  void markNeedsBuild();
  // Builds the children again if marked.
  void rebuildIfNeeded();

  // Lays out again only when this element or one below it was built again
  // since, or the constraints differ from the last ones.
  Size layout(const Constraints& constraints);
  Size size() const { return size_; }
  Offset offset() const { return offset_; }
  void setOffset(Offset offset);
  // The factor by which children are scaled, around this element's origin.
  virtual double childScale() const { return 1; }
  virtual void paint(Canvas& canvas) const;
  // Paints, or repeats what the last frame recorded of this element when
  // nothing below it changed since and it is painted in the same place.
  void paintRecorded(Canvas& canvas) const;
  // Adds the elements under position (local coordinates) to path, innermost first.
  virtual bool hitTest(Offset position, std::vector<Element*>& path);
  Rect globalBounds() const override;
  const std::vector<std::unique_ptr<Element>>& children() const { return children_; }

  template <class E>
  E* findAncestor() const {
    for (Element* e = parent_; e; e = e->parent_) {
      if (auto* found = dynamic_cast<E*>(e)) return found;
    }
    return nullptr;
  }

 protected:
  virtual std::vector<Widget> buildChildren() { return {}; }
  virtual void didUpdateWidget(const Widget& old) { (void)old; }
  // While unmounting, after the children have left and before this element does.
  virtual void willLeave() {}
  // Default: one child with the same constraints, or the smallest size.
  virtual Size performLayout(const Constraints& constraints);
  // False for layers that are hit only where a child is.
  virtual bool hitsOwnArea() const { return true; }
  void paintChildren(Canvas& canvas) const;
  void paintChild(Canvas& canvas, const Element& child) const;
  // For what changes the layout without a build.
  void markNeedsLayout();
  // For what changes the painting without a layout.
  void markNeedsPaint();
  Element* child() const { return children_.empty() ? nullptr : children_.front().get(); }
  const void* findInherited(const std::type_info& type, bool depend) override;
  cells::Watcher& startWatching() override;
  void keepSelection(std::unique_ptr<cells::Selection> selection) override;

 private:
  void cellChanged() override { markNeedsBuild(); }
  void rebuild();
  void updateChildren(std::vector<Widget> widgets);
  void forgetDependencies();

  Widget widget_;
  Element* parent_ = nullptr;
  View* view_ = nullptr;
  int depth_ = 0;
  bool dirty_ = false;
  bool watching_ = false;
  bool needsLayout_ = true;
  Constraints constraints_;
  std::vector<std::unique_ptr<Element>> children_;
  std::vector<InheritedElementBase*> dependencies_;
  std::vector<std::unique_ptr<cells::Selection>> selections_;
  Size size_;
  Offset offset_;
  // Where the last frame's list holds this element's painting; none once
  // something below it changed.
  mutable std::optional<DisplayList::Span> painted_;
};

// An element that offers a value to its descendants (see Inherited<T>).
class InheritedElementBase : public Element {
 public:
  virtual const std::type_info& valueType() const = 0;
  virtual const void* value() const = 0;
  void addDependent(Element* element);
  void removeDependent(Element* element);

 protected:
  void notifyDependents();

 private:
  std::vector<Element*> dependents_;
};

}  // namespace ui
