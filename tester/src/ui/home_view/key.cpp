#include "tester/src/ui/home_view/key.h"

#include "tester/src/ui/home_view/board_metrics.h"
#include "toolkit/material/theme/theme.h"
#include "toolkit/widgets/container.h"
#include "toolkit/widgets/text.h"

namespace lumacet {
namespace {

// Code points above the basic plane take two UTF-16 code units.
size_t utf16Length(std::string_view utf8) {
  size_t units = 0;
  for (unsigned char byte : utf8) {
    if ((byte & 0xC0) == 0x80) continue;  // continuation byte
    units += byte >= 0xF0 ? 2 : 1;
  }
  return units;
}

struct CapLook {
  ui::Color fill, label;
  int weight;
  std::optional<ui::Border> border;
  std::optional<ui::Glow> glow;
};

CapLook lookFor(KeyStatus status, const ui::ColorScheme& colors) {
  switch (status) {
    case KeyStatus::held:
      return {colors.primary, colors.onPrimary, 700, std::nullopt,
              ui::Glow{ui::Color(colors.primary).withOpacity(0.5), 10, 1}};
    case KeyStatus::tested:
      return {colors.primaryContainer, colors.onPrimaryContainer, 500, std::nullopt, std::nullopt};
    case KeyStatus::untested:
      break;
  }
  return {colors.surfaceContainerHighest, colors.outline, 500, ui::Border{colors.outlineVariant, 1},
          std::nullopt};
}

}  // namespace

KeyStatus keyStatus(std::string_view id, const LumState& state) {
  if (state.pressed->contains(id)) return KeyStatus::held;
  if (state.tested->contains(id)) return KeyStatus::tested;
  return KeyStatus::untested;
}

bool Key::describesSameAs(const ui::WidgetBase& other) const {
  const Key& key = static_cast<const Key&>(other);
  return key.status_ == status_ && key.slot_.id == slot_.id && key.slot_.label == slot_.label &&
         key.slot_.width == slot_.width;
}

double capFontSize(std::string_view label) { return utf16Length(label) <= 2 ? 13 : 10; }

ui::Widget Key::build(ui::BuildContext& context) const {
  const ui::Theme& theme = ui::Theme::of(context);
  const CapLook look = lookFor(status_, theme.colors);
  return ui::Container({.width = slot_.width * board::keyUnit - board::spacing,
                        .height = board::capHeight,
                        .decoration = ui::BoxDecoration{.color = look.fill,
                                                        .border = look.border,
                                                        .radius = board::capRadius,
                                                        .glow = look.glow},
                        .alignment = ui::Alignment::center},
                       ui::Text(std::string(slot_.label),
                                theme.text.bodyMedium.withSize(capFontSize(slot_.label))
                                    .withWeight(look.weight)
                                    .withColor(look.label),
                                {.maxLines = 1, .align = ui::TextAlign::center}));
}

}  // namespace lumacet
