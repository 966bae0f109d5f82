#pragma once

#include "toolkit/widgets/stateless.h"

namespace morvek {

// The maker's frame around a screen: a header bar with the logo, the name,
// the version and the theme, language and more buttons; the content; and
// the footer with the feedback link.
class MorvekShell : public ui::StatelessWidget {
 public:
  explicit MorvekShell(ui::Widget content) : content_(std::move(content)) {}
  ui::Widget build(ui::BuildContext& context) const override;

 private:
  ui::Widget content_;
};

}  // namespace morvek
