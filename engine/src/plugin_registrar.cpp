/*
 * The C functions a plugin calls: they forward to the registrar's state and post a handler's
 * answer back as a task.
 */
#include "engine/plugin_registrar.h"

#include <memory>
#include <string>

#include "method_channels.h"
#include "plugin_registrar_state.h"

extern "C" {

void engine_method_response_send(EngineMethodResponse* response, int ok, const char* result) {
  // Takes ownership, so a response is sent once only; it is freed even when nobody wants the
  // reply.
  std::unique_ptr<EngineMethodResponse> owned(response);
  if (!owned->reply) return;
  // The text is copied because the plugin's string may be gone when the task runs; a null result
  // arrives as an empty string.
  owned->post([reply = owned->reply, context = owned->context, ok,
               text = std::string(result ? result : "")] { reply(context, ok, text.c_str()); });
}

void engine_registrar_set_method_handler(EnginePluginRegistrar* registrar, const char* channel,
                                         EngineMethodHandler handler, void* handler_data,
                                         void (*destroy)(void* handler_data)) {
  registrar->channels->setHandler(channel, handler, handler_data, destroy);
}

EngineWindow engine_registrar_get_top_level_window(EnginePluginRegistrar* registrar) {
  return registrar->topLevelWindow;
}
}
