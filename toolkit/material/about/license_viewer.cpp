/*
 * Shows the shipped licences as a page in an overlay entry, with a list of components beside the
 * text of the selected one. showLicenseViewer inserts the page together with a callback that
 * removes it. The widget carries the name, version and callback, while its state holds the
 * selected index. A tap in the list changes that index through setState, and build derives both
 * the highlighted row and the text from it.
 */
#include "toolkit/material/about/license_viewer.h"

#include <functional>
#include <memory>

#include "toolkit/layout/divider.h"
#include "toolkit/layout/flex.h"
#include "toolkit/layout/padding.h"
#include "toolkit/layout/scroll_area.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/material/about/licenses.h"
#include "toolkit/material/l10n/toolkit_strings.h"
#include "toolkit/material/theme/theme.h"
#include "toolkit/material/widgets/header_bar.h"
#include "toolkit/material/widgets/icon_button.h"
#include "toolkit/material/widgets/ink_area.h"
#include "toolkit/material/widgets/modal_focus.h"
#include "toolkit/widgets/decorated_box.h"
#include "toolkit/widgets/icons.h"
#include "toolkit/widgets/overlay.h"
#include "toolkit/widgets/stateful.h"
#include "toolkit/widgets/text.h"

namespace ui {

namespace {

constexpr double listWidth = 260;

class LicenseViewer : public StatefulWidget {
 public:
  LicenseViewer(std::string name, std::string version, std::function<void()> close)
      : name_(std::move(name)), version_(std::move(version)), close_(std::move(close)) {}
  const std::string& name() const { return name_; }
  const std::string& version() const { return version_; }
  const std::function<void()>& close() const { return close_; }
  std::unique_ptr<StateBase> createState() const override;

 private:
  std::string name_;
  std::string version_;
  std::function<void()> close_;
};

class LicenseViewerState : public State<LicenseViewer> {
 public:
  Widget build(BuildContext& context) override {
    const Theme& theme = Theme::of(context);
    const ToolkitStrings& strings = ToolkitStrings::of(context);
    auto licenses = shippedLicenses();
    // Shared by the page column, the row below the header and the list column, so that their
    // children fill the cross axis.
    FlexOptions stretch;
    stretch.cross = CrossAxisAlignment::stretch;

    // The name and version are the first item of the list's own column, so they scroll together
    // with the component rows.
    std::vector<Widget> list{Padding(
        16, Column({Text(widget().name(), theme.text.titleMedium),
                    Text(widget().version(), theme.text.bodySmall.withColor(theme.colors.outline))},
                   FlexOptions{.cross = CrossAxisAlignment::start, .size = MainAxisSize::min}))};
    for (size_t i = 0; i < licenses.size(); ++i) {
      BoxDecoration look;
      // Only the selected row gets a colour; the others keep the default decoration.
      if (i == selected_) look.color = Color(theme.colors.secondaryContainer);
      // Each row keeps its own copy of i, because a tap comes long after the loop has ended.
      list.push_back(InkArea({.onTap = [this, i] { setState([&] { selected_ = i; }); },
                              .highlight = theme.colors.onSurface},
                             DecoratedBox(look, Padding(EdgeInsets::symmetric(16, 12),
                                                        Text(std::string(licenses[i].component),
                                                             theme.text.bodyMedium)))));
    }

    // Stays an empty widget when there are no licences, since index 0 is then out of range.
    Widget text;
    if (selected_ < licenses.size()) {
      // A new scroll area for each component, so each one starts at its top.
      text = Widget(ScrollArea(Padding(16, Text(std::string(licenses[selected_].text),
                                                theme.text.bodySmall.withFamily("monospace")))))
                 .withKey(std::string(licenses[selected_].component));
    }

    BoxDecoration page;
    page.color = theme.screenBackground;
    Widget close = IconButton(
        {.icon = icons::close, .onPressed = widget().close(), .tooltip = strings.closeButton});
    // The row gets the height that the header and divider leave. Within it the list is 260 wide
    // and the text takes the remaining width.
    return DecoratedBox(
        page, Column({HeaderBar({.title = Text(strings.licensesTitle, theme.text.titleMedium),
                                 .actions = {close}}),
                      Divider(theme.divider.color),
                      Expanded(Row({SizedBox({listWidth, {}}, ScrollArea(Column(list, stretch))),
                                    VerticalDivider(theme.divider.color), Expanded(text)},
                                   stretch))},
                     stretch));
  }

 private:
  // Kept in the state and not in the widget, so the choice survives a rebuild; it starts at the
  // first component.
  size_t selected_ = 0;
};

std::unique_ptr<StateBase> LicenseViewer::createState() const {
  return std::make_unique<LicenseViewerState>();
}

}  // namespace

void showLicenseViewer(BuildContext& context, std::string applicationName,
                       std::string applicationVersion) {
  // close is captured by the builder before insert returns the entry, so it looks the entry up in
  // this slot when called. A strong reference here could form a cycle of entry, builder and
  // callback that never gets freed.
  auto self = std::make_shared<std::weak_ptr<OverlayEntry>>();
  auto close = [self] {
    if (auto entry = self->lock()) entry->remove();
  };
  *self = Overlay::of(context).insert([name = std::move(applicationName),
                                       version = std::move(applicationVersion),
                                       close](BuildContext&) -> Widget {
    // name and version are copied and not moved, so the builder can run again.
    return ModalFocus(close, LicenseViewer(name, version, close));
  });
}

}  // namespace ui
