#pragma once

#include <string>

#include "toolkit/widgets/stateless.h"

namespace lumacet {

// The strip over the board that asks for a click once the board lost the
// keyboard focus with keys held.
class FocusHint : public ui::StatelessWidget {
 public:
  explicit FocusHint(std::string text) : text_(std::move(text)) {}
  ui::Widget build(ui::BuildContext& context) const override;

 private:
  std::string text_;
};

}  // namespace lumacet
