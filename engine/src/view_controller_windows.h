#pragma once

#include <windows.h>

#include "direct2d_renderer_windows.h"
#include "engine/embedder.h"
#include "engine_core.h"
#include "executable_folder.h"
#include "win32_view_windows.h"

// The engine on Windows: the core, with a child window for the view and
// Direct2D to paint.
struct EngineViewController {
  EngineViewController(const EngineProject& project, HWND topLevel, int width, int height)
      : renderer(engine::projectPath(project.assets_path) / "fonts"),
        view(topLevel, width, height, renderer),
        core(view, renderer, view.devicePixelRatio()) {
    view.attach(core);
  }

  engine::Direct2DRenderer renderer;
  engine::Win32View view;
  engine::EngineCore core;
};
