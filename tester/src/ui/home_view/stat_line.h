#pragma once

#include <string>

#include "toolkit/widgets/stateless.h"

namespace lumacet {

// One plain line of the control panel's statistics.
class StatLine : public ui::StatelessWidget {
 public:
  explicit StatLine(std::string text) : text_(std::move(text)) {}
  ui::Widget build(ui::BuildContext& context) const override;

 private:
  std::string text_;
};

}  // namespace lumacet
