/*
 * Builds the tester's Czech texts, where every call returns a fresh std::string the caller owns
 * and the counts shown come only from the arguments.
 */
#include "tester/src/l10n/app_strings_cs.h"

namespace lumacet {

const AppStringsCs appStringsCs{};

std::string AppStringsCs::statusHeader() const { return "Stav"; }

// The + chain works because to_string yields a std::string for the literals to join; two bare
// literals could not be added. Counts 3 and 104 give "Otestováno: 3 z 104".
std::string AppStringsCs::testedLine(std::size_t tested, std::size_t total) const {
  return "Otestováno: " + std::to_string(tested) + " z " + std::to_string(total);
}

std::string AppStringsCs::heldLine(std::size_t held) const {
  return "Právě stisknuto: " + std::to_string(held);
}

std::string AppStringsCs::maxLine(std::size_t most) const {
  return "Maximum najednou: " + std::to_string(most);
}

std::string AppStringsCs::lastKeyHeader() const { return "Poslední klávesa"; }

std::string AppStringsCs::lastKeyNone() const { return "Stiskněte libovolnou klávesu"; }

std::string AppStringsCs::resetButton() const { return "Restartovat test"; }

std::string AppStringsCs::infoText() const {
  // Adjacent literals merge into one string at compile time, so the space before each closing
  // quote at a break must stay; without it the first break would read "několikkláves".
  return "Stiskněte postupně každou klávesu — každá funkční se rozsvítí zeleně. Podržte několik "
         "kláves najednou a prověřte rollover: slušná klávesnice zaregistruje 6 a více najednou. "
         "Klávesa Win otevírá nabídku Start — to je normální.";
}

std::string AppStringsCs::layoutNote() const {
  return "Standardní rozložení se 104 klávesami: klávesy, které vaše klávesnice nemá, zůstanou "
         "prostě neotestované.";
}

std::string AppStringsCs::focusHint() const {
  return "Klávesy přestaly reagovat? Klikněte jednou na klávesnici, aby získala fokus.";
}

}  // namespace lumacet
