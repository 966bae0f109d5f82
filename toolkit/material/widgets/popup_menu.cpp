#include "toolkit/material/widgets/popup_menu.h"

#include <algorithm>

#include "toolkit/binding/view.h"
#include "toolkit/layout/flex.h"
#include "toolkit/layout/padding.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/material/l10n/toolkit_strings.h"
#include "toolkit/material/theme/theme.h"
#include "toolkit/material/widgets/icon_button.h"
#include "toolkit/material/widgets/ink_area.h"
#include "toolkit/material/widgets/modal_focus.h"
#include "toolkit/material/widgets/popup_layer.h"
#include "toolkit/widgets/decorated_box.h"
#include "toolkit/widgets/icon.h"
#include "toolkit/widgets/icons.h"
#include "toolkit/widgets/overlay.h"
#include "toolkit/widgets/text.h"

namespace ui {

namespace {

constexpr double sidePadding = 12;
constexpr double checkSlot = 24;
constexpr double checkGap = 12;
constexpr double minWidth = 112;
constexpr double maxWidth = 280;

Widget menuPanel(BuildContext& context, const std::vector<PopupMenuEntry>& entries,
                 const std::function<void(const std::string&)>& choose) {
  const Theme& theme = Theme::of(context);
  const TextStyle& style = theme.text.labelLarge;
  bool checks = std::any_of(entries.begin(), entries.end(),
                            [](const PopupMenuEntry& entry) { return entry.checked.has_value(); });
  double widest = 0;
  for (const auto& entry : entries) {
    widest =
        std::max(widest, context.view().measureText(TextRun{entry.label, style, {}, -1}).width);
  }
  double width = std::clamp(widest + 2 * sidePadding + (checks ? checkSlot + checkGap : 0),
                            minWidth, maxWidth);

  std::vector<Widget> rows;
  for (const auto& entry : entries) {
    std::vector<Widget> row;
    if (checks) {
      row.push_back(SizedBox({checkSlot, checkSlot},
                             entry.checked.value_or(false)
                                 ? Widget(Icon(icons::check, checkSlot, theme.colors.primary))
                                 : Widget()));
      row.push_back(SizedBox({checkGap, {}}));
    }
    row.push_back(Expanded(Text(entry.label, style, {.maxLines = 1, .ellipsis = true})));
    std::string value = entry.value;
    rows.push_back(
        InkArea({.onTap = [choose, value] { choose(value); }, .highlight = theme.colors.onSurface},
                SizedBox({{}, PopupMenuButton::entryHeight},
                         Padding(EdgeInsets::symmetric(sidePadding, 0), Row(std::move(row))))));
  }
  BoxDecoration look;
  look.color = Color(theme.colors.surfaceContainer);
  look.radius = 4;
  look.glow = Glow{Color(theme.colors.shadow).withOpacity(0.2), 6, 0};
  FlexOptions column;
  column.cross = CrossAxisAlignment::stretch;
  column.size = MainAxisSize::min;
  return DecoratedBox(look, SizedBox({width, {}}, Padding(EdgeInsets::symmetric(0, 8),
                                                          Column(std::move(rows), column))));
}

class PopupMenuButtonState : public State<PopupMenuButton> {
 public:
  void dispose() override {
    if (menu_) menu_->remove();
  }

  Widget build(BuildContext& context) override {
    const PopupMenuOptions& options = widget().options();
    return IconButton(
        {.icon = options.icon,
         .onPressed = [this] { open(); },
         .tooltip = options.tooltip.value_or(ToolkitStrings::of(context).showMenuTooltip)});
  }

 private:
  void open() {
    if (menu_ && menu_->shown()) return;
    Rect anchor = context().globalBounds();
    auto entries = widget().options().entries;
    auto onSelected = widget().options().onSelected;
    // The entry's own handle, known only once it is inserted.
    auto self = std::make_shared<std::weak_ptr<OverlayEntry>>();
    auto close = [self] {
      if (auto entry = self->lock()) entry->remove();
    };
    auto choose = [close, onSelected](const std::string& value) {
      close();
      if (onSelected) onSelected(value);
    };
    menu_ = Overlay::of(context()).insert([=](BuildContext& entry) -> Widget {
      return ModalFocus(close,
                        PopupLayer(anchor, PopupPlacement::menu, menuPanel(entry, entries, choose),
                                   PopupBarrier{Color(0), close}));
    });
    *self = menu_;
  }

  std::shared_ptr<OverlayEntry> menu_;
};

}  // namespace

std::unique_ptr<StateBase> PopupMenuButton::createState() const {
  return std::make_unique<PopupMenuButtonState>();
}

}  // namespace ui
