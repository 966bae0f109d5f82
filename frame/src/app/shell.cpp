/*
 * Lays out the frame around the screen's content: a header with the title, theme button and menus
 * above it, and a footer with the feedback link below. The build method watches the cells and
 * passes plain values to the helpers, which make the widgets. Presses go the other way, to the
 * theme and language controllers; these change their state, and the watched cells bring the new
 * value back through another build.
 */
#include "frame/src/app/shell.h"

#include "frame/src/analytics.h"
#include "frame/src/app/about_box.h"
#include "frame/src/app/app_providers.h"
#include "frame/src/app/locale.h"
#include "frame/src/app/shell_strings.h"
#include "frame/src/branding/morvek_logo.h"
#include "frame/src/ui/widgets/footer_bar.h"
#include "toolkit/layout/flex.h"
#include "toolkit/layout/scroll_watch.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/material/theme/theme.h"
#include "toolkit/material/widgets/header_bar.h"
#include "toolkit/material/widgets/icon_button.h"
#include "toolkit/material/widgets/popup_menu.h"
#include "toolkit/widgets/decorated_box.h"
#include "toolkit/widgets/icons.h"
#include "toolkit/widgets/text.h"

namespace morvek {

namespace {

constexpr double logoSide = 26;

// Only the name may shrink: in a narrow window it ends in an ellipsis, while the logo and version
// keep their width. The row takes no more width than its parts need.
ui::Widget title(const AppSpec& app, const ui::Theme& theme) {
  return ui::Row(
      {
          MorvekLogo(logoSide),
          ui::SizedBox({.width = 10}),
          ui::Flexible(ui::Text(app.name, theme.text.titleMedium.withWeight(700),
                                {.maxLines = 1, .ellipsis = true})),
          ui::SizedBox({.width = 8}),
          ui::Text("v" + app.version, theme.text.bodySmall.withColor(theme.colors.outline),
                   {.maxLines = 1}),
      },
      {.size = ui::MainAxisSize::min});
}

// The button shows what its next press selects.
ui::Widget themeButton(ThemeMode mode, const MorvekShellStrings& strings,
                       ThemeModeController& controller) {
  struct Look {
    char32_t icon;
    std::string_view tooltip;
  };
  // Must follow the same cycle as ThemeModeController::toggle. In light mode the next step is
  // dark, so the dark icon and its tooltip are shown; a change of order in one place needs the
  // same change in the other.
  const Look look = mode == ThemeMode::system ? Look{ui::icons::lightMode, strings.switchToLight}
                    : mode == ThemeMode::light
                        ? Look{ui::icons::darkMode, strings.switchToDark}
                        : Look{ui::icons::brightnessAuto, strings.switchToSystem};
  // The handler holds the controller by reference, so the controller must outlive the button. The
  // future of the write is dropped: the press does not wait for the settings to be stored.
  return ui::IconButton({.icon = look.icon,
                         .onPressed = [&controller] { controller.toggle(); },
                         .tooltip = std::string(look.tooltip)});
}

ui::Widget languageMenu(MorvekLocale current, const MorvekShellStrings& strings,
                        MorvekLocaleController& controller) {
  std::vector<ui::PopupMenuEntry> entries;
  // The menu keeps the order of morvekLocales and marks the current language. Each language is
  // shown under its own name, so users can find theirs whatever the interface language is.
  for (MorvekLocale locale : morvekLocales) {
    entries.push_back({.value = std::string(localeCode(locale)),
                       .label = std::string(nativeName(locale)),
                       .checked = locale == current});
  }
  return ui::PopupMenuButton({.icon = ui::icons::language,
                              .entries = std::move(entries),
                              .onSelected =
                                  [&controller](const std::string& code) {
                                    // The entry's value is the code from localeCode, which parse
                                    // maps back to the same language. The check means that a text
                                    // it does not know changes nothing.
                                    if (auto locale = parse(code)) controller.set(*locale);
                                  },
                              .tooltip = std::string(strings.interfaceLanguage)});
}

ui::Widget moreMenu(const MorvekShellStrings& strings, ui::BuildContext& context) {
  // The context is captured by reference and used only when an entry is chosen, so it must still
  // be valid at that moment.
  return ui::PopupMenuButton({.icon = ui::icons::moreVert,
                              .entries = {{.value = "about", .label = std::string(strings.about)}},
                              .onSelected = [&context](const std::string& value) {
                                if (value == "about") showMorvekAbout(context);
                              }});
}

}  // namespace

ui::Widget MorvekShell::build(ui::BuildContext& context) const {
  // Watching, not reading, is what makes the header and footer follow a change of theme mode or
  // language.
  const AppSpec& app = *context.watch(appSpecProvider);
  const ThemeMode mode = context.watch(themeModeProvider);
  const MorvekLocale locale = context.watch(morvekLocaleProvider);
  const MorvekShellStrings& strings = *context.watch(morvekShellStringsProvider);
  const ui::Theme& theme = ui::Theme::of(context);

  const ui::Widget header = ui::HeaderBar(
      {.title = title(app, theme),
       .actions = {themeButton(mode, strings, context.controller(themeModeProvider)),
                   languageMenu(locale, strings, context.controller(morvekLocaleProvider)),
                   moreMenu(strings, context)}});
  // The feedback address is built first and then given its parameters. For German and version
  // 0.1.0 it ends in "/de/feedback/?utm_source=lumacet&utm_medium=footer&utm_campaign=v0.1.0".
  const ui::Widget footer =
      FooterBar(app, std::string(strings.tagline), std::string(strings.feedbackLabel),
                morvekTrackedUrl(morvekFeedbackUrl(locale, app), "footer", app));
  // Expanded gives the content the height that the header and footer leave, which keeps the footer
  // at the bottom; stretch makes all three as wide as the window area.
  return ui::DecoratedBox({.color = theme.screenBackground},
                          ui::ScrollWatch(ui::Column({header, ui::Expanded(content_), footer},
                                                     {.cross = ui::CrossAxisAlignment::stretch})));
}

}  // namespace morvek
