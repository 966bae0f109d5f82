/*
 * Produces the tester's English texts, returning each as its own std::string and formatting counts
 * from the arguments alone.
 */
#include "tester/src/l10n/app_strings_en.h"

namespace lumacet {

// A const object at namespace scope has internal linkage unless an earlier declaration makes it
// extern, so other source files can link to this one only through such a declaration.
const AppStringsEn appStringsEn{};

std::string AppStringsEn::statusHeader() const { return "Status"; }

std::string AppStringsEn::testedLine(std::size_t tested, std::size_t total) const {
  return "Tested: " + std::to_string(tested) + " of " + std::to_string(total);
}

std::string AppStringsEn::heldLine(std::size_t held) const {
  return "Held right now: " + std::to_string(held);
}

// Formats the peak without working it out: the caller tracks the highest count and passes it in,
// so 6 gives "Max held at once: 6".
std::string AppStringsEn::maxLine(std::size_t most) const {
  return "Max held at once: " + std::to_string(most);
}

std::string AppStringsEn::lastKeyHeader() const { return "Last key"; }

std::string AppStringsEn::lastKeyNone() const { return "Press any key"; }

std::string AppStringsEn::resetButton() const { return "Reset test"; }

std::string AppStringsEn::infoText() const {
  return "Press every key one by one — each working key turns green. Hold several keys together to "
         "check rollover: a decent keyboard registers 6 or more at once. The Win key opens the "
         "Start menu — that is normal.";
}

std::string AppStringsEn::layoutNote() const {
  return "Standard 104-key layout: keys your keyboard does not have simply stay untested.";
}

std::string AppStringsEn::focusHint() const {
  return "Keys stopped registering? Click the board once to give it focus.";
}

}  // namespace lumacet
