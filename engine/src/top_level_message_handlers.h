#pragma once

#include <cstdint>
#include <vector>

#include "engine/plugin_registrar.h"

namespace engine {

// The plugins' handlers of the host window's messages (a Windows affair),
// asked in the order they were added, before the engine and the host.
class TopLevelMessageHandlers {
 public:
  using Handler = int (*)(void* data, EngineWindow window, unsigned int message, uintptr_t wparam,
                          intptr_t lparam, intptr_t* result);

  void add(Handler handler, void* data) { handlers_.push_back({handler, data}); }

  // True when a handler took the message; *result is then its answer.
  bool offer(EngineWindow window, unsigned int message, uintptr_t wparam, intptr_t lparam,
             intptr_t* result) const {
    // By index: a handler may add another while it runs.
    for (size_t i = 0; i < handlers_.size(); ++i) {
      const Entry entry = handlers_[i];
      if (entry.handle(entry.data, window, message, wparam, lparam, result)) return true;
    }
    return false;
  }

 private:
  struct Entry {
    Handler handle;
    void* data;
  };
  std::vector<Entry> handlers_;
};

}  // namespace engine
