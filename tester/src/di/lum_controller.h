#pragma once

#include <memory>
#include <string_view>

#include "tester/src/di/lum_state.h"
#include "toolkit/cells/cells.h"

namespace lumacet {

// The only code that changes the tester's state. Operations that would change
// nothing assign nothing, so watchers are not rebuilt for them.
class LumController : public cells::Controller<std::shared_ptr<const LumState>> {
 public:
  std::shared_ptr<const LumState> build(cells::Reader& reader);

  void press(std::string_view id, int hid);
  void release(std::string_view id);
  // The board lost the keyboard focus; the diagnostics' holds end with it.
  void clearPressed();
  // The board gained the keyboard focus.
  void setFocused();
  // Starts the test over, the diagnostics with it.
  std::shared_ptr<const LumState> reset();
};

extern const cells::ControllerCell<LumController> lumProvider;

}  // namespace lumacet
