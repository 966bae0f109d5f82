#pragma once

#include <string>

#include "toolkit/painting/text_run.h"
#include "toolkit/widgets/element.h"

namespace ui {

// A paragraph that wraps at the width it is given, cut to layout.maxLines
// (with an ellipsis if asked).
class Text : public WidgetBase {
 public:
  explicit Text(std::string text, TextStyle style = {}, TextLayout layout = {})
      : text_(std::move(text)), style_(std::move(style)), layout_(layout) {}
  const std::string& text() const { return text_; }
  const TextStyle& style() const { return style_; }
  const TextLayout& layout() const { return layout_; }
  std::unique_ptr<Element> createElement() const override;

 private:
  std::string text_;
  TextStyle style_;
  TextLayout layout_;
};

}  // namespace ui
