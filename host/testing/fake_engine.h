/* A stand-in for engine.dll in the host's tests. It exports everything that
 * the host and the plugins import from the engine, logs the calls that tell
 * what the host did, and answers as the test sets it up. Like the engine, it
 * offers top-level messages to the plugins' handlers first and passes method
 * calls to the plugins.
 *
 * In a program that a test starts, the environment sets it up instead:
 * FAKE_ENGINE_CREATION=fails (no view controller) or =closes (the window is
 * asked to close as soon as the engine runs), and every log line also goes
 * to standard output, together with "shown" whenever the top-level window is
 * shown. */
#pragma once

#include <stdint.h>

#define FAKE_ENGINE_API extern "C" __declspec(dllexport)

enum FakeEngineCreation {
  FAKE_ENGINE_CREATES,
  FAKE_ENGINE_FAILS,       /* no view controller at all */
  FAKE_ENGINE_HAS_NO_VIEW, /* a controller whose engine made no view */
};

struct FakeEngineSetup {
  unsigned int dpi = 96; /* every monitor's */
  FakeEngineCreation creation = FAKE_ENGINE_CREATES;
  unsigned int claimedMessage = 0; /* a top-level message the engine handles; 0 for none */
  intptr_t claimedResult = 0;
};

/* Starts a new log. */
FAKE_ENGINE_API void fake_engine_set_up(const FakeEngineSetup* setup);
/* One line per call, in order. */
FAKE_ENGINE_API const char* fake_engine_log(void);
/* Adds a line of the test's own, in order with the engine's. */
FAKE_ENGINE_API void fake_engine_note(const char* line);
/* Calls a method of the plugin that handles channel; answers "ok <result>"
 * or "error <message>". The text lasts until the next call. */
FAKE_ENGINE_API const char* fake_engine_call_method(const char* channel, const char* method,
                                                    const char* arguments);
/* Presents a frame: the next-frame callback, if any, runs once. */
FAKE_ENGINE_API void fake_engine_draw_frame(void);
