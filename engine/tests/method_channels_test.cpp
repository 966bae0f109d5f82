/*
 * Drives MethodChannels with a queue that is pumped by hand, so the fixture's tests decide when
 * posted tasks run. A call goes in through invoke, the handler answers through
 * engine_method_response_send, and the answer comes back through record into replies_. Looking at
 * replies_ both before and after pump shows that no answer arrives inside the call itself. The
 * last test follows the ownership of the data given along with a handler.
 */
#include "method_channels.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace engine {
namespace {

// The UI thread's queue, pumped by hand.
class MethodChannelsTest : public ::testing::Test {
 protected:
  struct Reply {
    int ok;
    std::string text;
  };

  static void record(void* context, int ok, const char* result) {
    static_cast<std::vector<Reply>*>(context)->push_back({ok, result});
  }

  // Goes on until the queue is empty, so tasks posted by a running task are run in the same pump.
  void pump() {
    while (!queue_.empty()) {
      auto task = std::move(queue_.front());
      queue_.pop_front();
      task();
    }
  }

  std::deque<std::function<void()>> queue_;
  // Declared after queue_, which its callback fills, so it is destroyed while the queue still
  // exists.
  MethodChannels channels_{[this](std::function<void()> task) { queue_.push_back(task); }};
  std::vector<Reply> replies_;
};

// Answers before it returns. The arguments go in unquoted, so they must be JSON already.
void echo(void*, const char* method, const char* arguments, EngineMethodResponse* response) {
  const std::string result =
      std::string("{\"method\":\"") + method + "\",\"arguments\":" + arguments + "}";
  engine_method_response_send(response, 1, result.c_str());
}

TEST_F(MethodChannelsTest, RoundTripRepliesLaterOnTheQueue) {
  channels_.setHandler("echo", echo, nullptr, nullptr);
  channels_.invoke("echo", "show", "[1,2]", record, &replies_);
  EXPECT_TRUE(replies_.empty());
  pump();
  ASSERT_EQ(replies_.size(), 1u);
  EXPECT_EQ(replies_[0].ok, 1);
  EXPECT_EQ(replies_[0].text, R"({"method":"show","arguments":[1,2]})");
}

TEST_F(MethodChannelsTest, CallMadeBeforeThePluginRegisteredReachesIt) {
  channels_.invoke("echo", "ensureInitialized", "null", record, &replies_);
  // Set after invoke but before pump: the handler only has to be there when the queued call runs.
  channels_.setHandler("echo", echo, nullptr, nullptr);
  pump();
  ASSERT_EQ(replies_.size(), 1u);
  EXPECT_EQ(replies_[0].ok, 1);
}

TEST_F(MethodChannelsTest, MissingPluginRepliesWithAnErrorLater) {
  channels_.invoke("window_manager", "show", "null", record, &replies_);
  EXPECT_TRUE(replies_.empty());
  pump();
  ASSERT_EQ(replies_.size(), 1u);
  EXPECT_EQ(replies_[0].ok, 0);
  EXPECT_NE(replies_[0].text.find("window_manager"), std::string::npos);
}

TEST_F(MethodChannelsTest, PluginMayAnswerAfterTheCallReturned) {
  std::vector<EngineMethodResponse*> pending;
  channels_.setHandler(
      "later",
      [](void* data, const char*, const char*, EngineMethodResponse* response) {
        static_cast<std::vector<EngineMethodResponse*>*>(data)->push_back(response);
      },
      &pending, nullptr);
  channels_.invoke("later", "waitUntilReadyToShow", "{}", record, &replies_);
  pump();
  // The handler has returned without answering; the response stays usable until it is sent.
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_TRUE(replies_.empty());
  engine_method_response_send(pending[0], 0, "not ready");
  // A late answer is queued as well, not delivered from within the send.
  EXPECT_TRUE(replies_.empty());
  pump();
  ASSERT_EQ(replies_.size(), 1u);
  EXPECT_EQ(replies_[0].ok, 0);
  EXPECT_EQ(replies_[0].text, "not ready");
}

TEST(MethodChannelsLifetimeTest, HandlerDataIsDestroyedWhenReplacedAndAtShutdown) {
  // Outlives the channels below, whose destructor still writes to it through destroy.
  std::vector<int> destroyed;
  struct Data {
    std::vector<int>* log;
    int id;
  };
  auto destroy = [](void* data) {
    auto* owned = static_cast<Data*>(data);
    owned->log->push_back(owned->id);
    delete owned;
  };
  {
    MethodChannels channels([](std::function<void()>) {});
    channels.setHandler("a", echo, new Data{&destroyed, 1}, destroy);
    channels.setHandler("a", echo, new Data{&destroyed, 2}, destroy);
    // Replacing a handler destroys the old data at once; the new data goes with the channels at
    // the end of the scope.
    EXPECT_EQ(destroyed, std::vector<int>{1});
  }
  EXPECT_EQ(destroyed, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace engine
