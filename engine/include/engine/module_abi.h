/* What passes between the UI engine and the application module it loads.
 * Plain C: no C++ type, allocation or exception crosses this line. Every
 * callback in both directions runs on the engine's UI thread, except
 * EngineServices.post_task, which may be called from any thread. */
#ifndef ENGINE_MODULE_ABI_H
#define ENGINE_MODULE_ABI_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ENGINE_MODULE_ABI_VERSION 3u

#ifdef _WIN32
#define ENGINE_MODULE_EXPORT __declspec(dllexport)
#else
#define ENGINE_MODULE_EXPORT __attribute__((visibility("default")))
#endif

/* Colours are 0xAARRGGBB, not premultiplied. Lengths are logical pixels. */
typedef uint32_t EngineColor;

typedef struct EngineRect {
  double x, y, width, height;
} EngineRect;

/* A rectangle with one corner radius for all four corners (0: square). */
typedef struct EngineRoundRect {
  EngineRect rect;
  double radius;
} EngineRoundRect;

typedef enum EngineTextAlign {
  ENGINE_TEXT_ALIGN_START = 0,
  ENGINE_TEXT_ALIGN_CENTER = 1,
  ENGINE_TEXT_ALIGN_END = 2
} EngineTextAlign;

/* A paragraph of UTF-8 text. The engine caches the layout of each distinct
 * spec, so measuring and then drawing the same spec lays it out once. */
typedef struct EngineTextSpec {
  const char* text;      /* UTF-8, zero-terminated */
  const char* family;    /* NULL: the engine's default sans-serif family */
  double size;           /* font size */
  int weight;            /* 100..900 (400 regular, 700 bold) */
  double letter_spacing; /* extra space after each character */
  double line_height;    /* multiple of the size; 0: the font's own */
  double max_width;      /* wrap width; < 0: one unbounded line per paragraph */
  int max_lines;         /* 0: no limit */
  int ellipsis;          /* non-zero: end a cut last line with U+2026 */
  EngineTextAlign align; /* within max_width */
} EngineTextSpec;

typedef struct EngineTextMetrics {
  double width;    /* widest line */
  double height;   /* all lines */
  double baseline; /* of the first line, from the top */
  int line_count;
  int truncated; /* non-zero when max_lines cut the text */
} EngineTextMetrics;

/* Drawing happens only inside EngineModuleCallbacks.frame, on the canvas it
 * passes. Transforms and clips nest between save and restore. */
typedef struct EngineCanvas EngineCanvas;

typedef struct EngineCanvasApi {
  void (*save)(EngineCanvas* canvas);
  void (*restore)(EngineCanvas* canvas);
  void (*translate)(EngineCanvas* canvas, double dx, double dy);
  void (*scale)(EngineCanvas* canvas, double factor);
  void (*clip)(EngineCanvas* canvas, EngineRoundRect area);
  void (*fill)(EngineCanvas* canvas, EngineRoundRect area, EngineColor color);
  void (*stroke)(EngineCanvas* canvas, EngineRoundRect area, double width, EngineColor color);
  /* Linear gradient from (x0, y0) in colour c0 to (x1, y1) in colour c1. */
  void (*fill_gradient)(EngineCanvas* canvas, EngineRoundRect area, double x0, double y0,
                        EngineColor c0, double x1, double y1, EngineColor c1);
  /* A soft shadow around the shape, grown by spread and blurred by radius. Its
   * pixels stay within the shape grown by spread + blur_radius and 3 device pixels. */
  void (*glow)(EngineCanvas* canvas, EngineRoundRect area, EngineColor color, double blur_radius,
               double spread);
  /* Draws the laid-out text with its top-left corner at (x, y). Its ink stays
   * within a quarter of the size around the measured box, placed within
   * max_width as aligned (a line too long for it sticks out at that side). */
  void (*text)(EngineCanvas* canvas, const EngineTextSpec* spec, double x, double y,
               EngineColor color);
  /* Declares, before any drawing, the only areas (view coordinates, logical pixels) whose pixels
   * change in this frame; the engine keeps every other pixel of the last frame, clips drawing to
   * the areas and presents just them. A frame that never calls it repaints the whole view. */
  void (*damage)(EngineCanvas* canvas, const EngineRect* areas, int count);
} EngineCanvasApi;

typedef enum EngineCursor { ENGINE_CURSOR_BASIC = 0, ENGINE_CURSOR_CLICK = 1 } EngineCursor;

