#pragma once

#include <functional>
#include <string>

#include "toolkit/widgets/stateless.h"

namespace ui {

struct SwitchOptions {
  bool value = false;
  // Gets the new value. Null: the switch is inert.
  std::function<void(bool)> onChanged = {};
  // Before the track, taking the rest of the width; the whole row toggles.
  std::string label = {};
};

// An on/off switch: a rounded track with a thumb at the end of its state.
class Switch : public StatelessWidget {
 public:
  explicit Switch(SwitchOptions options) : options_(std::move(options)) {}
  Widget build(BuildContext& context) const override;

  static constexpr double trackWidth = 52;
  static constexpr double trackHeight = 32;

 private:
  SwitchOptions options_;
};

}  // namespace ui
