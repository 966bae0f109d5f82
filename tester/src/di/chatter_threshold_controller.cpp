/*
 * Holds the chatter threshold: build takes the stored number only when it equals an offered
 * choice, and choose sets the state before it starts the write.
 */
#include "tester/src/di/chatter_threshold_controller.h"

#include <algorithm>

#include "frame/src/app/app_providers.h"

namespace lumacet {

constinit const cells::ControllerCell<ChatterThresholdController> chatterThresholdProvider{
    "chatterThresholdProvider"};

namespace {

constexpr const char* thresholdKey = "chatterThresholdMs";

}  // namespace

int ChatterThresholdController::build(cells::Reader& reader) {
  const auto stored = reader.watch(morvek::settingsServiceProvider)->getValue(thresholdKey);
  if (!stored || !stored->is_number()) return defaultChatterThresholdMs;
  const double value = stored->get<double>();
  // Compared as a double, so a stored 30.0 matches 30, while 30.5 or 25 matches nothing and gives
  // the default.
  const auto offered = std::ranges::find(chatterThresholdChoices, value);
  return offered != chatterThresholdChoices.end() ? *offered : defaultChatterThresholdMs;
}

ui::Future<void> ChatterThresholdController::choose(int thresholdMs) {
  setState(thresholdMs);
  return scope().read(morvek::settingsServiceProvider)->setValue(thresholdKey, thresholdMs);
}

}  // namespace lumacet
