#pragma once

#include <optional>

#include "toolkit/painting/decoration.h"
#include "toolkit/widgets/stateless.h"

namespace ui {

struct ContainerOptions {
  std::optional<double> width{};
  std::optional<double> height{};
  std::optional<BoxDecoration> decoration{};
  EdgeInsets padding{};
  // Places the child inside the padded box instead of stretching it to it.
  std::optional<Alignment> alignment{};
};

// A box of optional fixed size with a decoration, an inner margin and an
// aligned child: the usual combination of those four in one.
class Container : public StatelessWidget {
 public:
  explicit Container(ContainerOptions options, Widget child = {})
      : options_(std::move(options)), child_(std::move(child)) {}
  Widget build(BuildContext& context) const override;

 private:
  ContainerOptions options_;
  Widget child_;
};

}  // namespace ui
