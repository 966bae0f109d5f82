#include "tester/src/ui/home_view/key.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "tester/src/di/diagnostics_controller.h"
#include "tester/src/di/lum_controller.h"
#include "tester/src/ui/home_view/board_metrics.h"
#include "tester/src/ui/home_view/key_figures.h"
#include "toolkit/gestures/pointer_area.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/layout/stack.h"
#include "toolkit/material/theme/theme.h"
#include "toolkit/material/widgets/tooltip.h"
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

CapLook statusLook(KeyStatus status, const ui::Theme& theme) {
  const ui::ColorScheme& colors = theme.colors;
  switch (status) {
    case KeyStatus::held:
      return {colors.primary, colors.onPrimary, 700, std::nullopt,
              ui::Glow{ui::Color(colors.primary).withOpacity(0.5), 10, 1}};
    case KeyStatus::chattered:
      return {colors.errorContainer, colors.onErrorContainer, 700, std::nullopt, std::nullopt};
    case KeyStatus::tested:
      return {theme.success.colorContainer, theme.success.onColorContainer, 500, std::nullopt,
              std::nullopt};
    case KeyStatus::untested:
      break;
  }
  return {colors.surfaceContainerHighest, colors.outline, 500, ui::Border{colors.outlineVariant, 1},
          std::nullopt};
}

// Thicker than any other cap's outline, so that a marked key reads as such
// in every look.
constexpr double faultyOutline = 2.5;

CapLook lookFor(const CapState& state, const ui::Theme& theme) {
  CapLook look = statusLook(state.status, theme);
  if (state.faulty) look.border = ui::Border{theme.colors.error, faultyOutline};
  return look;
}

ui::TextStyle labelStyle(std::string_view label, const CapLook& look, const ui::Theme& theme) {
  return theme.text.bodyMedium.withSize(capFontSize(label))
      .withWeight(look.weight)
      .withColor(look.label);
}

constexpr ui::TextLayout labelLayout{.maxLines = 1, .align = ui::TextAlign::center};

ui::TextStyle badgeStyle(const ui::Theme& theme) {
  return theme.text.labelSmall.withSize(9).withWeight(700).withColor(theme.colors.onError);
}

constexpr double badgeHeight = 14;

// The chatter count over the cap's upper right corner: round for one
// digit, longer for more.
ui::Widget chatterBadge(int chatters, const ui::Theme& theme) {
  ui::Widget count = ui::Text(std::to_string(chatters), badgeStyle(theme), labelLayout);
  std::optional<double> width;
  if (chatters < 10) width = badgeHeight;
  return ui::Positioned(
      {.top = -badgeHeight / 3, .right = -badgeHeight / 3, .width = width, .height = badgeHeight},
      ui::Container(
          {.decoration = ui::BoxDecoration{.color = theme.colors.error, .radius = badgeHeight / 2},
           .padding = ui::EdgeInsets::symmetric(3, 0),
           .alignment = ui::Alignment::center},
          std::move(count)));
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

// Every cap is asked on every key event, and most are not concerned: what
// a cap saw is kept, and only a set that is not the one it saw is looked
// into (a state shares the sets it did not change with the state before).
class HeldAndTested {
 public:
  explicit HeldAndTested(std::string_view id) : id_(id) {}
  std::pair<bool, bool> operator()(const std::shared_ptr<const LumState>& state) {
    if (state->pressed != pressedSet_) {
      pressedSet_ = state->pressed;
      held_ = pressedSet_->contains(id_);
    }
    if (state->tested != testedSet_) {
      testedSet_ = state->tested;
      tested_ = testedSet_->contains(id_);
    }
    return {held_, tested_};
  }

 private:
  std::string_view id_;
  KeySet pressedSet_, testedSet_;
  bool held_ = false, tested_ = false;
};

// The same for chatter, which changes a key's timings only when some key
// chatters, and the marks.
class ChattersAndMark {
 public:
  explicit ChattersAndMark(std::string_view id) : id_(id) {}
  CapState operator()(const std::shared_ptr<const DiagnosticsState>& diagnostics) {
    if (diagnostics->keys != keys_ || diagnostics->keys->chatters() != allChatters_) {
      keys_ = diagnostics->keys;
      allChatters_ = keys_->chatters();
      const KeyTimings* timings = keys_->timingsOf(id_);
      cap_.chatters = timings ? timings->chatters : 0;
    }
    if (diagnostics->faulty != faulty_) {
      faulty_ = diagnostics->faulty;
      cap_.faulty = faulty_->contains(id_);
    }
    return cap_;
  }

 private:
  std::string_view id_;
  std::shared_ptr<const KeyDiagnostics> keys_;
  int allChatters_ = 0;
  KeySet faulty_;
  CapState cap_;
};

// Held before chatter before tested.
CapState watchCapState(ui::BuildContext& context, std::string_view id) {
  const auto [held, tested] = context.select(lumProvider, HeldAndTested(id));
  CapState cap = context.select(diagnosticsProvider, ChattersAndMark(id));
  if (held) {
    cap.status = KeyStatus::held;
  } else if (cap.chatters > 0) {
    cap.status = KeyStatus::chattered;
  } else if (tested) {
    cap.status = KeyStatus::tested;
  }
  return cap;
}

}  // namespace

