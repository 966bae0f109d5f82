/*
 * Runs the whole start-up against a fake engine and checks the order of window calls around the
 * first painted frame. The fake records each plugin call at once but queues its reply, so the test
 * decides when replies arrive by calling runTasks before and after frame. The same sequence runs
 * with and without the window plugin, and each run ends by looking at the settings file left on
 * disk.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "frame/src/app/bootstrap.h"
#include "frame/src/app/shell.h"
#include "frame/tests/scoped_environment.h"
#include "toolkit/binding/engine_binding.h"
#include "toolkit/testing/recording_canvas.h"
#include "toolkit/testing/test_text_measurer.h"
#include "toolkit/widgets/text.h"

namespace morvek {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The engine as the module sees it: tasks and plugin replies wait until the
// test runs them; the window-management plugin is there or not.
struct FakeEngine {
  // Fills the engine's table of C callbacks. The lambdas capture nothing, as they must convert to
  // plain function pointers; they find the fake through the engine pointer handed back to them.
  FakeEngine() {
    services.abi_version = ENGINE_MODULE_ABI_VERSION;
    services.engine = this;
    services.canvas = &ui::testing::RecordingCanvas::api();
    services.request_frame = [](void*) {};
    // Queued rather than run, so a task never starts inside the call that posted it.
    services.post_task = [](void* engine, uint32_t, void (*task)(void*), void* context) {
      self(engine).tasks.push_back([task, context] { task(context); });
    };
    services.invoke_method = [](void* engine, const char* channel, const char* method, const char*,
                                EngineMethodReply reply, void* context) {
      FakeEngine& fake = self(engine);
      fake.calls.push_back(std::string(channel) + "." + method);
      // Decided when the call is made, not when the reply is delivered. Other channels get a
      // failure even with the plugin present.
      const bool ok = fake.pluginPresent && std::string(channel) == "window_manager";
      fake.tasks.push_back(
          [ok, reply, context] { reply(context, ok ? 1 : 0, ok ? "null" : "no plugin"); });
    };
    services.measure_text = [](void*, const EngineTextSpec* spec, EngineTextMetrics* metrics) {
      ui::testing::measureTestText(*spec, *metrics);
    };
    services.set_cursor = [](void*, EngineCursor) {};
    // Reports an empty name of length 0, so the machine's own language does not enter the test.
    services.system_locale = [](void*, char* buffer, size_t) -> size_t {
      buffer[0] = 0;
      return 0;
    };
    services.platform_brightness = [](void*) { return ENGINE_BRIGHTNESS_LIGHT; };
  }
  static FakeEngine& self(void* engine) { return *static_cast<FakeEngine*>(engine); }

  // Also runs tasks added by the tasks themselves, such as the next plugin call made from a reply.
  // Each is taken off the queue before it runs.
  void runTasks() {
    while (!tasks.empty()) {
      auto task = std::move(tasks.front());
      tasks.pop_front();
      task();
    }
  }
  void frame() {
    // Puts a mark among the plugin calls, so one list shows what came before the frame and what
    // came after.
    calls.push_back("frame");
    // Drops the previous drawing, so text found later was painted by this frame.
    canvas.clear();
    callbacks.frame(callbacks.module, canvas.handle(), 1100, 760, 1);
  }

  EngineServices services{};
  EngineModuleCallbacks callbacks{};
  ui::testing::RecordingCanvas canvas;
  std::deque<std::function<void()>> tasks;
  std::vector<std::string> calls;
  bool pluginPresent = true;
};

std::string readFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(MorvekBootstrapRun, SetsUpTheWindowWhenItCanAndAlwaysShowsTheHomeScreen) {
  // Without the plugin the first call fails and no other window call may follow, yet the frame
  // must still come.
  const struct {
    bool pluginPresent;
    std::vector<std::string> calls;
  } cases[] = {
      {true,
       {"window_manager.ensureInitialized", "window_manager.waitUntilReadyToShow", "frame",
        "window_manager.show", "window_manager.focus"}},
      {false, {"window_manager.ensureInitialized", "frame"}},
  };
  // The binding keeps the engine it was made with until the next one replaces it.
  static FakeEngine& engine = *new FakeEngine;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pluginPresent ? "with the plugin" : "without the plugin");
    const fs::path dataDir = fs::temp_directory_path() / "lumacet-bootstrap-run";
    // Each case starts without stored settings, so the second cannot pass on the file of the
    // first.
    fs::remove_all(dataDir);
    testing::ScopedEnvironment environment;
    environment.set("MORVEK_DATA_DIR", dataDir.string());
    // Unset, so a value in the surrounding environment cannot choose the language.
    environment.set("MORVEK_LOCALE", std::nullopt);
    engine.calls.clear();
    engine.pluginPresent = c.pluginPresent;

    // Installed again for each case on the same engine, which fills callbacks anew.
    ui::installEngineBinding(engine.services, engine.callbacks);
    MorvekBootstrap::run(
        [](ui::BuildContext&) -> ui::Widget { return MorvekShell(ui::Text("home screen")); });
    // Delivers the replies that come before the frame; the run after the frame lets show and focus
    // happen.
    engine.runTasks();
    engine.frame();
    engine.runTasks();

    // The window is shown only with the home screen painted in it.
    EXPECT_EQ(engine.calls, c.calls);
    EXPECT_NE(engine.canvas.findText("home screen"), nullptr);
    EXPECT_NE(engine.canvas.findText("Lumacet"), nullptr);

    // A first start stores the language it resolved, and no theme mode yet.
    const fs::path file = dataDir / "lumacet" / "settings.json";
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // The file may appear later than the frame, so the test looks every 10 ms and runs tasks in
    // between, until the deadline.
    while (!fs::exists(file) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(10ms);
      engine.runTasks();
    }
    // Stops here if the file never came, since parsing empty text would throw instead.
    ASSERT_TRUE(fs::exists(file));
    const auto stored = nlohmann::json::parse(readFile(file));
    EXPECT_TRUE(stored.contains("locale"));
    EXPECT_FALSE(stored.contains("themeMode"));
  }
}

}  // namespace
}  // namespace morvek
