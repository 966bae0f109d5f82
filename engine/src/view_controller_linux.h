#pragma once

#include "cairo_renderer_linux.h"
#include "engine/embedder.h"
#include "engine_core.h"
#include "executable_folder.h"
#include "sdl_view_linux.h"

// The engine on Linux: the core, with SDL for the window and Cairo to paint.
struct EngineViewController {
  // The view is the host's window itself, which already has its size.
  EngineViewController(const EngineProject& project, SDL_Window* window, int, int)
      : renderer(engine::projectPath(project.assets_path) / "fonts"),
        view(window, renderer),
        core(view, renderer, view.devicePixelRatio()) {
    view.attach(core);
  }

  engine::CairoRenderer renderer;
  engine::SdlView view;
  engine::EngineCore core;
};
