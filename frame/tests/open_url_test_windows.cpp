#include "frame/src/platform/open_url.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>

#include "toolkit/async/task_queue.h"

namespace morvek {
namespace {

struct Outcome {
  bool settled = false;
  std::optional<std::string> error;
};

class OpenUrl : public ::testing::Test {
 protected:
  void SetUp() override { queue.installAsUiThread(); }
  void TearDown() override { ui::setUiTaskPoster(nullptr); }

  ui::TaskQueue queue;
};

std::shared_ptr<Outcome> openAndWait(const std::string& address, ui::TaskQueue& queue) {
  auto outcome = std::make_shared<Outcome>();
  openUrl(address)
      .then([outcome] { outcome->settled = true; })
      .onError([outcome](const std::string& message) {
        outcome->settled = true;
        outcome->error = message;
      });
  EXPECT_TRUE(queue.runUntil([&] { return outcome->settled; }, std::chrono::seconds(10)));
  return outcome;
}

// Wine hands web addresses to winebrowser, which starts the first xdg-open on
// the PATH that wine started with: here the fake one, which records them.
TEST_F(OpenUrl, HandsWebAddressesToTheBrowser) {
  const char* logVariable = std::getenv("FAKE_BROWSER_LOG");
  ASSERT_NE(logVariable, nullptr) << "run through ctest, which puts the fake xdg-open on PATH";
  const std::filesystem::path log = std::string("Z:") + logVariable;
  std::filesystem::remove(log);

  const std::string address = "https://morvek.example/ja/feedback/?utm_medium=foot+er&x=%C3%A9";
  EXPECT_EQ(openAndWait(address, queue)->error, std::nullopt);

  // The fake writes its record with one write, so any content is all of it.
  std::string recorded;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (recorded.empty() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream file(log, std::ios::binary);
    recorded.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  EXPECT_EQ(recorded, "1 " + address);
}

TEST_F(OpenUrl, FailureNamesTheAddressAndTheCode) {
  const std::string missing = "C:\\no\\such\\folder\\file.txt";
  EXPECT_EQ(openAndWait(missing, queue)->error,
            "ShellExecuteW failed for \"C:\\no\\such\\folder\\file.txt\" (code 2)");
}

}  // namespace
}  // namespace morvek
