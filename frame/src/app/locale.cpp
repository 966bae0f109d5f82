/*
 * Turns language names of several origins into one of the supported languages and keeps the user's
 * choice. At start the controller gathers the candidates, parse reduces each to a language code,
 * and resolveLocale takes the first that is known. The name table ties enum values to codes and is
 * used in both directions: localeCode indexes it, and parse searches it through localeCode.
 * Settings therefore hold codes that parse can read back.
 */
#include "frame/src/app/locale.h"

#include <algorithm>
#include <memory>

#include "frame/src/app/app_providers.h"
#include "frame/src/platform/environment.h"
#include "frame/src/platform/installer_language.h"
#include "frame/src/platform/system_locale.h"

namespace morvek {

namespace {

// The rows must stand in the order of the enum, since its value is the index. A missing row would
// still compile and leave empty names at the end. Codes must be lower case, because parse compares
// them with lowered text.
struct LocaleNames {
  std::string_view code;
  std::string_view nativeName;
};

// Indexed by MorvekLocale.
constexpr std::array<LocaleNames, morvekLocales.size()> localeNames = {{
    {"en", "English"},
    {"ru", "Русский"},
    {"id", "Bahasa Indonesia"},
    {"cs", "Čeština"},
    {"de", "Deutsch"},
    {"es", "Español"},
    {"fr", "Français"},
    {"it", "Italiano"},
    {"nl", "Nederlands"},
    {"pl", "Polski"},
    {"pt", "Português"},
    {"sv", "Svenska"},
    {"tr", "Türkçe"},
    {"zh", "中文"},
    {"ja", "日本語"},
    {"ko", "한국어"},
}};

// The range from tab to carriage return also takes in line feed, vertical tab and form feed.
bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Changes ASCII letters only and does not depend on the C locale, so the result is the same on
// every system.
char toLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string_view localeCode(MorvekLocale locale) {
  return localeNames[static_cast<std::size_t>(locale)].code;
}

std::string_view nativeName(MorvekLocale locale) {
  return localeNames[static_cast<std::size_t>(locale)].nativeName;
}

std::optional<MorvekLocale> parse(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  std::string_view trimmed = *text;
  while (!trimmed.empty() && isBlank(trimmed.front())) trimmed.remove_prefix(1);
  while (!trimmed.empty() && isBlank(trimmed.back())) trimmed.remove_suffix(1);
  if (trimmed.empty()) return std::nullopt;

  // Keeps what stands before the first separator: " pt_BR" gives "pt" and "zh-Hans-CN" gives "zh".
  // Without a separator the search returns npos, and substr keeps the whole text.
  std::string language(trimmed.substr(0, trimmed.find_first_of("-_")));
  std::transform(language.begin(), language.end(), language.begin(), toLowerAscii);
  // Tested after the cut, so a long name such as "English_United States" is recognised too.
  if (language == "english") return MorvekLocale::en;
  if (language == "russian") return MorvekLocale::ru;
  for (MorvekLocale locale : morvekLocales) {
    if (localeCode(locale) == language) return locale;
  }
  return std::nullopt;
}

MorvekLocale resolveLocale(const std::optional<std::string>& environment,
                           const std::optional<std::string>& stored,
                           const std::optional<std::string>& installer,
                           const std::optional<std::string>& systemLocale) {
  // A candidate that is absent or unknown is passed over and does not end the search: with only a
  // stored "xx" and a system locale "de_AT", the result is German.
  for (const auto* candidate : {&environment, &stored, &installer, &systemLocale}) {
    if (auto locale = parse(*candidate)) return *locale;
  }
  return MorvekLocale::en;
}

constinit const cells::ControllerCell<MorvekLocaleController> morvekLocaleProvider{
    "morvekLocaleProvider"};

MorvekLocale MorvekLocaleController::build(cells::Reader& reader) {
  const std::shared_ptr<SettingsService> settings = reader.watch(settingsServiceProvider);
  const std::optional<std::string> stored = settings->getString("locale");
  std::optional<std::string> installer;
  // Any stored text counts here, even one that parse does not know: the installer's language is
  // then not read, the stored text is left as it is, and the system's language decides unless the
  // environment does.
  if (!stored) {
    reader.watch(appSpecProvider);  // the installer's registry key belongs to this app
    installer = readInstallerLanguage();
  }
  const MorvekLocale locale =
      resolveLocale(environmentVariable("MORVEK_LOCALE"), stored, installer, systemLocaleName());
  // Nobody waits for this write; a failure goes to the log of unhandled errors.
  if (!stored) settings->setString("locale", std::string(localeCode(locale)));
  return locale;
}

ui::Future<void> MorvekLocaleController::set(MorvekLocale locale) {
  setState(locale);
  return scope()
      .read(settingsServiceProvider)
      ->setString("locale", std::string(localeCode(locale)));
}

}  // namespace morvek
