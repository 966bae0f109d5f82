/*
 * Checks that a new language changes the strings and tells their watcher, while the key tester's
 * state stays as it was. The scope runs on fake settings, and a local task queue acts as the UI
 * thread.
 */
#include <gtest/gtest.h>

#include <memory>

#include "frame/src/app/app_providers.h"
#include "frame/src/app/locale.h"
#include "frame/tests/fake_settings.h"
#include "tester/src/di/lum_controller.h"
#include "tester/src/l10n/app_strings.h"
#include "toolkit/async/task_queue.h"

namespace lumacet {
namespace {

using morvek::MorvekLocale;

struct CountingWatcher : cells::Watcher {
  void cellChanged() override { ++changes; }
  int changes = 0;
};

TEST(AppStringsProvider, FollowsTheLanguageAndLeavesTheTesterAlone) {
  ui::TaskQueue queue;
  queue.installAsUiThread();
  auto settings = std::make_shared<morvek::FakeSettings>();
  cells::Scope scope({morvek::settingsServiceProvider.withValue(settings),
                      morvek::appSpecProvider.withValue(&morvek::lumacetAppSpec)});
  CountingWatcher watcher;
  MorvekLocale current = scope.read(morvek::morvekLocaleProvider);
  // Compares addresses: the provider must give the language's own table, not a copy.
  EXPECT_EQ(scope.watch(appStringsProvider, watcher), &appStringsFor(current));
  scope.controller(lumProvider).press("keyA", 4);
  const auto testerState = scope.read(lumProvider);

  int switches = 0;
  for (MorvekLocale locale : morvek::morvekLocales) {
    // Setting the language already in use must not count as a change.
    if (locale != current) ++switches;
    current = locale;
    scope.controller(morvek::morvekLocaleProvider).set(locale);
    EXPECT_EQ(scope.read(appStringsProvider), &appStringsFor(locale));
  }
  // Runs the posted tasks first, so that changes told in them are counted.
  queue.runPending();

  EXPECT_EQ(watcher.changes, switches);
  EXPECT_EQ(scope.read(lumProvider), testerState);
  // The queue ends with this test, so nothing may post to it afterwards.
  ui::setUiTaskPoster(nullptr);
}

}  // namespace
}  // namespace lumacet
