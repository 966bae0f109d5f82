/*
 * Measures a paragraph at the width it is offered, reuses the result while the run stays equal,
 * and paints the run kept from the last layout.
 */
#include "toolkit/widgets/text.h"

#include "toolkit/binding/view.h"

namespace ui {

namespace {

class TextElement : public Element {
 public:
  void paint(Canvas& canvas) const override { canvas.text(run_, {}); }

 protected:
  Size performLayout(const Constraints& constraints) override {
    const Text& text = widgetAs<Text>();
    TextRun run{text.text(), text.style(), text.layout(),
                constraints.hasBoundedWidth() ? constraints.maxWidth : -1};
    // Same paragraph, same width: the last measurement still holds.
    if (!measured_ || !(run == run_)) {
      metrics_ = view().measureText(run);
      run_ = std::move(run);
      measured_ = true;
    }
    // With maxWidth 300 and a measured width of 120, start-aligned text takes 120 and other
    // alignments take 300, the width they align in.
    bool aligned = text.layout().align != TextAlign::start && constraints.hasBoundedWidth();
    return {aligned ? constraints.maxWidth : metrics_.width, metrics_.height};
  }

 private:
  TextRun run_;
  EngineTextMetrics metrics_{};
  // A first run that equals the default-built run_ must still be measured.
  bool measured_ = false;
};

}  // namespace

std::unique_ptr<Element> Text::createElement() const { return std::make_unique<TextElement>(); }

}  // namespace ui
