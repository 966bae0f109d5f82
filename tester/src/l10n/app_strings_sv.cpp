/*
 * Gives the Swedish texts of the keyboard test. The functions depend on nothing but their
 * arguments, so the same numbers yield the same line and a result can be compared with an earlier
 * one.
 */
#include "tester/src/l10n/app_strings_sv.h"

namespace lumacet {

const AppStringsSv appStringsSv{};

std::string AppStringsSv::statusHeader() const { return "Status"; }

std::string AppStringsSv::testedLine(std::size_t tested, std::size_t total) const {
  // With 5 and 104 the line reads "Testade: 5 av 104"; a total of zero is simply printed, as no
  // division takes place.
  return "Testade: " + std::to_string(tested) + " av " + std::to_string(total);
}

std::string AppStringsSv::heldLine(std::size_t held) const {
  return "Hålls just nu: " + std::to_string(held);
}

std::string AppStringsSv::maxLine(std::size_t most) const {
  return "Max samtidigt: " + std::to_string(most);
}

std::string AppStringsSv::lastKeyHeader() const { return "Senaste tangent"; }

std::string AppStringsSv::lastKeyNone() const { return "Tryck på valfri tangent"; }

std::string AppStringsSv::resetButton() const { return "Börja om testet"; }

std::string AppStringsSv::infoText() const {
  // Each piece but the last ends in a space, without which "flera" and "tangenter" would run
  // together.
  return "Tryck på varje tangent en i taget — varje fungerande tangent lyser grönt. Håll flera "
         "tangenter samtidigt för att kontrollera rollover: ett bra tangentbord registrerar 6 "
         "eller fler samtidigt. Win-tangenten öppnar Startmenyn — det är normalt.";
}

std::string AppStringsSv::layoutNote() const {
  return "Standardlayout med 104 tangenter: tangenter som ditt tangentbord inte har förblir helt "
         "enkelt otestade.";
}

std::string AppStringsSv::focusHint() const {
  return "Slutade tangenterna svara? Klicka en gång på tangentbordet för att ge det fokus.";
}

}  // namespace lumacet
