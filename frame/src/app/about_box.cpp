/*
 * Fills the toolkit's About dialog from the program's description and the shell strings, with the
 * legal line and a link to the site below the standard fields. Everything is read once, when the
 * box is opened, and the link carries its finished address with it.
 */
#include "frame/src/app/about_box.h"

#include <ctime>

#include "frame/src/analytics.h"
#include "frame/src/app/locale.h"
#include "frame/src/app/shell_strings.h"
#include "frame/src/platform/open_url.h"
#include "frame/src/ui/widgets/underline.h"
#include "toolkit/gestures/pointer_area.h"
#include "toolkit/layout/align.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/material/about/about_dialog.h"
#include "toolkit/material/theme/theme.h"
#include "toolkit/widgets/text.h"

namespace morvek {

namespace {

constexpr double noteGap = 8;

// The site's address, in the link colour; a click opens it and keeps the box open.
ui::Widget websiteLink(const AppSpec& app, const ui::Theme& theme) {
  // The click opens this tracked address, while the text on screen stays the plain site address.
  // The handler keeps its own copy, since it runs long after this function has returned.
  const std::string address = morvekTrackedUrl(app.website, "about", app);
  return ui::Align(
      ui::Alignment::centerLeft,
      ui::PointerArea(
          {.onTap = [address] { openUrl(address); }, .cursor = ui::Cursor::click},
          Underline(theme.colors.primary,
                    ui::Text(app.website, theme.text.bodyMedium.withColor(theme.colors.primary)))));
}

}  // namespace

std::string legalLine(const AppSpec& app, std::string_view tagline, int year) {
  return "© " + std::to_string(year) + " " + app.company + " — " + std::string(tagline);
}

int currentYear() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  // The two platforms take the arguments in opposite order. Both fill the caller's struct, unlike
  // std::localtime, which returns shared storage.
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  // tm_year counts from 1900, so 126 gives 2026.
  return local.tm_year + 1900;
}

void showMorvekAbout(ui::BuildContext& context) {
  // Read rather than watched: the shell calls this from a menu handler, not while a widget is
  // being built.
  const AppSpec& app = *context.read(appSpecProvider);
  const MorvekShellStrings& strings = *context.read(morvekShellStringsProvider);
  const ui::Theme& theme = ui::Theme::of(context);
  ui::showAboutDialog(
      context, {.applicationName = app.name,
                .applicationVersion = app.version,
                .applicationLegalese = legalLine(app, strings.tagline, currentYear()),
                .children = {websiteLink(app, theme), ui::SizedBox({.height = noteGap}),
                             ui::Text(std::string(strings.freeNote), theme.text.bodyMedium)}});
}

}  // namespace morvek
