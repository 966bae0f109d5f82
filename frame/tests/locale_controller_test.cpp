/*
 * Checks how morvekLocaleProvider picks its first value and what setting it does, with
 * FakeSettings in place of a settings file. Both tests walk a table; each case fills a new
 * FakeSettings and then builds a scope over it, so the provider starts afresh every time. The
 * order matters: makeScope hands over the settings of that moment, and the first read resolves the
 * language, so environment and stored values have to be ready before either.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "frame/src/app/app_providers.h"
#include "frame/src/app/locale.h"
#include "frame/src/platform/system_locale.h"
#include "frame/tests/fake_settings.h"
#include "frame/tests/scoped_environment.h"
#include "toolkit/async/task_queue.h"

namespace morvek {
namespace {

class LocaleController : public ::testing::Test {
 protected:
  void SetUp() override { queue.installAsUiThread(); }
  // Takes the poster away while the queue member still exists, so that nothing is posted to a
  // destroyed queue after the test.
  void TearDown() override { ui::setUiTaskPoster(nullptr); }

  cells::Scope makeScope() {
    return cells::Scope(
        {settingsServiceProvider.withValue(settings), appSpecProvider.withValue(&lumacetAppSpec)});
  }

  ui::TaskQueue queue;
  std::shared_ptr<FakeSettings> settings;
};

TEST_F(LocaleController, FirstValueComesFromEnvironmentStoreOrSystemAndIsStoredOnFirstStart) {
  // The system language differs between machines, so rows without a fixed expectation are compared
  // with this value; en stands for a system name that does not parse.
  const MorvekLocale systemLocale = parse(systemLocaleName()).value_or(MorvekLocale::en);
  const struct {
    const char* name;
    const char* environment;
    const char* stored;
    std::optional<MorvekLocale> expected;  // none: the system locale decides
    bool storesIt;
  } cases[] = {
      {"environment overrides the stored language", "fr", "de", MorvekLocale::fr, false},
      {"environment on a first start is stored", " FR ", nullptr, MorvekLocale::fr, true},
      {"stored language", nullptr, "de", MorvekLocale::de, false},
      {"unknown stored language stays", nullptr, "xx", std::nullopt, false},
      {"unknown environment is skipped", "xx", "ja", MorvekLocale::ja, false},
      {"system language on a first start is stored", "xx", nullptr, std::nullopt, true},
  };
  for (const auto& c : cases) {
    testing::ScopedEnvironment environment;
    environment.set("MORVEK_LOCALE",
                    c.environment ? std::optional<std::string>(c.environment) : std::nullopt);
    settings = std::make_shared<FakeSettings>();
    settings->holdWrites = true;
    if (c.stored) settings->values["locale"] = c.stored;

    cells::Scope scope = makeScope();
    const MorvekLocale expected = c.expected.value_or(systemLocale);
    EXPECT_EQ(scope.read(morvekLocaleProvider), expected) << c.name;
    // With " FR " and nothing stored, expected is fr and the one write is "locale=fr". With "xx"
    // stored, the system locale is shown but nothing is written, so the unknown text is kept.
    const std::vector<std::string> writes = {"locale=" + std::string(localeCode(expected))};
    EXPECT_EQ(settings->writes, c.storesIt ? writes : std::vector<std::string>()) << c.name;
  }
}

TEST_F(LocaleController, SetSwitchesAtOnceAndCompletesWithTheWrite) {
  const struct { std::optional<std::string> writeError; } cases[] = {{std::nullopt}, {"disk full"}};
  for (const auto& c : cases) {
    settings = std::make_shared<FakeSettings>();
    settings->values["locale"] = "de";
    settings->writeError = c.writeError;
    cells::Scope scope = makeScope();
    ASSERT_EQ(scope.read(morvekLocaleProvider), MorvekLocale::de);

    auto outcome = std::make_shared<std::optional<std::string>>();
    scope.controller(morvekLocaleProvider)
        .set(MorvekLocale::ja)
        .then([outcome] { *outcome = "completed"; })
        .onError([outcome](const std::string& message) { *outcome = message; });
    // Value and recorded write are checked before the queue runs, as both have to be there when
    // set returns; the outcome is looked at only after runPending.
    EXPECT_EQ(scope.read(morvekLocaleProvider), MorvekLocale::ja);
    EXPECT_EQ(settings->writes, std::vector<std::string>{"locale=ja"});
    queue.runPending();
    EXPECT_EQ(*outcome, c.writeError.value_or("completed"));
    // A failed write does not roll the language back: with "disk full" the outcome is that message
    // and the value is still ja.
    EXPECT_EQ(scope.read(morvekLocaleProvider), MorvekLocale::ja);
  }
}

}  // namespace
}  // namespace morvek
