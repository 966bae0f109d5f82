#pragma once

#include <string>

#include "toolkit/widgets/stateless.h"

namespace morvek {

// A section title across the full width: the text in capitals, on one line.
class MorvekSectionHeader : public ui::StatelessWidget {
 public:
  explicit MorvekSectionHeader(std::string text) : text_(std::move(text)) {}
  ui::Widget build(ui::BuildContext& context) const override;

 private:
  std::string text_;
};

}  // namespace morvek
