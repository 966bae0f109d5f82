/*
 * Supplies the Portuguese texts of the keyboard test. The wording is Brazilian, as in "registra"
 * and "Layout padrão", and new phrases should keep to that usage and to the same form of address.
 */
#include "tester/src/l10n/app_strings_pt.h"

namespace lumacet {

const AppStringsPt appStringsPt{};

std::string AppStringsPt::statusHeader() const { return "Status"; }

std::string AppStringsPt::testedLine(std::size_t tested, std::size_t total) const {
  // For 5 and 104 the line reads "Testadas: 5 de 104"; the feminine plural refers to "teclas" and
  // stays the same for a count of one.
  return "Testadas: " + std::to_string(tested) + " de " + std::to_string(total);
}

std::string AppStringsPt::heldLine(std::size_t held) const {
  return "Pressionadas agora: " + std::to_string(held);
}

std::string AppStringsPt::maxLine(std::size_t most) const {
  // Takes the peak as an argument and keeps no maximum itself.
  return "Máximo de uma vez: " + std::to_string(most);
}

std::string AppStringsPt::lastKeyHeader() const { return "Última tecla"; }

std::string AppStringsPt::lastKeyNone() const { return "Pressione qualquer tecla"; }

std::string AppStringsPt::resetButton() const { return "Reiniciar teste"; }

std::string AppStringsPt::infoText() const {
  return "Pressione cada tecla uma por uma — cada tecla que funciona acende em verde. Mantenha "
         "várias teclas pressionadas ao mesmo tempo para verificar o rollover: um teclado decente "
         "registra 6 ou mais de uma vez. A tecla Win abre o menu Iniciar — isso é normal.";
}

std::string AppStringsPt::layoutNote() const {
  return "Layout padrão de 104 teclas: as teclas que o seu teclado não tem simplesmente ficam sem "
         "testar.";
}

std::string AppStringsPt::focusHint() const {
  return "As teclas pararam de responder? Clique uma vez no teclado para dar foco a ele.";
}

}  // namespace lumacet
