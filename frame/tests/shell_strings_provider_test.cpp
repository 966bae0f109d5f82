/*
 * Checks that the shell's strings follow the language provider, both when read directly and
 * through a watcher. Strings are compared by address, so the provider has to hand out the very
 * record that the lookup function returns.
 */
#include <gtest/gtest.h>

#include <memory>

#include "frame/src/app/app_providers.h"
#include "frame/src/app/shell_strings.h"
#include "frame/tests/fake_settings.h"
#include "toolkit/async/task_queue.h"

namespace morvek {
namespace {

struct CountingWatcher : cells::Watcher {
  void cellChanged() override { ++changes; }
  int changes = 0;
};

TEST(MorvekShellStringsProvider, FollowsTheLanguage) {
  ui::TaskQueue queue;
  queue.installAsUiThread();
  cells::Scope scope({settingsServiceProvider.withValue(std::make_shared<FakeSettings>()),
                      appSpecProvider.withValue(&lumacetAppSpec)});
  CountingWatcher watcher;
  MorvekLocale current = scope.read(morvekLocaleProvider);
  EXPECT_EQ(scope.watch(morvekShellStringsProvider, watcher), &morvekShellStringsFor(current));

  int switches = 0;
  for (MorvekLocale locale : morvekLocales) {
    // Setting the language already in use must not count as a change.
    if (locale != current) ++switches;
    current = locale;
    scope.controller(morvekLocaleProvider).set(locale);
    EXPECT_EQ(scope.read(morvekShellStringsProvider), &morvekShellStringsFor(locale));
  }
  // Pending notifications have to run before the watcher's count is compared.
  queue.runPending();

  EXPECT_EQ(watcher.changes, switches);
  ui::setUiTaskPoster(nullptr);
}

}  // namespace
}  // namespace morvek
