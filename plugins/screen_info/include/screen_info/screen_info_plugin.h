/* The screen-information plugin. It listens on the channel "screen_info" for
 * "getDisplays", which answers a JSON array with one object per display:
 * "name", "x", "y", "width", "height" (physical pixels), "workArea" (an
 * object with the same four members for the part that the taskbar, panels
 * and docks leave free) and "dpi". */
#ifndef SCREEN_INFO_PLUGIN_H
#define SCREEN_INFO_PLUGIN_H

#include "engine/plugin_registrar.h"

#ifdef __cplusplus
extern "C" {
#endif

ENGINE_REGISTRAR_EXPORT void screen_info_plugin_register(EnginePluginRegistrar* registrar);

#ifdef __cplusplus
}
#endif

#endif
