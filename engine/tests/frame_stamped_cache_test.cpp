#include "frame_stamped_cache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine {
namespace {

// Counts the values alive, to see that forgetting an entry frees it.
struct Counted {
  explicit Counted(int* alive) : alive(alive, [](int* count) { --*count; }) { ++*alive; }
  std::shared_ptr<int> alive;
};

TEST(FrameStampedCacheTest, MakesEachValueOnceAndKeepsItWhileFramesUseIt) {
  int alive = 0, made = 0;
  {
    FrameStampedCache<std::string, Counted> cache(2);
    const auto get = [&](const std::string& key) -> Counted& {
      return cache.get(key, [&] {
        ++made;
        return Counted(&alive);
      });
    };
    Counted* first = &get("a");
    EXPECT_EQ(&get("a"), first);
    get("b");
    cache.endFrame();
    EXPECT_EQ(made, 2);
    EXPECT_EQ(alive, 2);  // at the limit: nothing is forgotten

    get("a");
    get("c");
    cache.endFrame();  // over the limit: "b" went unused
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(alive, 2);
    EXPECT_EQ(&get("a"), first);
    get("b");
    EXPECT_EQ(made, 4);

    cache.clear();
    EXPECT_EQ(alive, 0);
    get("a");
  }
  EXPECT_EQ(alive, 0);
}

}  // namespace
}  // namespace engine
