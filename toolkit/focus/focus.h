#pragma once

#include <functional>

#include "toolkit/focus/focus_node.h"
#include "toolkit/focus/key_event.h"
#include "toolkit/widgets/element.h"

namespace ui {

struct FocusOptions {
  // The node to bind; without one the layer uses a node of its own.
  FocusNode* node = nullptr;
  // Takes the focus when first shown if no node has it yet.
  bool autofocus = false;
  // Every gain (true) and loss (false) of the node's focus.
  std::function<void(bool)> onFocusChange{};
  std::function<KeyResult(FocusNode&, const KeyEvent&)> onKey{};
};

// A focus layer around child.
class Focus : public WidgetBase {
 public:
  Focus(FocusOptions options, Widget child)
      : options_(std::move(options)), child_(std::move(child)) {}
  const FocusOptions& options() const { return options_; }
  const Widget& child() const { return child_; }
  std::unique_ptr<Element> createElement() const override;

 private:
  FocusOptions options_;
  Widget child_;
};

class FocusElement : public Element {
 public:
  FocusNode& node() const;
  void focusChanged(bool focused);
  KeyResult handleKey(const KeyEvent& event);

  void mount(Element* parent, View& view, const Widget& widget) override;
  void unmount() override;

 protected:
  std::vector<Widget> buildChildren() override { return {widgetAs<Focus>().child()}; }
  void didUpdateWidget(const Widget& old) override;

 private:
  FocusNode ownNode_;
  FocusNode* bound_ = nullptr;
};

}  // namespace ui
