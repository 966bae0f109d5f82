#include "tester/src/logic/layout_family.h"

namespace lumacet {

// The 104-key tables themselves.
const FamilyTable& ansiTable() {
  static const FamilyTable table{LayoutFamily::ansi, "ansi", mainBlock, numpadBlock, {}, {}};
  return table;
}

}  // namespace lumacet
