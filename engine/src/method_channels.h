#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/module_abi.h"
#include "engine/plugin_registrar.h"

namespace engine {

// The plugins' method handlers by channel. Calls and replies travel as
// tasks, so the module always gets its reply later, on the UI thread, and a
// call made before its plugin registered still finds it.
class MethodChannels {
 public:
  using Post = std::function<void(std::function<void()>)>;

  explicit MethodChannels(Post post);
  ~MethodChannels();
  MethodChannels(const MethodChannels&) = delete;
  MethodChannels& operator=(const MethodChannels&) = delete;

  void setHandler(const std::string& channel, EngineMethodHandler handler, void* data,
                  void (*destroy)(void*));
  void invoke(std::string channel, std::string method, std::string arguments,
              EngineMethodReply reply, void* context);

 private:
  struct Handler {
    EngineMethodHandler handle;
    void* data;
    void (*destroy)(void*);
  };

  void dispatch(const std::string& channel, const std::string& method, const std::string& arguments,
                EngineMethodReply reply, void* context);

  Post post_;
  std::map<std::string, Handler> handlers_;
};

}  // namespace engine

// One call waiting for its plugin's answer.
struct EngineMethodResponse {
  engine::MethodChannels::Post post;
  EngineMethodReply reply;
  void* context;
};
