/*
 * Connects the "window_manager" channel to the platform's window actions. Registration creates the
 * actions object and passes it as user data, which handle uses for each call and destroy deletes.
 */
#include "window_manager/window_manager_plugin.h"

#include "platform_window_actions.h"

namespace {

void handle(void* actions, const char* method, const char* arguments,
            EngineMethodResponse* response) {
  const window_manager::MethodAnswer answer = window_manager::answerMethodCall(
      *static_cast<window_manager::WindowActions*>(actions), method, arguments);
  engine_method_response_send(response, answer.ok, answer.result.c_str());
}

// The cast must name the type that was released at registration; the virtual destructor then
// reaches the platform's class.
void destroy(void* actions) { delete static_cast<window_manager::WindowActions*>(actions); }

}  // namespace

extern "C" void window_manager_plugin_register(EnginePluginRegistrar* registrar) {
  // release gives up ownership here, leaving destroy to free the object.
  engine_registrar_set_method_handler(registrar, "window_manager", handle,
                                      window_manager::makeWindowActions(registrar).release(),
                                      destroy);
}
