/*
 * Publishes key timings and faulty marks as read-only states around one recorder that changes in
 * place. A key event goes to the recorder first, and a new state follows only when the recorder
 * reports a change.
 */
#include "tester/src/di/diagnostics_controller.h"

#include <string>

#include "tester/src/di/chatter_threshold_controller.h"

namespace lumacet {

constinit const cells::ControllerCell<DiagnosticsController> diagnosticsProvider{
    "diagnosticsProvider"};

namespace {

// One empty set shared by the first state and those after a reset.
const KeySet& noKeys() {
  static const KeySet empty = std::make_shared<const KeyIdSet>();
  return empty;
}

}  // namespace

std::shared_ptr<const DiagnosticsState> DiagnosticsController::build(cells::Reader&) {
  recording_ = std::make_shared<KeyDiagnostics>();
  return std::make_shared<const DiagnosticsState>(
      DiagnosticsState{.keys = recording_, .faulty = noKeys()});
}

void DiagnosticsController::keyDown(std::string_view id, int hid, double timeMs) {
  const int threshold = scope().read(chatterThresholdProvider);
  if (recording_->keyDown(id, hid, timeMs, threshold)) changed(state()->faulty);
}

void DiagnosticsController::keyUp(std::string_view id, double timeMs) {
  if (recording_->keyUp(id, timeMs)) changed(state()->faulty);
}

// Sets no state, so this call alone rebuilds no watcher.
void DiagnosticsController::endHolds() { recording_->endHolds(); }

void DiagnosticsController::toggleFaulty(std::string_view id) {
  // Older states may still share the published set, so the toggle works on a copy.
  auto faulty = std::make_shared<KeyIdSet>(*state()->faulty);
  if (const auto found = faulty->find(id); found != faulty->end()) {
    faulty->erase(found);
  } else {
    faulty->emplace(id);
  }
  changed(std::move(faulty));
}

void DiagnosticsController::reset() {
  // States handed out earlier keep the old recorder. The version goes on, say from 7 to 8, not
  // back to 0.
  recording_ = std::make_shared<KeyDiagnostics>();
  setState(std::make_shared<const DiagnosticsState>(
      DiagnosticsState{.keys = recording_, .faulty = noKeys(), .version = state()->version + 1}));
}

void DiagnosticsController::changed(KeySet faulty) {
  setState(std::make_shared<const DiagnosticsState>(DiagnosticsState{
      .keys = recording_, .faulty = std::move(faulty), .version = state()->version + 1}));
}

}  // namespace lumacet
