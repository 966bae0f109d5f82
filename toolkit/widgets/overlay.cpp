/*
 * Stacks entries above a child and links each entry to the overlay and to its own element.
 * Inserting or removing changes the list and marks the overlay; the next build turns the list into
 * keyed widgets, whose elements run the entries' builders. An entry's two raw back pointers are
 * cleared on removal or unmount, so a handle that a caller still holds turns inert.
 */
#include "toolkit/widgets/overlay.h"

#include <stdexcept>
#include <string>

namespace ui {

// The element of one entry: it builds the entry's content and is hit by the
// pointer only where that content is.
class OverlayEntryElement : public Element {
 public:
  void mount(Element* parent, View& view, const Widget& widget) override;
  void unmount() override;

 protected:
  std::vector<Widget> buildChildren() override;
  bool hitsOwnArea() const override { return false; }
};

namespace {

class EntryWidget : public WidgetBase {
 public:
  explicit EntryWidget(std::shared_ptr<OverlayEntry> entry) : entry_(std::move(entry)) {}
  const std::shared_ptr<OverlayEntry>& entry() const { return entry_; }
  std::unique_ptr<Element> createElement() const override {
    return std::make_unique<OverlayEntryElement>();
  }

 private:
  std::shared_ptr<OverlayEntry> entry_;
};

}  // namespace

void OverlayEntryElement::mount(Element* parent, View& view, const Widget& widget) {
  // Read from the argument because widget() is not set until the base mount runs.
  static_cast<const EntryWidget&>(widget.node()).entry()->element_ = this;
  Element::mount(parent, view, widget);
}

void OverlayEntryElement::unmount() {
  const auto& entry = widgetAs<EntryWidget>().entry();
  // Another element may have been mounted for the same entry since; its link must survive.
  if (entry->element_ == this) entry->element_ = nullptr;
  Element::unmount();
}

std::vector<Widget> OverlayEntryElement::buildChildren() {
  return {widgetAs<EntryWidget>().entry()->builder_(*this)};
}

void OverlayEntry::remove() {
  if (overlay_) overlay_->removeEntry(*this);
}

void OverlayEntry::markNeedsBuild() {
  if (element_) element_->markNeedsBuild();
}

std::unique_ptr<Element> Overlay::createElement() const {
  return std::make_unique<OverlayElement>();
}

OverlayElement& Overlay::of(BuildContext& context) {
  auto& element = static_cast<Element&>(context);
  // findAncestor starts at the parent, so the overlay's own context needs this check.
  if (auto* own = dynamic_cast<OverlayElement*>(&element)) return *own;
  if (auto* found = element.findAncestor<OverlayElement>()) return *found;
  throw std::logic_error("no enclosing Overlay");
}

std::shared_ptr<OverlayEntry> OverlayElement::insert(OverlayEntry::Builder builder) {
  auto entry = std::make_shared<OverlayEntry>(std::move(builder));
  entry->overlay_ = this;
  // Ids start at 1 and are not reused: with entries 1, 2 and 3, removing 2 leaves 3 its key and
  // thus its element.
  entry->id_ = ++nextId_;
  entries_.push_back(entry);
  markNeedsBuild();
  return entry;
}

void OverlayElement::removeEntry(OverlayEntry& entry) {
  // Cleared before the erase, which may release the last owner of entry.
  entry.overlay_ = nullptr;
  std::erase_if(entries_, [&](const auto& shown) { return shown.get() == &entry; });
  markNeedsBuild();
}

void OverlayElement::unmount() {
  for (auto& entry : entries_) entry->overlay_ = nullptr;
  entries_.clear();
  Element::unmount();
}

std::vector<Widget> OverlayElement::buildChildren() {
  std::vector<Widget> layers{widgetAs<Overlay>().child()};
  for (const auto& entry : entries_) {
    layers.push_back(
        Widget(EntryWidget(entry)).withKey("overlay-entry-" + std::to_string(entry->id_)));
  }
  return layers;
}

Size OverlayElement::performLayout(const Constraints& constraints) {
  Size outer = constraints.biggest();
  bool first = true;
  for (const auto& layer : children()) {
    layer->setOffset({});
    // A child that takes 400 by 300 makes the entries exactly that size; without a child they get
    // constraints.biggest().
    if (first && widgetAs<Overlay>().child()) {
      outer = layer->layout(constraints);
    } else {
      layer->layout(Constraints::tight(outer));
    }
    first = false;
  }
  return outer;
}

}  // namespace ui
