/*
 * Measures one glyph as a text run during layout and draws that stored run centred during paint,
 * so layout must come first.
 */
#include "toolkit/widgets/icon.h"

#include "toolkit/binding/view.h"
#include "toolkit/painting/utf8.h"

namespace ui {

namespace {

class IconElement : public Element {
 public:
  void paint(Canvas& canvas) const override {
    // A glyph 24 wide in a box 40 wide starts at x = 8; one larger than the box gets a negative
    // offset and overhangs evenly.
    canvas.text(run_, {(size().width - metrics_.width) / 2, (size().height - metrics_.height) / 2});
  }

 protected:
  Size performLayout(const Constraints& constraints) override {
    const Icon& icon = widgetAs<Icon>();
    TextRun run{
        utf8(icon.glyph()),
        TextStyle{
            .family = iconFontFamily, .size = icon.size(), .lineHeight = 1, .color = icon.color()},
        {},
        -1};
    if (!(run == run_)) {
      metrics_ = view().measureText(run);
      run_ = std::move(run);
    }
    return constraints.constrain({icon.size(), icon.size()});
  }

 private:
  TextRun run_;
  EngineTextMetrics metrics_{};
};

}  // namespace

std::unique_ptr<Element> Icon::createElement() const { return std::make_unique<IconElement>(); }

}  // namespace ui
