/*
 * Runs openUrl against a fake xdg-open and checks both the reported result and the address that
 * the program received. Each row prepares the environment, makes the call and pumps the fixture's
 * queue until one of the callbacks has settled the outcome. The order matters, since the
 * environment has to be set before openUrl is called.
 */
#include "frame/src/platform/open_url.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "frame/tests/scoped_environment.h"
#include "toolkit/async/task_queue.h"

namespace morvek {
namespace {

std::string readFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class OpenUrl : public ::testing::Test {
 protected:
  void SetUp() override { queue.installAsUiThread(); }
  void TearDown() override { ui::setUiTaskPoster(nullptr); }

  ui::TaskQueue queue;
};

TEST_F(OpenUrl, RunsXdgOpenWithoutAShellAndReportsHowItEnded) {
  const char* logVariable = std::getenv("FAKE_BROWSER_LOG");
  ASSERT_NE(logVariable, nullptr) << "run through ctest, which puts the fake xdg-open on PATH";
  const std::filesystem::path log = logVariable;
  // A shell would split or expand the space, quotes, substitutions, ampersand and pipe, so finding
  // the text unchanged in the log shows that none was involved.
  const std::string tricky = "https://morvek.example/a b?q=\"$(touch x)\";'y'&z=`id`|w";

  const struct {
    const char* name;
    std::optional<std::string> exitCode;  // of the fake xdg-open
    const char* path;                     // replaces PATH when set
    std::optional<std::string> error;
  } cases[] = {
      {"accepted", std::nullopt, nullptr, std::nullopt},
      {"exits with 1", "1", nullptr, "xdg-open failed for \"" + tricky + "\" (code 1)"},
      {"not found", std::nullopt, "/nonexistent",
       "xdg-open failed for \"" + tricky + "\" (code 2)"},
  };
  for (const auto& c : cases) {
    // A log left by the row before could satisfy the check below even if the program never ran.
    std::filesystem::remove(log);
    testing::ScopedEnvironment environment;
    environment.set("FAKE_BROWSER_EXIT", c.exitCode);
    if (c.path) environment.set("PATH", c.path);

    struct Outcome {
      bool settled = false;
      std::optional<std::string> error;
    };
    // The callbacks share ownership, so a result that comes after the ten seconds does not write
    // to a dead local.
    auto outcome = std::make_shared<Outcome>();
    openUrl(tricky)
        .then([outcome] { outcome->settled = true; })
        .onError([outcome](const std::string& message) {
          outcome->settled = true;
          outcome->error = message;
        });
    ASSERT_TRUE(queue.runUntil([&] { return outcome->settled; }, std::chrono::seconds(10)))
        << c.name;
    EXPECT_EQ(outcome->error, c.error) << c.name;
    // With PATH at /nonexistent the fake is not found and leaves no log to compare.
    if (!c.path) {
      EXPECT_EQ(readFile(log), "1 " + tricky) << c.name;
    }
  }
}

}  // namespace
}  // namespace morvek
