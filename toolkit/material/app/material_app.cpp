/*
 * Picks the theme and locale from the options and nests their providers around the home screen.
 * The overlay sits inside the providers, so its entries can read the theme, locale and title too.
 */
#include "toolkit/material/app/material_app.h"

#include <algorithm>

#include "toolkit/animation/animated_value.h"
#include "toolkit/binding/view_data.h"
#include "toolkit/widgets/inherited.h"
#include "toolkit/widgets/overlay.h"

namespace ui {

// An empty supported list accepts any wanted locale as it is.
Locale MaterialApp::resolveLocale(const Locale& wanted, const std::vector<Locale>& supported) {
  if (supported.empty() ||
      std::find(supported.begin(), supported.end(), wanted) != supported.end()) {
    return wanted;
  }
  return supported.front();
}

Widget MaterialApp::build(BuildContext& context) const {
  bool dark = options_.themeMode == ThemeMode::dark ||
              (options_.themeMode == ThemeMode::system &&
               ViewData::of(context).platformBrightness == Brightness::dark);
  Locale locale = resolveLocale(options_.locale, options_.supportedLocales);
  AppTitle title{options_.title};
  // Copied, like the title, because the builder can run again after build has returned, as the
  // theme animates.
  auto home = options_.home;
  return AnimatedValue<Theme>(
      dark ? options_.darkTheme : options_.theme, options_.themeAnimation,
      [locale, title, home](BuildContext&, const Theme& theme) -> Widget {
        return Inherited<Theme>(
            theme, Inherited<Locale>(locale, Inherited<AppTitle>(title, Overlay(Builder(home)))));
      });
}

}  // namespace ui
