/*
 * Holds the Italian wording of the keyboard test: labels, hints and counter lines, each produced
 * from its arguments and literals alone, so calls can come in any order.
 */
#include "tester/src/l10n/app_strings_it.h"

namespace lumacet {

const AppStringsIt appStringsIt{};

std::string AppStringsIt::statusHeader() const { return "Stato"; }

std::string AppStringsIt::testedLine(std::size_t tested, std::size_t total) const {
  // The order of the arguments matters, as both have the same type: 5, 104 gives "Testati: 5 di
  // 104", swapped they give "Testati: 104 di 5".
  return "Testati: " + std::to_string(tested) + " di " + std::to_string(total);
}

std::string AppStringsIt::heldLine(std::size_t held) const {
  return "Premuti ora: " + std::to_string(held);
}

std::string AppStringsIt::maxLine(std::size_t most) const {
  // This is the peak of keys held together, where heldLine gives the present number.
  return "Massimo simultaneo: " + std::to_string(most);
}

std::string AppStringsIt::lastKeyHeader() const { return "Ultimo tasto"; }

std::string AppStringsIt::lastKeyNone() const { return "Premi un tasto qualsiasi"; }

std::string AppStringsIt::resetButton() const { return "Reimposta test"; }

std::string AppStringsIt::infoText() const {
  return "Premi i tasti uno alla volta — ogni tasto funzionante si accende in verde. Tieni premuti "
         "più tasti insieme per verificare il rollover: una tastiera decente ne registra 6 o più "
         "contemporaneamente. Il tasto Win apre il menu Start — è normale.";
}

std::string AppStringsIt::layoutNote() const {
  return "Layout standard da 104 tasti: i tasti che la tua tastiera non ha restano semplicemente "
         "non testati.";
}

std::string AppStringsIt::focusHint() const {
  return "I tasti non rispondono più? Fai clic una volta sulla tastiera per darle il focus.";
}

}  // namespace lumacet
