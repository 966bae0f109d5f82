/*
 * Turns a button press into a menu shown in the overlay. The button's state measures its own
 * bounds, copies the entries and inserts an overlay entry whose builder makes a Menu. That menu
 * wraps its panel in a PopupLayer for the position and a ModalFocus for the keys, and keeps only
 * the highlighted index as state. Taps and keys end in the same choose callback, which removes the
 * overlay entry first and then reports the value.
 */
#include "toolkit/material/widgets/popup_menu.h"

#include <algorithm>
#include <cmath>

#include "toolkit/binding/view.h"
#include "toolkit/layout/flex.h"
#include "toolkit/layout/padding.h"
#include "toolkit/layout/scroll_area.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/material/l10n/toolkit_strings.h"
#include "toolkit/material/theme/theme.h"
#include "toolkit/material/widgets/icon_button.h"
#include "toolkit/material/widgets/ink_area.h"
#include "toolkit/material/widgets/modal_focus.h"
#include "toolkit/material/widgets/popup_layer.h"
#include "toolkit/material/widgets/tooltip.h"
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
// Limits for the whole panel, with the side padding and the check column included.
constexpr double minWidth = 112;
constexpr double maxWidth = 280;
// The labelled button: the label's inset on each side, then the arrow.
constexpr double labelStart = 12;
constexpr double labelEnd = 4;
constexpr double arrowSize = 24;

using Choose = std::function<void(const std::string&)>;

// highlighted: the entry that the arrow keys have reached, or -1.
Widget menuPanel(BuildContext& context, const std::vector<PopupMenuEntry>& entries,
                 const Choose& choose, int highlighted) {
  const Theme& theme = Theme::of(context);
  const TextStyle& style = theme.text.labelLarge;
  // One entry with checked set, even to false, reserves the column in every row, so that the
  // labels line up.
  bool checks = std::any_of(entries.begin(), entries.end(),
                            [](const PopupMenuEntry& entry) { return entry.checked.has_value(); });
  double widest = 0;
  for (const auto& entry : entries) {
    widest =
        std::max(widest, context.view().measureText(TextRun{entry.label, style, {}, -1}).width);
  }
  // A widest label of 100 with checks gives 100 + 24 + 36 = 160. Labels that do not fit in
  // maxWidth are cut with an ellipsis.
  double width = std::clamp(widest + 2 * sidePadding + (checks ? checkSlot + checkGap : 0),
                            minWidth, maxWidth);

  std::vector<Widget> rows;
  for (size_t i = 0; i < entries.size(); ++i) {
    const PopupMenuEntry& entry = entries[i];
    std::vector<Widget> row;
    if (checks) {
      row.push_back(SizedBox({checkSlot, checkSlot},
                             entry.checked.value_or(false)
                                 ? Widget(Icon(icons::check, checkSlot, theme.colors.primary))
                                 : Widget()));
      row.push_back(SizedBox({checkGap, {}}));
    }
    row.push_back(Expanded(Text(entry.label, style, {.maxLines = 1, .ellipsis = true})));
    // The tap handler gets its own copy, so that it does not depend on the entries passed to this
    // call.
    std::string value = entry.value;
    BoxDecoration reached;
    if (static_cast<int>(i) == highlighted) {
      reached.color = Color(theme.colors.onSurface).withOpacity(InkArea::hoverOpacity);
    }
    rows.push_back(DecoratedBox(
        reached,
        InkArea({.onTap = [choose, value] { choose(value); }, .highlight = theme.colors.onSurface},
                SizedBox({{}, PopupMenuButton::entryHeight},
                         Padding(EdgeInsets::symmetric(sidePadding, 0), Row(std::move(row)))))));
  }
  BoxDecoration look;
  look.color = Color(theme.colors.surfaceContainer);
  look.radius = 4;
  look.glow = Glow{Color(theme.colors.shadow).withOpacity(0.2), 6, 0};
  FlexOptions column;
  column.cross = CrossAxisAlignment::stretch;
  column.size = MainAxisSize::min;
  // Taller than the window allows, the entries scroll inside the menu,
  // showing the highlighted entry, or else the checked one.
  int shown = highlighted;
  if (shown < 0) {
    auto checked = std::find_if(entries.begin(), entries.end(), [](const PopupMenuEntry& entry) {
      return entry.checked.value_or(false);
    });
    // Of several checked entries the first one counts.
    if (checked != entries.end()) shown = static_cast<int>(checked - entries.begin());
  }
  std::optional<ScrollSpan> shownRow;
  if (shown >= 0) {
    // Rows are entryHeight tall, so entry 3 spans 144 to 192. The panel's vertical padding lies
    // outside the scroll area and is not counted.
    shownRow = ScrollSpan{shown * PopupMenuButton::entryHeight,
                          (shown + 1) * PopupMenuButton::entryHeight};
  }
  return DecoratedBox(look,
                      SizedBox({width, {}}, Padding(EdgeInsets::symmetric(0, 8),
                                                    ScrollArea(Column(std::move(rows), column),
                                                               ScrollAnchor::top, shownRow))));
}

// The open menu: the panel by the button, over a layer that closes it on
// a click outside; the arrow keys, Home and End move through the entries
// and Enter or Space chooses one.
class Menu : public StatefulWidget {
 public:
  Menu(Rect anchor, std::vector<PopupMenuEntry> entries, Choose choose, std::function<void()> close)
      : anchor(anchor),
        entries(std::move(entries)),
        choose(std::move(choose)),
        close(std::move(close)) {}
  std::unique_ptr<StateBase> createState() const override;

  Rect anchor;
  std::vector<PopupMenuEntry> entries;
  Choose choose;
  std::function<void()> close;
};

