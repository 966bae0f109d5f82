#pragma once

#include <functional>
#include <memory>

#include "toolkit/widgets/element.h"

namespace ui {

class StatefulElement;

// What a stateful widget keeps between builds (focus nodes, animations,
// hover flags). Lives as long as its element.
class StateBase {
 public:
  virtual ~StateBase() = default;
  virtual Widget build(BuildContext& context) = 0;
  // After the element is mounted, before the first build.
  virtual void initState() {}
  // When the element leaves the tree, after its children have.
  virtual void dispose() {}

  // Applies change and builds this state's widget again.
  void setState(const std::function<void()>& change = {});
  BuildContext& context() const;
  bool mounted() const;

 protected:
  const Element& element() const { return *element_; }

 private:
  friend class StatefulElement;
  virtual void widgetChanged(const WidgetBase& old) = 0;

  Element* element_ = nullptr;
};

template <class W>
class State : public StateBase {
 public:
  const W& widget() const { return element().template widgetAs<W>(); }
  // After the element got a new widget, before it builds again.
  virtual void didUpdateWidget(const W& oldWidget) { (void)oldWidget; }

 private:
  void widgetChanged(const WidgetBase& old) final { didUpdateWidget(static_cast<const W&>(old)); }
};

class StatefulWidget : public WidgetBase {
 public:
  virtual std::unique_ptr<StateBase> createState() const = 0;
  std::unique_ptr<Element> createElement() const override;
};

}  // namespace ui
