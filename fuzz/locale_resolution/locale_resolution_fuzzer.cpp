// Any environment ("MORVEK_LOCALE", LC_ALL, LC_MESSAGES, LANG), stored
// language and installer language through the language resolution of a start.
// The language is one of the sixteen, a first start stores exactly it and a
// later one stores nothing; a language text reads the same whatever its case,
// its surrounding blanks and whatever follows the language after "-" or "_".
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/src/app/app_providers.h"
#include "frame/src/app/locale.h"
#include "frame/src/platform/system_locale.h"
#include "frame/tests/fake_settings.h"
#include "frame/tests/scoped_environment.h"

namespace {

using morvek::MorvekLocale;

[[noreturn]] void fail(const std::string& what, const std::optional<std::string>& text) {
  std::fprintf(stderr, "language: %s for \"%s\"\n", what.c_str(), text.value_or("(none)").c_str());
  std::abort();
}

// A text that may be absent; the environment cannot hold a NUL.
std::optional<std::string> maybeText(FuzzedDataProvider& input) {
  if (!input.ConsumeBool()) return std::nullopt;
  std::string text = input.ConsumeRandomLengthString(40);
  return text.substr(0, text.find('\0'));
}

std::string upperAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

void checkParsing(const std::optional<std::string>& text, MorvekLocale suffixed) {
  const std::optional<MorvekLocale> parsed = morvek::parse(text);
  if (parsed && static_cast<size_t>(*parsed) >= morvek::morvekLocales.size()) {
    fail("a language outside the sixteen", text);
  }
  if (!text) return;
  if (morvek::parse(" \t" + *text + "\r\n ") != parsed) fail("blanks around change it", text);
  if (morvek::parse(upperAscii(*text)) != parsed) fail("upper case changes it", text);
  if (parsed && morvek::parse(std::string(morvek::localeCode(*parsed))) != parsed) {
    fail("its code reads as another language", text);
  }
  const std::string code(morvek::localeCode(suffixed));
  for (const char* separator : {"-", "_"}) {
    if (morvek::parse(code + separator + *text) != suffixed) {
      fail("a region after " + code + separator + " changes it", text);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  morvek::testing::ScopedEnvironment environment;
  std::vector<std::optional<std::string>> texts;
  for (const char* name : {"MORVEK_LOCALE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    texts.push_back(maybeText(input));
    environment.set(name, texts.back());
  }

  auto settings = std::make_shared<morvek::FakeSettings>();
  settings->holdWrites = true;
  const std::optional<std::string> stored = maybeText(input);
  if (stored) {
    // The file may hold any JSON under "locale"; only a text counts.
    settings->values["locale"] = input.ConsumeBool()
                                     ? nlohmann::ordered_json(*stored)
                                     : nlohmann::ordered_json::parse(*stored, nullptr, false);
  }
  const bool storedText = stored && settings->values["locale"].is_string();
  const std::optional<std::string> installer = maybeText(input);
  const auto suffixed = morvek::morvekLocales[input.ConsumeIntegralInRange<size_t>(0, 15)];

  const std::optional<std::string> system = morvek::systemLocaleName();
  if (system && (system->empty() || system->find_first_of(".@") != std::string::npos ||
                 *system == "C" || *system == "POSIX")) {
    fail("the system locale name keeps what is not a language", system);
  }

  cells::Scope scope({morvek::settingsServiceProvider.withValue(settings),
                      morvek::appSpecProvider.withValue(&morvek::lumacetAppSpec)});
  const MorvekLocale chosen = scope.read(morvek::morvekLocaleProvider);
  if (static_cast<size_t>(chosen) >= morvek::morvekLocales.size()) {
    fail("a language outside the sixteen", texts[0]);
  }
  const std::vector<std::string> firstStart = {"locale=" + std::string(morvek::localeCode(chosen))};
  if (settings->writes != (storedText ? std::vector<std::string>() : firstStart)) {
    fail("a start wrote the wrong language", stored);
  }

  // The installer's registry value is read only on Windows; it takes its
  // place between the stored language and the system's.
  const MorvekLocale withInstaller =
      morvek::resolveLocale(texts[0], storedText ? stored : std::nullopt, installer, system);
  if (!morvek::parse(texts[0]) && !(storedText && morvek::parse(stored)) &&
      morvek::parse(installer) && withInstaller != *morvek::parse(installer)) {
    fail("the installer language lost to the system's", installer);
  }

  for (const auto& text : texts) checkParsing(text, suffixed);
  checkParsing(stored, suffixed);
  checkParsing(installer, suffixed);
  return 0;
}