class MenuState : public State<Menu> {
 public:
  Widget build(BuildContext& context) override {
    const Menu& menu = widget();
    // Escape and a click on the barrier, which is fully transparent, run the same close and choose
    // nothing.
    return ModalFocus(menu.close,
                      PopupLayer(menu.anchor, PopupPlacement::menu,
                                 menuPanel(context, menu.entries, menu.choose, highlighted_),
                                 PopupBarrier{Color(0), menu.close}),
                      [this](const KeyEvent& event) { return key(event); });
  }

 private:
  // Escape never gets here, as ModalFocus handles it first. Leaving early with no entries also
  // keeps the remainder below from dividing by zero.
  KeyResult key(const KeyEvent& event) {
    const auto& entries = widget().entries;
    int count = static_cast<int>(entries.size());
    if (event.kind == KeyKind::up || count == 0) return KeyResult::ignored;
    switch (event.usage & 0xFFFF) {
      case 0x51:  // down arrow
        // With nothing highlighted, -1 + 1 gives the first entry; from the last entry it wraps to
        // 0.
        highlight((highlighted_ + 1) % count);
        return KeyResult::handled;
      case 0x52:  // up arrow
        // Both -1 and 0 lead to the last entry.
        highlight(highlighted_ <= 0 ? count - 1 : highlighted_ - 1);
        return KeyResult::handled;
      case 0x4A:  // Home
        highlight(0);
        return KeyResult::handled;
      case 0x4D:  // End
        highlight(count - 1);
        return KeyResult::handled;
      case 0x28:  // Enter
      case 0x58:  // keypad Enter
      case 0x2C:  // Space
        // Choosing takes a down event and a highlighted entry. Otherwise the key does nothing but
        // still counts as handled.
        if (highlighted_ >= 0 && event.kind == KeyKind::down) {
          widget().choose(entries[static_cast<size_t>(highlighted_)].value);
        }
        return KeyResult::handled;
      default:
        return KeyResult::ignored;
    }
  }

  void highlight(int entry) {
    // Goes through setState so that the panel is built again with the new index, which also gives
    // the scroll area a new row to show.
    setState([&] { highlighted_ = entry; });
  }

  // -1 until a key reaches an entry, then an index into the menu's entries.
  int highlighted_ = -1;
};

std::unique_ptr<StateBase> Menu::createState() const { return std::make_unique<MenuState>(); }

// widthToShow() adds up the insets and the arrow of this row, so a change to them here has to be
// made there too.
Widget dropDownButton(BuildContext& context, const std::string& label, std::function<void()> open) {
  const Theme& theme = Theme::of(context);
  BoxDecoration outline;
  outline.radius = theme.buttons.radius;
  outline.border = Border{theme.colors.outline, 1};
  return InkArea(
      {.onTap = std::move(open), .highlight = theme.colors.onSurface, .radius = outline.radius},
      DecoratedBox(
          outline,
          SizedBox(
              {{}, 40},
              Padding(
                  EdgeInsets{labelStart, 0, labelEnd, 0},
                  Row({Expanded(Text(label, theme.text.labelLarge.withColor(theme.colors.onSurface),
                                     {.maxLines = 1, .ellipsis = true})),
                       Icon(icons::arrowDropDown, arrowSize, theme.colors.onSurfaceVariant)})))));
}

class PopupMenuButtonState : public State<PopupMenuButton> {
 public:
  // The menu sits in the overlay, outside the button's own subtree, so it has to be removed
  // explicitly when the button goes.
  void dispose() override {
    if (menu_) menu_->remove();
  }

  Widget build(BuildContext& context) override {
    const PopupMenuOptions& options = widget().options();
    std::string tooltip =
        options.tooltip ? *options.tooltip : ToolkitStrings::of(context).showMenuTooltip;
    if (options.label) {
      return Tooltip(std::move(tooltip),
                     dropDownButton(context, *options.label, [this] { open(); }));
    }
    return IconButton({.icon = options.icon, .onPressed = [this] { open(); }, .tooltip = tooltip});
  }

 private:
  void open() {
    // menu_ keeps its handle after the menu closes, so shown() tells whether one is still open.
    if (menu_ && menu_->shown()) return;
    Rect anchor = context().globalBounds();
    // Copies, so that an open menu keeps its entries and callback when the button is rebuilt with
    // other options.
    auto entries = widget().options().entries;
    auto onSelected = widget().options().onSelected;
    // The entry's own handle, known only once it is inserted.
    auto self = std::make_shared<std::weak_ptr<OverlayEntry>>();
    // The overlay entry's builder holds this closure, so a strong handle here would make the entry
    // keep itself alive. Once the entry is gone, close does nothing.
    auto close = [self] {
      if (auto entry = self->lock()) entry->remove();
    };
    auto choose = [close, onSelected](const std::string& value) {
      close();
      if (onSelected) onSelected(value);
    };
    menu_ = Overlay::of(context()).insert(
        [=](BuildContext&) -> Widget { return Menu(anchor, entries, choose, close); });
    *self = menu_;
  }

  std::shared_ptr<OverlayEntry> menu_;
};

}  // namespace

// A label 57.3 wide needs 58 + 12 + 4 + 24 = 98. Rounding up leaves the text no less room than it
// measured. The text style must be the one dropDownButton uses.
double PopupMenuButton::widthToShow(BuildContext& context, const std::string& label) {
  const double text =
      context.view().measureText(TextRun{label, Theme::of(context).text.labelLarge, {}, -1}).width;
  return std::ceil(text) + labelStart + labelEnd + arrowSize;
}

std::unique_ptr<StateBase> PopupMenuButton::createState() const {
  return std::make_unique<PopupMenuButtonState>();
}

}  // namespace ui
