#include "engine/module_abi.h"
#include "frame/src/app/bootstrap.h"
#include "frame/src/ui/theme.h"
#include "tester/src/ui/home_view.h"
#include "tester/src/ui/home_view/key.h"
#include "toolkit/binding/engine_binding.h"
#include "toolkit/binding/view.h"

// The module's entry: the engine calls it once, on the UI thread, after
// loading app.so. Start-up goes on asynchronously from here.
extern "C" ENGINE_MODULE_EXPORT int engine_module_main(const EngineServices* services,
                                                       EngineModuleCallbacks* callbacks, int,
                                                       const char* const*) {
  if (!services || !callbacks || services->abi_version != ENGINE_MODULE_ABI_VERSION) return 1;
  ui::installEngineBinding(*services, *callbacks);
  morvek::MorvekBootstrap::run(
      [](ui::BuildContext&) -> ui::Widget { return lumacet::LumacetHome(); })
      // Once the window is shown: it then delays nothing.
      .then([] {
        const ui::View& view = *ui::engineBinding().view();
        for (const ui::TextRun& run : lumacet::capLookSamples(morvek::MorvekTheme::light())) {
          view.measureText(run);
        }
      });
  return 0;
}
