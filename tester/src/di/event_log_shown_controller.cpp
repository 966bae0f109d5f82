/*
 * Keeps whether the event log shows: build reads the stored flag, and setShown sets the state
 * before it starts the write.
 */
#include "tester/src/di/event_log_shown_controller.h"

#include "frame/src/app/app_providers.h"

namespace lumacet {

constinit const cells::ControllerCell<EventLogShownController> eventLogShownProvider{
    "eventLogShownProvider"};

namespace {

constexpr const char* shownKey = "eventLog";

}  // namespace

bool EventLogShownController::build(cells::Reader& reader) {
  const auto stored = reader.watch(morvek::settingsServiceProvider)->getValue(shownKey);
  // A missing or non-boolean value counts as shown; get runs only on a real boolean.
  return !stored || !stored->is_boolean() || stored->get<bool>();
}

ui::Future<void> EventLogShownController::setShown(bool shown) {
  setState(shown);
  return scope().read(morvek::settingsServiceProvider)->setValue(shownKey, shown);
}

}  // namespace lumacet