typedef enum EngineBrightness {
  ENGINE_BRIGHTNESS_LIGHT = 0,
  ENGINE_BRIGHTNESS_DARK = 1
} EngineBrightness;

/* The reply to a plugin method call: ok non-zero with a JSON result (the
 * text "null" when there is none), or ok zero with an error message. The
 * texts are valid only during the call. */
typedef void (*EngineMethodReply)(void* context, int ok, const char* result);

typedef struct EngineServices {
  uint32_t abi_version;
  void* engine; /* first argument of every service below */
  const EngineCanvasApi* canvas;

  /* Asks for one frame on the next turn of the loop. */
  void (*request_frame)(void* engine);
  /* Runs task(context) on the UI thread after delay_ms; any thread may call it. */
  void (*post_task)(void* engine, uint32_t delay_ms, void (*task)(void* context), void* context);
  /* Calls a method of the plugin listening on channel, with JSON arguments.
   * The reply always comes later on the UI thread, also when no plugin listens. */
  void (*invoke_method)(void* engine, const char* channel, const char* method,
                        const char* arguments_json, EngineMethodReply reply, void* context);
  void (*measure_text)(void* engine, const EngineTextSpec* spec, EngineTextMetrics* metrics);
  void (*set_cursor)(void* engine, EngineCursor cursor);
  /* Writes the system locale name (such as "en-US") into buffer, zero-terminated,
   * and returns its length; returns 0 and writes "" when there is none. */
  size_t (*system_locale)(void* engine, char* buffer, size_t size);
  EngineBrightness (*platform_brightness)(void* engine);
  /* Puts the UTF-8 text, zero-terminated, on the system clipboard. */
  void (*set_clipboard_text)(void* engine, const char* text);
} EngineServices;

typedef enum EngineKeyKind {
  ENGINE_KEY_DOWN = 0,
  ENGINE_KEY_UP = 1,
  ENGINE_KEY_REPEAT = 2
} EngineKeyKind;

typedef enum EnginePointerKind {
  ENGINE_POINTER_MOVE = 0,
  ENGINE_POINTER_DOWN = 1,
  ENGINE_POINTER_UP = 2,
  ENGINE_POINTER_LEAVE = 3, /* the pointer left the view */
  ENGINE_POINTER_SCROLL = 4 /* scroll_dy: logical pixels, positive scrolls content up */
} EnginePointerKind;

typedef enum EnginePointerButton {
  ENGINE_BUTTON_NONE = 0,
  ENGINE_BUTTON_PRIMARY = 1,
  ENGINE_BUTTON_SECONDARY = 2
} EnginePointerButton;

typedef struct EnginePointerEvent {
  EnginePointerKind kind;
  EnginePointerButton button; /* for DOWN and UP */
  double x, y;                /* logical pixels from the view's top-left corner */
  double scroll_dy;
} EnginePointerEvent;

/* What the module gives the engine from its entry point. Any member may be NULL. */
typedef struct EngineModuleCallbacks {
  void* module; /* first argument of every callback below */
  /* Draws the view: width and height in logical pixels. See
   * EngineCanvasApi.damage for a frame that changes only some of it. */
  void (*frame)(void* module, EngineCanvas* canvas, double width, double height,
                double device_pixel_ratio);
  /* usage: the physical key's USB HID usage, page in bits 16 and up.
   * time_ms: when the system stamped the event, in milliseconds on one
   * monotonic clock with an arbitrary origin, however late it arrives here.
   * Returns non-zero when handled. */
  int (*key)(void* module, EngineKeyKind kind, uint32_t usage, double time_ms);
  void (*pointer)(void* module, const EnginePointerEvent* event);
  void (*focus)(void* module, int focused);
  /* The view's size or pixel ratio changed, or the engine lost the pixels it
   * keeps (fonts reloaded): the next frame paints the whole view. */
  void (*metrics)(void* module, double width, double height, double device_pixel_ratio);
  void (*brightness)(void* module, EngineBrightness brightness);
} EngineModuleCallbacks;

/* The module's entry point, exported under ENGINE_MODULE_ENTRY_NAME. It
 * fills callbacks and returns 0; asynchronous start-up continues on the UI
 * thread afterwards. services stays valid for the module's life. */
#define ENGINE_MODULE_ENTRY_NAME "engine_module_main"
typedef int (*EngineModuleEntry)(const EngineServices* services, EngineModuleCallbacks* callbacks,
                                 int argc, const char* const* argv);

#ifdef __cplusplus
}
#endif

#endif