bool Key::describesSameAs(const ui::WidgetBase& other) const {
  const Key& key = static_cast<const Key&>(other);
  return key.slot_.id == slot_.id && key.slot_.label == slot_.label &&
         key.slot_.width == slot_.width && key.slot_.lowerWidth == slot_.lowerWidth;
}

double capFontSize(std::string_view label) { return utf16Length(label) <= 2 ? 13 : 10; }

std::vector<ui::TextRun> capLookSamples(const ui::Theme& theme, std::span<const KeyBlock> blocks) {
  std::vector<ui::TextRun> samples{{"1", badgeStyle(theme), labelLayout}};
  // Looks differ in colour, which lays out alike, and in weight.
  std::set<int> weights{statusLook(KeyStatus::untested, theme).weight};
  for (const KeyStatus status : {KeyStatus::held, KeyStatus::tested, KeyStatus::chattered}) {
    const CapLook look = statusLook(status, theme);
    if (!weights.insert(look.weight).second) continue;
    for (const KeyBlock& block : blocks) {
      for (const KeyRow& row : block) {
        for (const KeySlot& slot : row) {
          if (slot.id.empty()) continue;  // a gap
          samples.push_back(
              {std::string(slot.label), labelStyle(slot.label, look, theme), labelLayout});
        }
      }
    }
  }
  return samples;
}

ui::Widget Key::build(ui::BuildContext& context) const {
  const ui::Theme& theme = ui::Theme::of(context);
  const CapState state = watchCapState(context, slot_.id);
  const CapLook look = lookFor(state, theme);
  ui::Widget label =
      ui::Text(std::string(slot_.label), labelStyle(slot_.label, look, theme), labelLayout);
  ui::Widget cap = slot_.lowerWidth > 0
                       ? tallCap(slot_, look, std::move(label))
                       : ui::Container({.width = slot_.width * board::keyUnit - board::spacing,
                                        .height = board::capHeight,
                                        .decoration = ui::BoxDecoration{.color = look.fill,
                                                                        .border = look.border,
                                                                        .radius = board::capRadius,
                                                                        .glow = look.glow},
                                        .alignment = ui::Alignment::center},
                                       std::move(label));
  if (state.chatters > 0) cap = ui::Stack({std::move(cap), chatterBadge(state.chatters, theme)});
  DiagnosticsController& diagnostics = context.controller(diagnosticsProvider);
  auto toggle = [&diagnostics, id = slot_.id] { diagnostics.toggleFaulty(id); };
  return ui::Tooltip(
      [id = slot_.id](ui::BuildContext& bubble) { return keyFigures(bubble, id); },
      ui::PointerArea({.onSecondaryTap = toggle, .onLongPress = toggle}, std::move(cap)));
}

}  // namespace lumacet
