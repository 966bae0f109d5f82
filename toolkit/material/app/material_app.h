#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/material/l10n/locale.h"
#include "toolkit/material/theme/theme.h"
#include "toolkit/widgets/stateless.h"

namespace ui {

// Which theme is in force: the platform's choice, or always one of the two.
enum class ThemeMode { system, light, dark };

// The application's title, for the controls that name the application.
struct AppTitle {
  std::string text;
  friend bool operator==(const AppTitle&, const AppTitle&) = default;
};

struct MaterialAppOptions {
  std::string title;
  Theme theme;
  Theme darkTheme;
  ThemeMode themeMode = ThemeMode::system;
  // How long colours take to move to a newly chosen theme.
  std::chrono::milliseconds themeAnimation{200};
  Locale locale;
  // The toolkit's texts follow locale when it is among these, else the first.
  std::vector<Locale> supportedLocales;
  std::function<Widget(BuildContext&)> home;
};

// The root of a Material application: offers the theme (Theme::of), the
// locale (ToolkitStrings::of) and the title to everything below, and puts
// the overlay for menus, tooltips and dialogs above the home screen.
class MaterialApp : public StatelessWidget {
 public:
  explicit MaterialApp(MaterialAppOptions options) : options_(std::move(options)) {}
  Widget build(BuildContext& context) const override;

  // The locale that the app's texts use for wanted among supported.
  static Locale resolveLocale(const Locale& wanted, const std::vector<Locale>& supported);

 private:
  MaterialAppOptions options_;
};

}  // namespace ui
