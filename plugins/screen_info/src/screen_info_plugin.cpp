#include "screen_info/screen_info_plugin.h"

#include <cstring>
#include <string>

#include "current_displays.h"

namespace {

void handle(void*, const char* method, const char*, EngineMethodResponse* response) {
  if (std::strcmp(method, "getDisplays") == 0) {
    engine_method_response_send(response, 1,
                                screen_info::displaysJson(screen_info::currentDisplays()).c_str());
  } else {
    engine_method_response_send(response, 0, (std::string("Unknown method ") + method).c_str());
  }
}

}  // namespace

extern "C" void screen_info_plugin_register(EnginePluginRegistrar* registrar) {
  engine_registrar_set_method_handler(registrar, "screen_info", handle, nullptr, nullptr);
}
