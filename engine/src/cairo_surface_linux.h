#pragma once

#include <cairo.h>

#include <memory>

namespace engine {

struct CairoSurfaceDestroy {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

// A Cairo surface that goes with its owner.
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoSurfaceDestroy>;

}  // namespace engine
