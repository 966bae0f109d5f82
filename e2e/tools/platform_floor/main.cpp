// The platform alone: a window on the libraries the Linux program stands on
// (SDL2, Cairo, Pango) that names each key in one line of text the moment it
// goes down or up, and does nothing else. What it costs in memory, time to
// its first frame and key-to-pixels latency is what no program on these
// libraries can go below.
#include <SDL2/SDL.h>
#include <pango/pangocairo.h>

#include <cstdio>
#include <string>

namespace {

constexpr int width = 1100, height = 760;
constexpr SDL_Rect line{16, 16, 400, 40};

struct Painter {
  explicit Painter(SDL_Surface* window)
      : surface(cairo_image_surface_create_for_data(static_cast<unsigned char*>(window->pixels),
                                                    CAIRO_FORMAT_RGB24, window->w, window->h,
                                                    window->pitch)),
        cairo(cairo_create(surface)),
        layout(pango_cairo_create_layout(cairo)) {
    PangoFontDescription* font = pango_font_description_from_string("Roboto 22px");
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
  }
  ~Painter() {
    g_object_unref(layout);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
  }

  void background() {
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_paint(cairo);
  }

  void text(const std::string& text) {
    cairo_rectangle(cairo, line.x, line.y, line.w, line.h);
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_fill(cairo);
    pango_layout_set_text(layout, text.c_str(), -1);
    cairo_set_source_rgb(cairo, 0.1, 0.1, 0.1);
    cairo_move_to(cairo, line.x, line.y);
    pango_cairo_show_layout(cairo, layout);
    cairo_surface_flush(surface);
  }

  cairo_surface_t* surface;
  cairo_t* cairo;
  PangoLayout* layout;
};

}  // namespace

int main() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "platform_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("platform floor", SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_HIDDEN);
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  if (!surface || surface->format->BytesPerPixel != 4) {
    std::fprintf(stderr, "platform_floor: no window surface: %s\n", SDL_GetError());
    return 1;
  }
  {
    Painter painter(surface);
    painter.background();
    painter.text("Press any key");
    SDL_ShowWindow(window);
    SDL_UpdateWindowSurface(window);
    SDL_Event event;
    while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
        SDL_UpdateWindowSurface(window);
      } else if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
        painter.text(std::string(SDL_GetScancodeName(event.key.keysym.scancode)) +
                     (event.type == SDL_KEYDOWN ? " down" : " up"));
        SDL_UpdateWindowSurfaceRects(window, &line, 1);
      }
    }
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
