#pragma once

#include <string>

#include "toolkit/material/theme/theme.h"
#include "toolkit/widgets/stateless.h"

namespace lumacet {

ui::TextStyle statLineStyle(const ui::Theme& theme);

// One plain line of the control panel's statistics.
class StatLine : public ui::StatelessWidget {
 public:
  explicit StatLine(std::string text) : text_(std::move(text)) {}
  ui::Widget build(ui::BuildContext& context) const override;

 private:
  std::string text_;
};

}  // namespace lumacet
