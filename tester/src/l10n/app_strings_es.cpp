/*
 * Builds the Spanish texts of the keyboard test on demand: fixed phrases are returned as they
 * stand, and the counter lines join a label to the numbers passed in. No function here reads or
 * changes any state.
 */
#include "tester/src/l10n/app_strings_es.h"

namespace lumacet {

// A const object at namespace scope is private to its source file unless an extern declaration
// comes first.
const AppStringsEs appStringsEs{};

std::string AppStringsEs::statusHeader() const { return "Estado"; }

// With tested 5 and total 104 the result is "Probadas: 5 de 104"; both numbers are printed as
// passed.
std::string AppStringsEs::testedLine(std::size_t tested, std::size_t total) const {
  return "Probadas: " + std::to_string(tested) + " de " + std::to_string(total);
}

std::string AppStringsEs::heldLine(std::size_t held) const {
  return "Mantenidas ahora: " + std::to_string(held);
}

std::string AppStringsEs::maxLine(std::size_t most) const {
  return "Máximo a la vez: " + std::to_string(most);
}

std::string AppStringsEs::lastKeyHeader() const { return "Última tecla"; }

std::string AppStringsEs::lastKeyNone() const { return "Pulsa cualquier tecla"; }

std::string AppStringsEs::resetButton() const { return "Reiniciar prueba"; }

std::string AppStringsEs::infoText() const {
  return "Pulsa cada tecla una por una: cada tecla que funcione se ilumina en verde. Mantén varias "
         "teclas a la vez para comprobar el rollover: un teclado decente registra 6 o más a la "
         "vez. La tecla Win abre el menú Inicio — eso es normal.";
}

std::string AppStringsEs::layoutNote() const {
  return "Distribución estándar de 104 teclas: las teclas que tu teclado no tiene simplemente "
         "quedan sin probar.";
}

std::string AppStringsEs::focusHint() const {
  return "¿Las teclas dejan de responder? Haz clic una vez en el teclado para darle el foco.";
}

}  // namespace lumacet
