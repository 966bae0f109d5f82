#include "tester/src/ui/home_view/key.h"

#include "tester/src/ui/home_view/board_metrics.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/layout/stack.h"
#include "toolkit/material/theme/theme.h"
#include "toolkit/widgets/container.h"
#include "toolkit/widgets/decorated_box.h"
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

CapLook lookFor(KeyStatus status, const ui::Theme& theme) {
  const ui::ColorScheme& colors = theme.colors;
  switch (status) {
    case KeyStatus::held:
      return {colors.primary, colors.onPrimary, 700, std::nullopt,
              ui::Glow{ui::Color(colors.primary).withOpacity(0.5), 10, 1}};
    case KeyStatus::tested:
      return {theme.success.colorContainer, theme.success.onColorContainer, 500, std::nullopt,
              std::nullopt};
    case KeyStatus::untested:
      break;
  }
  return {colors.surfaceContainerHighest, colors.outline, 500, ui::Border{colors.outlineVariant, 1},
          std::nullopt};
}

ui::Widget boxAt(ui::Rect box, ui::BoxDecoration decoration) {
  return ui::Positioned({.left = box.x, .top = box.y, .width = box.width, .height = box.height},
                        ui::DecoratedBox(decoration));
}

// A cap over two rows, as one shape: the upper part over a narrower lower
// part, right edges flush, with one outline around both.
ui::Widget tallCap(const KeySlot& slot, const CapLook& look, ui::Widget label) {
  const double upperWidth = slot.width * board::keyUnit - board::spacing;
  const double lowerWidth = slot.lowerWidth * board::keyUnit - board::spacing;
  const double height = 2 * board::capHeight + board::spacing;
  const ui::Rect parts[] = {{0, 0, upperWidth, board::capHeight},
                            {upperWidth - lowerWidth, 0, lowerWidth, height}};
  std::vector<ui::Widget> layers;
  // Both glows first, so that neither lies over the other part's fill.
  if (look.glow) {
    for (const ui::Rect& part : parts) {
      layers.push_back(boxAt(part, {.radius = board::capRadius, .glow = look.glow}));
    }
  }
  // The outline as both parts in its colour under both fills inset by its
  // width: no seam where the parts meet.
  const double border = look.border ? look.border->width : 0;
  if (look.border) {
    for (const ui::Rect& part : parts) {
      layers.push_back(boxAt(part, {.color = look.border->color, .radius = board::capRadius}));
    }
  }
  for (const ui::Rect& part : parts) {
    layers.push_back(
        boxAt(part.inflate(-border), {.color = look.fill, .radius = board::capRadius - border}));
  }
  layers.push_back(ui::Positioned(
      {.left = 0, .top = 0},
      ui::Container(
          {.width = upperWidth, .height = board::capHeight, .alignment = ui::Alignment::center},
          std::move(label))));
  return ui::SizedBox({.width = upperWidth, .height = height}, ui::Stack(std::move(layers)));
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
         key.slot_.width == slot_.width && key.slot_.lowerWidth == slot_.lowerWidth;
}

double capFontSize(std::string_view label) { return utf16Length(label) <= 2 ? 13 : 10; }

ui::Widget Key::build(ui::BuildContext& context) const {
  const ui::Theme& theme = ui::Theme::of(context);
  const CapLook look = lookFor(status_, theme);
  ui::Widget label = ui::Text(std::string(slot_.label),
                              theme.text.bodyMedium.withSize(capFontSize(slot_.label))
                                  .withWeight(look.weight)
                                  .withColor(look.label),
                              {.maxLines = 1, .align = ui::TextAlign::center});
  if (slot_.lowerWidth > 0) return tallCap(slot_, look, std::move(label));
  return ui::Container({.width = slot_.width * board::keyUnit - board::spacing,
                        .height = board::capHeight,
                        .decoration = ui::BoxDecoration{.color = look.fill,
                                                        .border = look.border,
                                                        .radius = board::capRadius,
                                                        .glow = look.glow},
                        .alignment = ui::Alignment::center},
                       std::move(label));
}

}  // namespace lumacet
