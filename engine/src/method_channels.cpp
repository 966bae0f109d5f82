/*
 * Keeps one handler per channel name and looks it up when the posted task runs, not when the call
 * is made. invoke moves the strings into that task, and dispatch hands them to the handler with a
 * heap-allocated response, through which the answer comes back.
 */
#include "method_channels.h"

namespace engine {

MethodChannels::MethodChannels(Post post) : post_(std::move(post)) {}

MethodChannels::~MethodChannels() {
  for (auto& [channel, handler] : handlers_) {
    if (handler.destroy) handler.destroy(handler.data);
  }
}

void MethodChannels::setHandler(const std::string& channel, EngineMethodHandler handle, void* data,
                                void (*destroy)(void*)) {
  auto found = handlers_.find(channel);
  // The old handler's data is destroyed before its entry is overwritten; a null destroy means
  // there is nothing to free.
  if (found != handlers_.end() && found->second.destroy) found->second.destroy(found->second.data);
  handlers_[channel] = Handler{handle, data, destroy};
}

void MethodChannels::invoke(std::string channel, std::string method, std::string arguments,
                            EngineMethodReply reply, void* context) {
  post_([this, channel = std::move(channel), method = std::move(method),
         arguments = std::move(arguments), reply,
         context] { dispatch(channel, method, arguments, reply, context); });
}

void MethodChannels::dispatch(const std::string& channel, const std::string& method,
                              const std::string& arguments, EngineMethodReply reply,
                              void* context) {
  auto found = handlers_.find(channel);
  if (found == handlers_.end()) {
    if (reply) reply(context, 0, ("No plugin handles the channel " + channel).c_str());
    return;
  }
  // Lives until engine_method_response_send deletes it, so a handler may answer after this call
  // returns.
  auto* response = new EngineMethodResponse{post_, reply, context};
  found->second.handle(found->second.data, method.c_str(), arguments.c_str(), response);
}

}  // namespace engine
