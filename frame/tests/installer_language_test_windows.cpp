/*
 * Checks how the language left by the installer is read from the registry and when it decides the
 * program's first language. The tests write real values under both hives, and each write clears
 * the key first, so cases do not affect one another. The second test passes such a value through
 * the locale cell and compares the language chosen with what was stored.
 */
#include "frame/src/platform/installer_language.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/src/app/app_providers.h"
#include "frame/src/app/locale.h"
#include "frame/src/platform/system_locale.h"
#include "frame/tests/fake_settings.h"
#include "frame/tests/scoped_environment.h"
#include "toolkit/async/task_queue.h"

namespace morvek {
namespace {

// This key is deleted with everything below it in both hives, before each write and after each
// test. Writing it for the machine normally needs administrator rights.
constexpr const wchar_t* subKey = L"Software\\Morvek\\lumacet";
constexpr const wchar_t* valueName = L"InstallerLanguage";

// A registry value for one hive: absent, a string (which may hold NULs) or
// a number.
struct Value {
  enum Kind { absent, text, number } kind = absent;
  std::wstring data;
};

Value none() { return {}; }
Value string(std::wstring data) { return {Value::text, std::move(data)}; }
Value dword() { return {Value::number, {}}; }

void write(HKEY hive, const Value& value) {
  // Clears the last case's value; the result is ignored because the key may not exist. For an
  // absent value this is all there is to do.
  RegDeleteTreeW(hive, subKey);
  if (value.kind == Value::absent) return;
  LSTATUS status;
  if (value.kind == Value::text) {
    // The size is in bytes and includes the final NUL: the five characters of "ko", NUL, "xx" take
    // 12 bytes, so the part after the inner NUL is stored too.
    status = RegSetKeyValueW(hive, subKey, valueName, REG_SZ, value.data.c_str(),
                             static_cast<DWORD>((value.data.size() + 1) * sizeof(wchar_t)));
  } else {
    // Only the type matters here; the reader must turn it down whatever the number.
    const DWORD number = 7;
    status = RegSetKeyValueW(hive, subKey, valueName, REG_DWORD, &number, sizeof(number));
  }
  // A failed ASSERT leaves only this helper, so the calling test goes on and its comparison still
  // runs.
  ASSERT_EQ(status, ERROR_SUCCESS);
}

class InstallerLanguage : public ::testing::Test {
 protected:
  void TearDown() override {
    // The second test's queue is a local that is gone by now, so the poster must not keep pointing
    // to it.
    ui::setUiTaskPoster(nullptr);
    RegDeleteTreeW(HKEY_CURRENT_USER, subKey);
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, subKey);
  }
};

TEST_F(InstallerLanguage, CurrentUserFirstThenMachine) {
  // The longest text that is accepted; one more character makes the value count as absent.
  const std::wstring longest(63, L'a');
  // A number or an overlong text in the user's hive lets the machine's value through, but an empty
  // text does not: it is returned as it is. Blanks, tabs and line ends around the text are
  // removed.
  const struct {
    const char* name;
    Value user, machine;
    std::optional<std::string> expected;
  } cases[] = {
      {"nothing anywhere", none(), none(), std::nullopt},
      {"user value", string(L"Russian"), string(L"de"), "Russian"},
      {"machine value", none(), string(L"pt_BR"), "pt_BR"},
      {"trimmed", string(L" \tfr \r\n"), none(), "fr"},
      {"cut at the first NUL", string(std::wstring(L"ko\0xx", 5)), none(), "ko"},
      {"empty user value is final", string(L""), string(L"ru"), ""},
      {"63 characters fit", string(longest), none(), std::string(63, 'a')},
      {"64 characters do not fit", string(longest + L"a"), none(), std::nullopt},
      {"too long counts as absent", string(longest + L"a"), string(L"ja"), "ja"},
      {"a number is not a string", dword(), none(), std::nullopt},
      {"a number counts as absent", dword(), string(L"sv"), "sv"},
      {"non-ASCII text", string(L"T\u00fcrk\u00e7e"), none(), "Türkçe"},
  };
  for (const auto& c : cases) {
    write(HKEY_CURRENT_USER, c.user);
    write(HKEY_LOCAL_MACHINE, c.machine);
    EXPECT_EQ(readInstallerLanguage(), c.expected) << c.name;
  }
}

TEST_F(InstallerLanguage, DecidesTheFirstLanguageOnlyWhileNoneIsStored) {
  const MorvekLocale systemLocale = parse(systemLocaleName()).value_or(MorvekLocale::en);
  // Chosen to differ from the system's language, so the result shows which source won: Korean, or
  // Japanese on a Korean system.
  const MorvekLocale installed =
      systemLocale == MorvekLocale::ko ? MorvekLocale::ja : MorvekLocale::ko;
  const std::string installedCode(localeCode(installed));
  // Widening character by character is enough because the code is plain ASCII.
  write(HKEY_CURRENT_USER, string(std::wstring(installedCode.begin(), installedCode.end())));

  // With nothing stored, the installer's language is used and stored. An unknown stored code such
  // as "xx" still counts as stored: the system's language is used and nothing is written.
  const struct {
    const char* stored;
    MorvekLocale expected;
    std::vector<std::string> writes;
  } cases[] = {
      {nullptr, installed, {"locale=" + installedCode}},
      {"xx", systemLocale, {}},
  };
  testing::ScopedEnvironment environment;
  // Keeps an override in the environment from deciding the language instead.
  environment.set("MORVEK_LOCALE", std::nullopt);
  ui::TaskQueue queue;
  queue.installAsUiThread();
  for (const auto& c : cases) {
    // New settings and a new scope for each case, so no locale read earlier is reused.
    auto settings = std::make_shared<FakeSettings>();
    if (c.stored) settings->values["locale"] = c.stored;
    cells::Scope scope(
        {settingsServiceProvider.withValue(settings), appSpecProvider.withValue(&lumacetAppSpec)});
    EXPECT_EQ(scope.read(morvekLocaleProvider), c.expected) << (c.stored ? c.stored : "-");
    EXPECT_EQ(settings->writes, c.writes) << (c.stored ? c.stored : "-");
  }
}

}  // namespace
}  // namespace morvek
