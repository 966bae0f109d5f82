/*
 * Exercises promises, futures and the UI task queue, with the test's own thread acting as the UI
 * thread. Settling a promise runs no callback by itself: callbacks wait until the queue is pumped
 * with runPending or runUntil, so the tests settle first, then pump, then check. The fixture makes
 * its queue the target of UI posts and clears that global setting afterwards, while the last test
 * works with no target at all. Failures that no handler takes are checked through captured
 * standard error.
 */
#include "toolkit/async/future.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "toolkit/async/task_queue.h"

namespace {

using namespace std::chrono_literals;

// Each test gets a fresh queue. The destructor's body runs before the queue member is destroyed,
// so the global poster is cleared while the queue still exists and later posts cannot reach a dead
// one.
class FutureTest : public testing::Test {
 protected:
  FutureTest() { queue.installAsUiThread(); }
  ~FutureTest() override { ui::setUiTaskPoster(nullptr); }

  ui::TaskQueue queue;
};

TEST_F(FutureTest, ContinuationsRunLaterOnThePumpingThread) {
  const auto uiThread = std::this_thread::get_id();
  ui::Promise<int> promise;
  // Empty means "has not run yet", which a default thread id could not say as clearly. No lock is
  // needed: the worker is joined and the continuation runs on this thread.
  std::optional<std::thread::id> ranOn;
  int seen = 0;
  promise.future().then([&](int value) {
    ranOn = std::this_thread::get_id();
    seen = value;
  });
  // The worker holds its own copy of the promise, and completing the copy settles the future taken
  // from the original. Joining first makes the next check certain, as the completion is over by
  // then.
  std::thread worker([promise] { promise.complete(7); });
  worker.join();
  EXPECT_FALSE(ranOn) << "a continuation must not run on the completing thread";

  // The 5 s are only an upper limit; the loop ends as soon as the continuation has run.
  ASSERT_TRUE(queue.runUntil([&] { return ranOn.has_value(); }, 5s));
  EXPECT_EQ(*ranOn, uiThread);
  EXPECT_EQ(seen, 7);

  // Attaching to a future that is already complete still defers the call.
  bool late = false;
  promise.future().then([&](int) { late = true; });
  EXPECT_FALSE(late);
  queue.runPending();
  EXPECT_TRUE(late);
}

TEST_F(FutureTest, ThenPassesValuesAlongTheChain) {
  ui::Promise<int> source;
  ui::Promise<std::string> inner;
  std::string result;
  bool voidStepRan = false;
  // With 21 the steps see 21, then 42, then nothing. The third returns a future, yet the fourth
  // takes a plain string: the chain unwraps the inner future and waits for its value.
  source.future()
      .then([](int value) { return value * 2; })
      .then([&](int value) { voidStepRan = value == 42; })
      .then([&] { return inner.future(); })
      .then([&](const std::string& text) { result = text; });

  source.complete(21);
  // One call has to carry the value through several steps, though each can only start once the one
  // before it has a result.
  queue.runPending();
  EXPECT_TRUE(voidStepRan);
  EXPECT_EQ(result, "") << "the chain must wait for the inner future";
  inner.complete("done");
  queue.runPending();
  EXPECT_EQ(result, "done");
}

TEST_F(FutureTest, FailuresSkipThenAndReachOnError) {
  struct Case {
    const char* name;
    // Returns the end of the chain as a Future<void>, so the loop can attach one onError to every
    // shape of chain.
    std::function<ui::Future<void>(ui::Promise<void>&)> chain;
    // Kept apart from chain so that the handler is in place before the promise settles.
    std::function<void(ui::Promise<void>&)> settle;
    std::string expectedError;
  };
  const std::vector<Case> cases = {
      {"source fails",
       [](ui::Promise<void>& p) {
         return p.future().then([] { ADD_FAILURE() << "then after a failure"; });
       },
       [](ui::Promise<void>& p) { p.fail("disk full"); }, "disk full"},
      {"continuation throws",
       [](ui::Promise<void>& p) {
         // The explicit int is needed: a lambda that only throws would be deduced as void, and the
         // next step takes an int.
         return p.future()
             .then([]() -> int { throw std::runtime_error("bad step"); })
             .then([](int) {});
       },
       [](ui::Promise<void>& p) { p.complete(); }, "bad step"},
      {"inner future fails",
       [](ui::Promise<void>& p) {
         return p.future().then([] {
           // This promise has failed and is gone before the outer chain looks at the returned
           // future, so the future must carry the failure on its own.
           ui::Promise<void> inner;
           inner.fail("inner broke");
           return inner.future();
         });
       },
       [](ui::Promise<void>& p) { p.complete(); }, "inner broke"},
  };
  for (const Case& c : cases) {
    ui::Promise<void> promise;
    std::string error;
    c.chain(promise).onError([&](const std::string& message) { error = message; });
    c.settle(promise);
    queue.runPending();
    EXPECT_EQ(error, c.expectedError) << c.name;
  }
}

TEST_F(FutureTest, OnErrorRecoversAndPassesSuccessThrough) {
  ui::Promise<int> failing;
  ui::Promise<int> succeeding;
  int recovered = 0;
  int passed = 0;
  // The handler returns the future's own value type, so the chain goes on as a success with -1 and
  // the next step cannot tell it from a normal result.
  failing.future().onError([](const std::string&) { return -1; }).then([&](int v) {
    recovered = v;
  });
  succeeding.future()
      .onError([](const std::string&) -> int {
        ADD_FAILURE() << "handler ran without a failure";
        return 0;
      })
      .then([&](int v) { passed = v; });
  failing.fail("x");
  succeeding.complete(5);
  queue.runPending();
  EXPECT_EQ(recovered, -1);
  EXPECT_EQ(passed, 5);
}

TEST_F(FutureTest, EachUnhandledFailureIsReportedOnceOnStandardError) {
  struct Case {
    const char* name;
    std::function<void()> run;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"dropped failed future",
       [] {
         // No pump here: dropping the last hold on an unhandled failure is enough to report it.
         ui::Promise<void> p;
         p.fail("write failed");
       },
       "Unhandled error: write failed\n"},
      {"failure passed on by then and dropped",
       [this] {
         ui::Promise<int> p;
         // The failure passes through two more futures, and still only the last one may report it.
         p.future().then([](int) {}).then([] {});
         // The line feed becomes a space, which keeps a report on one line.
         p.fail("two\nlines");
         queue.runPending();
       },
       "Unhandled error: two lines\n"},
      {"failure handled",
       [this] {
         ui::Promise<void> p;
         p.future().onError([](const std::string&) {});
         p.fail("handled");
         queue.runPending();
       },
       ""},
      {"handler attached after the failure",
       [this] {
         ui::Promise<void> p;
         // Failing must not report at once, because a handler attached a moment later still
         // counts.
         p.fail("late");
         p.future().onError([](const std::string&) {});
         queue.runPending();
       },
       ""},
      {"success dropped", [] { ui::Promise<int>().complete(1); }, ""},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    c.run();
    // The whole output is compared, so a second report of the same failure would fail too.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.expected) << c.name;
  }
}

