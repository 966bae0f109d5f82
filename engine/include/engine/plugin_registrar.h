/* What a plugin's native side gets from the engine. Plain C. Method calls
 * arrive on the engine's UI thread, with arguments and results as JSON text. */
#ifndef ENGINE_PLUGIN_REGISTRAR_H
#define ENGINE_PLUGIN_REGISTRAR_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#ifdef _WIN32
#define ENGINE_REGISTRAR_EXPORT __declspec(dllexport)
typedef struct HWND__* EngineWindow;
#else
#define ENGINE_REGISTRAR_EXPORT __attribute__((visibility("default")))
typedef struct SDL_Window* EngineWindow;
#endif

typedef struct EnginePluginRegistrar EnginePluginRegistrar;

/* One pending method call. Answer it exactly once with
 * engine_method_response_send; the module sees the answer later, on the UI
 * thread. */
typedef struct EngineMethodResponse EngineMethodResponse;

/* ok non-zero: result is the JSON result ("null" when there is none);
 * ok zero: result is an error message. The text is copied. */
ENGINE_REGISTRAR_EXPORT void engine_method_response_send(EngineMethodResponse* response, int ok,
                                                         const char* result);

typedef void (*EngineMethodHandler)(void* handler_data, const char* method,
                                    const char* arguments_json, EngineMethodResponse* response);

/* Routes the method calls of channel to handler. destroy(handler_data), when
 * given, runs when the engine shuts down. */
ENGINE_REGISTRAR_EXPORT void engine_registrar_set_method_handler(
    EnginePluginRegistrar* registrar, const char* channel, EngineMethodHandler handler,
    void* handler_data, void (*destroy)(void* handler_data));

/* The host's top-level window that holds the engine's view. */
ENGINE_REGISTRAR_EXPORT EngineWindow
engine_registrar_get_top_level_window(EnginePluginRegistrar* registrar);

#ifdef _WIN32
/* Sees a message of the top-level window before the host acts on it.
 * Returns non-zero when it handled the message; *result is then returned. */
typedef int (*EngineTopLevelMessageHandler)(void* handler_data, EngineWindow window,
                                            unsigned int message, uintptr_t wparam, intptr_t lparam,
                                            intptr_t* result);

/* Handlers see each message in the order they were added, before the engine
 * and the host. */
ENGINE_REGISTRAR_EXPORT void engine_registrar_add_top_level_message_handler(
    EnginePluginRegistrar* registrar, EngineTopLevelMessageHandler handler, void* handler_data);
#endif

#ifdef __cplusplus
}
#endif

#endif
