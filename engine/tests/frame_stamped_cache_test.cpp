#include "frame_stamped_cache.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

namespace engine {
namespace {

// Counts the values alive, to see that forgetting an entry frees it.
struct Counted {
  explicit Counted(int* alive) : alive(alive, [](int* count) { --*count; }) { ++*alive; }
  std::shared_ptr<int> alive;
};

// A cache of Counted values under a limit, which counts the values made.
class FrameStampedCacheTest : public ::testing::Test {
 protected:
  Counted& get(const std::string& key) {
    return cache.get(key, [&] {
      ++made;
      return Counted(&alive);
    });
  }
  // Uses each key in one frame of its own, in order.
  void framesOf(std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
      get(key);
      cache.endFrame();
    }
  }

  int alive = 0, made = 0;
  FrameStampedCache<std::string, Counted> cache{3};
};

TEST_F(FrameStampedCacheTest, MakesEachValueOnceAndKeepsItWhileFramesUseIt) {
  Counted* first = &get("a");
  EXPECT_EQ(&get("a"), first);
  get("b");
  cache.endFrame();
  framesOf({"c"});
  EXPECT_EQ(made, 3);
  EXPECT_EQ(alive, 3);  // at the limit: nothing is forgotten
  EXPECT_EQ(&get("a"), first);

  cache.clear();
  EXPECT_EQ(alive, 0);
  get("a");
  EXPECT_EQ(made, 4);
}

TEST_F(FrameStampedCacheTest, OverTheLimitForgetsTheLeastRecentlyUsedDownToTheLimit) {
  framesOf({"a", "b", "c", "a", "d"});  // "b" is the least recent
  EXPECT_EQ(cache.size(), 3u);
  EXPECT_EQ(alive, 3);
  get("a");
  get("c");
  get("d");
  EXPECT_EQ(made, 4);
  get("b");
  EXPECT_EQ(made, 5);
  cache.endFrame();  // all four used: none goes
  EXPECT_EQ(alive, 4);

  framesOf({"e", "f"});  // push out three of the four used longest ago
  EXPECT_EQ(cache.size(), 3u);
  made = 0;
  get("e");
  get("f");
  EXPECT_EQ(made, 0);
}

TEST_F(FrameStampedCacheTest, KeepsEverythingTheLastFrameUsedEvenBeyondTheLimit) {
  for (const char* key : {"a", "b", "c", "d", "e"}) get(key);
  cache.endFrame();
  EXPECT_EQ(alive, 5);
  framesOf({"a"});  // the other four were used longest ago
  EXPECT_EQ(cache.size(), 3u);
}

}  // namespace
}  // namespace engine
