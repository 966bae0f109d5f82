#pragma once

#include <optional>

#include "tester/src/logic/key_layouts.h"
#include "toolkit/async/future.h"
#include "toolkit/cells/cells.h"

namespace lumacet {

// The board being tested. Its first value is the stored choice; a name the
// program does not know gives the 104-key board, and without a stored choice
// the system's keyboard type decides. Nothing is written at start.
class BoardLayoutController : public cells::Controller<const KeyLayout*> {
 public:
  const KeyLayout* build(cells::Reader& reader);

  // Switches at once, starts the test over, hides the layout hint and stores
  // the choice; the result is that write's.
  ui::Future<void> choose(const KeyLayout& layout);
};

extern const cells::ControllerCell<BoardLayoutController> boardLayoutProvider;

// The board for a keyboard type as Windows reports it (GetKeyboardType(0)):
// Japanese and Korean keyboards have boards of their own.
const KeyLayout& layoutForKeyboardType(std::optional<int> type);

}  // namespace lumacet
