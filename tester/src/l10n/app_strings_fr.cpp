/*
 * Supplies the French texts of the keyboard test, either as fixed phrases or as a label with its
 * numbers appended by std::to_string, which adds no digit grouping.
 */
#include "tester/src/l10n/app_strings_fr.h"

namespace lumacet {

const AppStringsFr appStringsFr{};

std::string AppStringsFr::statusHeader() const { return "État"; }

std::string AppStringsFr::testedLine(std::size_t tested, std::size_t total) const {
  // The space before the colon is French typography and part of the label: 5 and 104 give "Testées
  // : 5 sur 104".
  return "Testées : " + std::to_string(tested) + " sur " + std::to_string(total);
}

std::string AppStringsFr::heldLine(std::size_t held) const {
  // Zero has no wording of its own and reads "Maintenues : 0".
  return "Maintenues : " + std::to_string(held);
}

std::string AppStringsFr::maxLine(std::size_t most) const {
  return "Maximum simultané : " + std::to_string(most);
}

std::string AppStringsFr::lastKeyHeader() const { return "Dernière touche"; }

std::string AppStringsFr::lastKeyNone() const { return "Appuyez sur n’importe quelle touche"; }

std::string AppStringsFr::resetButton() const { return "Réinitialiser le test"; }

std::string AppStringsFr::infoText() const {
  // The adjacent literals join into one string with nothing between them, so each piece but the
  // last ends in a space.
  return "Appuyez sur chaque touche une par une : chaque touche qui fonctionne s’allume en vert. "
         "Maintenez plusieurs touches à la fois pour vérifier le rollover : un bon clavier en "
         "reconnaît 6 ou plus simultanément. La touche Win ouvre le menu Démarrer — c’est normal.";
}

std::string AppStringsFr::layoutNote() const {
  return "Disposition standard de 104 touches : les touches absentes de votre clavier restent "
         "simplement non testées.";
}

std::string AppStringsFr::focusHint() const {
  return "Les touches ne répondent plus ? Cliquez une fois sur le clavier pour lui rendre le "
         "focus.";
}

}  // namespace lumacet