TEST_F(FutureTest, CompletingTwiceIsAnError) {
  ui::Promise<int> promise;
  promise.complete(1);
  EXPECT_THROW(promise.complete(2), std::logic_error);
  EXPECT_THROW(promise.fail("late"), std::logic_error);
}

TEST_F(FutureTest, DelayedTasksWaitForTheirTimeAndRunInDueOrder) {
  std::string order;
  // Taken before the first post, so the 500 ms measured at the end cannot come out short.
  const auto posted = std::chrono::steady_clock::now();
  // Posted in the reverse of their due order, so "abc" can only come from sorting by time.
  ui::postToUiThreadAfter(500ms, [&] { order += "c"; });
  ui::postToUiThreadAfter(250ms, [&] { order += "b"; });
  ui::postToUiThread([&] { order += "a"; });
  // Runs just what is due now. The 250 ms before "b" give a slow machine time to get here.
  queue.runPending();
  EXPECT_EQ(order, "a");
  ASSERT_TRUE(queue.runUntil([&] { return order.size() == 3; }, 5s));
  EXPECT_EQ(order, "abc");
  EXPECT_GE(std::chrono::steady_clock::now() - posted, 500ms);
}

TEST(UiThreadTest, TaskPostedWithoutAUiThreadIsReportedAndDropped) {
  // A plain TEST has no fixture queue, and clearing the poster keeps the result independent of the
  // tests run before.
  ui::setUiTaskPoster(nullptr);
  bool ran = false;
  testing::internal::CaptureStderr();
  ui::postToUiThread([&] { ran = true; });
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Unhandled error: "), std::string::npos);
  EXPECT_FALSE(ran);
}

}  // namespace
