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

  framesOf({"e"});  // "b", used in one frame only, goes first
  EXPECT_EQ(cache.size(), 3u);
  made = 0;
  get("e");
  EXPECT_EQ(made, 0);
  get("b");
  EXPECT_EQ(made, 1);
}

TEST_F(FrameStampedCacheTest, KeepsEverythingTheLastFrameUsedEvenBeyondTheLimit) {
  framesOf({"a", "a"});
  for (const char* key : {"b", "c", "d", "e", "f"}) get(key);
  cache.endFrame();  // "a", though used in two frames, was not used in this one
  EXPECT_EQ(alive, 5);
  made = 0;
  for (const char* key : {"b", "c", "d", "e", "f"}) get(key);
  EXPECT_EQ(made, 0);
  cache.endFrame();
  framesOf({"g"});  // the other five were used longest ago
  EXPECT_EQ(cache.size(), 3u);
}

// Keys used in two frames, then a stream of keys each used in one frame
// only: the stream never costs a reused key, whatever its length, and the
// cache stays at its limit.
TEST(FrameStampedCacheSegmentsTest, KeysUsedOnceCannotPushOutReusedOnes) {
  struct Case {
    size_t limit;
    int reused;      // keys used in two frames
    int onceFrames;  // frames of keys used once
    int oncePerFrame;
  };
  for (const Case& c :
       {Case{4, 3, 20, 1}, Case{8, 6, 100, 2}, Case{8, 2, 50, 6}, Case{512, 380, 5000, 3}}) {
    SCOPED_TRACE(testing::Message() << "limit " << c.limit << ", reused " << c.reused);
    FrameStampedCache<std::string, int> cache(c.limit);
    int made = 0;
    auto get = [&](const std::string& key) { cache.get(key, [&] { return ++made; }); };
    for (int frame = 0; frame < 2; ++frame) {
      for (int i = 0; i < c.reused; ++i) get("reused " + std::to_string(i));
      cache.endFrame();
    }
    for (int frame = 0; frame < c.onceFrames; ++frame) {
      for (int i = 0; i < c.oncePerFrame; ++i) {
        get("once " + std::to_string(frame) + " " + std::to_string(i));
      }
      cache.endFrame();
      EXPECT_LE(cache.size(), c.limit);
    }
    const int madeBefore = made;
    for (int i = 0; i < c.reused; ++i) get("reused " + std::to_string(i));
    EXPECT_EQ(made, madeBefore);
  }
}

// Reused keys fill at most three quarters of the limit: a new key used in two
// frames still gets in, and the reused key used longest ago goes first.
TEST_F(FrameStampedCacheTest, ANewlyReusedKeyTakesThePlaceOfTheOneReusedLongestAgo) {
  FrameStampedCache<std::string, Counted> four(4);  // room for three reused
  auto use = [&](std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
      four.get(key, [&] {
        ++made;
        return Counted(&alive);
      });
    }
    four.endFrame();
  };
  use({"a", "b", "c"});
  use({"a", "b", "c"});
  use({"x"});
  use({"x", "b", "c"});  // "a" is now the reused key used longest ago
  use({"once"});
  use({"again once"});
  EXPECT_EQ(four.size(), 4u);
  made = 0;
  use({"x", "b", "c"});
  EXPECT_EQ(made, 0);
  use({"a"});
  EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace engine
