/*
 * Builds the about dialog and shows it as an overlay entry. showAboutDialog completes the options
 * and hands the overlay a builder, which makes the content through dialog() and wraps it in
 * PopupLayer and ModalFocus. The close button, the barrier and the focus wrapper share one
 * callback that removes the entry.
 */
#include "toolkit/material/about/about_dialog.h"

#include <algorithm>
#include <memory>

#include "toolkit/binding/view_data.h"
#include "toolkit/layout/flex.h"
#include "toolkit/layout/padding.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/material/about/license_viewer.h"
#include "toolkit/material/app/material_app.h"
#include "toolkit/material/l10n/toolkit_strings.h"
#include "toolkit/material/theme/theme.h"
#include "toolkit/material/widgets/buttons.h"
#include "toolkit/material/widgets/modal_focus.h"
#include "toolkit/material/widgets/popup_layer.h"
#include "toolkit/widgets/decorated_box.h"
#include "toolkit/widgets/overlay.h"
#include "toolkit/widgets/text.h"

namespace ui {

namespace {

constexpr double dialogWidth = 420;
constexpr Color scrim = 0x8A000000;

Widget dialog(BuildContext& context, const AboutDialogOptions& options,
              const std::function<void()>& close) {
  const Theme& theme = Theme::of(context);
  const ToolkitStrings& strings = ToolkitStrings::of(context);
  std::vector<Widget> content{
      Text(options.applicationName, theme.text.headlineSmall),
      Text(options.applicationVersion, theme.text.bodyMedium),
      SizedBox({{}, 18}),
  };
  if (!options.applicationLegalese.empty()) {
    content.push_back(Text(options.applicationLegalese, theme.text.bodySmall));
  }
  content.insert(content.end(), options.children.begin(), options.children.end());
  content.push_back(SizedBox({{}, 24}));
  // The button's callback runs after this function has returned, so it captures copies of these
  // strings and not the options reference.
  std::string name = options.applicationName;
  std::string version = options.applicationVersion;
  // The viewer opens in the overlay that holds this dialog.
  BuildContext* here = &context;
  FlexOptions actions;
  actions.main = MainAxisAlignment::end;
  actions.spacing = 8;
  content.push_back(
      Row({TextButton(
               {.label = strings.viewLicensesButton,
                .onPressed = [here, name, version] { showLicenseViewer(*here, name, version); }}),
           TextButton({.label = strings.closeButton, .onPressed = close})},
          actions));

  BoxDecoration look;
  look.color = Color(theme.colors.surfaceContainerHigh);
  look.radius = 28;
  FlexOptions column;
  column.cross = CrossAxisAlignment::stretch;
  column.size = MainAxisSize::min;
  // The width is 420 unless the view, less a margin on both sides, is narrower.
  double width = std::min(dialogWidth, ViewData::of(context).size.width - 2 * PopupLayer::margin);
  return DecoratedBox(look, SizedBox({width, {}}, Padding(24, Column(std::move(content), column))));
}

}  // namespace

void showAboutDialog(BuildContext& context, AboutDialogOptions options) {
  if (options.applicationName.empty()) {
    // With no AppTitle to be found, the name stays empty.
    if (const AppTitle* title = context.find<AppTitle>()) options.applicationName = title->text;
  }
  // The builder needs close before insert has returned the entry that close removes, so the
  // callback reads the entry from this shared slot, which is filled afterwards. The slot holds it
  // weakly: the callback doesn't keep the entry alive, and calling it once the entry is gone does
  // nothing.
  auto self = std::make_shared<std::weak_ptr<OverlayEntry>>();
  auto close = [self] {
    if (auto entry = self->lock()) entry->remove();
  };
  *self = Overlay::of(context).insert([options, close](BuildContext& entry) -> Widget {
    return ModalFocus(close, PopupLayer({}, PopupPlacement::center, dialog(entry, options, close),
                                        PopupBarrier{scrim, close}));
  });
}

}  // namespace ui
