#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace engine {

// Values that are costly to make (text layouts, glow masks), kept while
// frames use them. Each use stamps an entry with the current frame; once the
// cache holds more than its limit, the end of a frame forgets entries until
// it is back at the limit, but never one that frame used. A frame that
// repaints a little uses few entries, and must not cost the next frame all
// the others.
//
// Entries used in one frame only go first, the least recent first, and only
// then those used in two frames or more: a stream of texts shown once (the
// event log's times) cannot push out what every press of a key needs again.
// The reused ones may fill three quarters of the limit; beyond that the
// least recent of them count as used once again, so that the rest keeps
// room for new entries to be used a second time. Values own their
// resources, so forgetting one frees it.
template <typename Key, typename Value>
class FrameStampedCache {
 public:
  explicit FrameStampedCache(size_t limit) : limit_(limit), reusedLimit_(limit - limit / 4) {}

  // The value of key, made by make() when absent.
  template <typename Make>
  Value& get(const Key& key, Make&& make) {
    auto found = entries_.find(key);
    if (found == entries_.end()) {
      found = entries_.emplace(key, Entry{std::forward<Make>(make)(), frame_, false}).first;
    } else if (found->second.lastFrame != frame_ && !found->second.reused) {
      found->second.reused = true;
      ++reused_;
    }
    found->second.lastFrame = frame_;
    return found->second.value;
  }

  // The value of key, when kept, without counting as a use: a value made
  // from it is kept for itself.
  const Value* peek(const Key& key) const {
    auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second.value;
  }

  void endFrame() {
    if (reused_ > reusedLimit_) demoteLeastRecentReused(reused_ - reusedLimit_);
    if (entries_.size() > limit_) forgetLeastRecent(entries_.size() - limit_);
    ++frame_;
  }

  void clear() {
    entries_.clear();
    reused_ = 0;
  }
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Value value;
    uint64_t lastFrame;
    bool reused;  // used in more than one frame
  };

  using Entries = std::map<Key, Entry>;
  using At = typename Entries::iterator;

  // The count entries not used this frame that come first in order.
  template <typename Keep, typename Before>
  std::vector<At> firstUnused(size_t count, Keep&& keep, Before&& before) {
    std::vector<At> unused;
    for (auto at = entries_.begin(); at != entries_.end(); ++at) {
      if (at->second.lastFrame != frame_ && keep(at->second)) unused.push_back(at);
    }
    count = std::min(count, unused.size());
    std::nth_element(unused.begin(), unused.begin() + count, unused.end(), before);
    unused.resize(count);
    return unused;
  }

  void demoteLeastRecentReused(size_t count) {
    auto reused = [](const Entry& entry) { return entry.reused; };
    auto older = [](At a, At b) { return a->second.lastFrame < b->second.lastFrame; };
    for (At at : firstUnused(count, reused, older)) {
      at->second.reused = false;
      --reused_;
    }
  }

  void forgetLeastRecent(size_t count) {
    auto any = [](const Entry&) { return true; };
    auto sooner = [](At a, At b) {
      return std::tie(a->second.reused, a->second.lastFrame) <
             std::tie(b->second.reused, b->second.lastFrame);
    };
    for (At at : firstUnused(count, any, sooner)) {
      if (at->second.reused) --reused_;
      entries_.erase(at);
    }
  }

  size_t limit_;
  size_t reusedLimit_;
  Entries entries_;
  size_t reused_ = 0;
  uint64_t frame_ = 0;
};

}  // namespace engine
