#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

namespace engine {

// Values that are costly to make (text layouts, glow masks), kept while
// frames use them. Each use stamps an entry with the current frame; once the
// cache holds more than its limit, the end of a frame forgets the entries
// that frame did not use. Values own their resources, so forgetting one
// frees it.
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
    if (entries_.size() > limit_) {
      std::erase_if(entries_, [this](const auto& item) { return item.second.lastFrame != frame_; });
    }
    ++frame_;
  }

  void clear() { entries_.clear(); }
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Value value;
    uint64_t lastFrame;
  };

  size_t limit_;
  std::map<Key, Entry> entries_;
  uint64_t frame_ = 0;
};

}  // namespace engine
