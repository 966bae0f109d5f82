#pragma once

#include <functional>
#include <optional>
#include <string>

#include "toolkit/widgets/stateless.h"

namespace ui {

struct ButtonOptions {
  std::string label = {};
  std::function<void()> onPressed = {};
  // A glyph of the icon font before the label.
  std::optional<char32_t> icon = {};
};

// A 40 high button with a thin outline, for a secondary action. As wide as
// its content, or centred in the width it is made to take.
class OutlinedButton : public StatelessWidget {
 public:
  explicit OutlinedButton(ButtonOptions options) : options_(std::move(options)) {}
  Widget build(BuildContext& context) const override;

 private:
  ButtonOptions options_;
};

// The same without the outline, for actions in dialogs.
class TextButton : public StatelessWidget {
 public:
  explicit TextButton(ButtonOptions options) : options_(std::move(options)) {}
  Widget build(BuildContext& context) const override;

 private:
  ButtonOptions options_;
};

}  // namespace ui
