#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "tester/src/di/lum_state.h"
#include "tester/src/logic/key_diagnostics.h"
#include "toolkit/cells/cells.h"

namespace lumacet {

// What the diagnostics show. The timings and the log grow in place, so a key
// event copies neither; every change makes a new state with a higher version.
struct DiagnosticsState {
  std::shared_ptr<const KeyDiagnostics> keys;
  // Keys the user marked faulty.
  KeySet faulty;
  uint64_t version = 0;
};

// The only code that changes the diagnostics. Times are the platform's
// milliseconds.
class DiagnosticsController : public cells::Controller<std::shared_ptr<const DiagnosticsState>> {
 public:
  std::shared_ptr<const DiagnosticsState> build(cells::Reader& reader);

  // Repeats and keys already down change nothing. The chatter threshold is the
  // one chosen at the time of the press.
  void keyDown(std::string_view id, int hid, double timeMs);
  void keyUp(std::string_view id, double timeMs);
  // The board lost the keyboard focus: held keys end without an up.
  void endHolds();
  void toggleFaulty(std::string_view id);
  void reset();

 private:
  void changed(KeySet faulty);

  std::shared_ptr<KeyDiagnostics> recording_;
};

extern const cells::ControllerCell<DiagnosticsController> diagnosticsProvider;

}  // namespace lumacet
