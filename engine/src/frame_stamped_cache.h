#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace engine {

// Values that are costly to make (text layouts, glow masks), kept while
// frames use them. Each use stamps an entry with the current frame; once the
// cache holds more than its limit, the end of a frame forgets the entries
// used longest ago until it is back at the limit, but never one that frame
// used. A frame that repaints a little uses few entries, and must not cost
// the next frame all the others. Values own their resources, so forgetting
// one frees it.
template <typename Key, typename Value>
class FrameStampedCache {
 public:
  explicit FrameStampedCache(size_t limit) : limit_(limit) {}

  // The value of key, made by make() when absent.
  template <typename Make>
  Value& get(const Key& key, Make&& make) {
    auto found = entries_.find(key);
    if (found == entries_.end()) {
      found = entries_.emplace(key, Entry{std::forward<Make>(make)(), frame_}).first;
    }
    found->second.lastFrame = frame_;
    return found->second.value;
  }

  void endFrame() {
    if (entries_.size() > limit_) forgetLeastRecent(entries_.size() - limit_);
    ++frame_;
  }

  void clear() { entries_.clear(); }
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Value value;
    uint64_t lastFrame;
  };

  using Entries = std::map<Key, Entry>;

  void forgetLeastRecent(size_t count) {
    std::vector<typename Entries::iterator> unused;
    for (auto at = entries_.begin(); at != entries_.end(); ++at) {
      if (at->second.lastFrame != frame_) unused.push_back(at);
    }
    count = std::min(count, unused.size());
    std::nth_element(unused.begin(), unused.begin() + count, unused.end(),
                     [](auto a, auto b) { return a->second.lastFrame < b->second.lastFrame; });
    for (size_t i = 0; i < count; ++i) entries_.erase(unused[i]);
  }

  size_t limit_;
  Entries entries_;
  uint64_t frame_ = 0;
};

}  // namespace engine
