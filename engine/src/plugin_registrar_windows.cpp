/*
 * Passes a plugin's window message handler on to the registrar's top-level handlers.
 */
#include <type_traits>

#include "engine/plugin_registrar.h"
#include "plugin_registrar_state.h"
#include "top_level_message_handlers.h"

// The handler is passed on without a cast, so the build stops if the two types differ.
static_assert(
    std::is_same_v<EngineTopLevelMessageHandler, engine::TopLevelMessageHandlers::Handler>);

extern "C" {

void engine_registrar_add_top_level_message_handler(EnginePluginRegistrar* registrar,
                                                    EngineTopLevelMessageHandler handler,
                                                    void* handler_data) {
  registrar->topLevelHandlers->add(handler, handler_data);
}
}
