/*
 * Connects the channel to the code that answers it. Registration gives the engine handle, which
 * works out the answer and sends it before returning, so displays are queried anew for each
 * "getDisplays" call.
 */
#include "screen_info/screen_info_plugin.h"

#include "current_displays.h"
#include "screen_info_calls.h"

namespace {

void handle(void*, const char* method, const char*, EngineMethodResponse* response) {
  const screen_info::MethodAnswer answer =
      screen_info::answerMethodCall(method, screen_info::currentDisplays);
  engine_method_response_send(response, answer.ok, answer.result.c_str());
}

}  // namespace

extern "C" void screen_info_plugin_register(EnginePluginRegistrar* registrar) {
  engine_registrar_set_method_handler(registrar, "screen_info", handle, nullptr, nullptr);
}
