#pragma once

#include <functional>

#include "toolkit/widgets/element.h"

namespace ui {

// A widget described entirely by its fields and the cells and inherited
// values it reads while building.
class StatelessWidget : public WidgetBase {
 public:
  virtual Widget build(BuildContext& context) const = 0;
  std::unique_ptr<Element> createElement() const override;
};

// Builds its child with a function: for content that needs a context of
// its own (overlay entries, a home screen handed over as a function).
class Builder : public StatelessWidget {
 public:
  explicit Builder(std::function<Widget(BuildContext&)> build) : build_(std::move(build)) {}
  Widget build(BuildContext& context) const override { return build_(context); }

 private:
  std::function<Widget(BuildContext&)> build_;
};

}  // namespace ui
