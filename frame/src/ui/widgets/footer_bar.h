#pragma once

#include <string>

#include "frame/src/app/app_providers.h"
#include "toolkit/widgets/stateless.h"

namespace morvek {

// The strip under every screen: the maker's name, its tagline and the
// feedback link; a click anywhere on it opens address.
class FooterBar : public ui::StatelessWidget {
 public:
  FooterBar(AppSpec app, std::string tagline, std::string feedbackLabel, std::string address)
      : app_(std::move(app)),
        tagline_(std::move(tagline)),
        feedbackLabel_(std::move(feedbackLabel)),
        address_(std::move(address)) {}
  ui::Widget build(ui::BuildContext& context) const override;

  static constexpr double height = 30;

 private:
  AppSpec app_;
  std::string tagline_;
  std::string feedbackLabel_;
  std::string address_;
};

}  // namespace morvek
