#include "engine/module_abi.h"
#include "frame/src/app/bootstrap.h"
#include "frame/src/ui/theme.h"
#include "tester/src/di/board_layout_controller.h"
#include "tester/src/l10n/app_strings.h"
#include "tester/src/ui/home_view.h"
#include "tester/src/ui/idle_text_measure.h"
#include "tester/src/ui/press_text_samples.h"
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
      // Once the window is shown, in idle time: the texts a key's first frame
      // needs, and their fonts, are laid out before a key brings them.
      .then([] {
        const ui::View& view = *ui::engineBinding().view();
        const ui::Theme theme = morvek::MorvekTheme::light();
        const lumacet::KeyLayout& layout = *view.scope().read(lumacet::boardLayoutProvider);
        const lumacet::AppStrings& strings = *view.scope().read(lumacet::appStringsProvider);
        lumacet::measureInIdleTasks(lumacet::pressTextSamples(theme, layout, strings),
                                    [&view](const ui::TextRun& run) { view.measureText(run); });
      });
  return 0;
}
