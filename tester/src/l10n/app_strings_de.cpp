/*
 * Supplies the tester's German texts as newly built strings, with fixed wording for labels and
 * hints and decimal counts appended to the status lines.
 */
#include "tester/src/l10n/app_strings_de.h"

namespace lumacet {

const AppStringsDe appStringsDe{};

std::string AppStringsDe::statusHeader() const { return "Status"; }

// Both numbers are printed as passed, with no check that tested stays within total, so keeping
// them consistent is up to the caller.
std::string AppStringsDe::testedLine(std::size_t tested, std::size_t total) const {
  return "Getestet: " + std::to_string(tested) + " von " + std::to_string(total);
}

// The count follows a colon, so the wording needs no singular or plural form: 0 gives "Gerade
// gehalten: 0" and 1 changes only the digit.
std::string AppStringsDe::heldLine(std::size_t held) const {
  return "Gerade gehalten: " + std::to_string(held);
}

std::string AppStringsDe::maxLine(std::size_t most) const {
  return "Maximal gleichzeitig: " + std::to_string(most);
}

std::string AppStringsDe::lastKeyHeader() const { return "Letzte Taste"; }

std::string AppStringsDe::lastKeyNone() const { return "Beliebige Taste drücken"; }

std::string AppStringsDe::resetButton() const { return "Test zurücksetzen"; }

std::string AppStringsDe::infoText() const {
  return "Drücken Sie jede Taste einzeln — jede funktionierende Taste leuchtet grün. Halten Sie "
         "mehrere Tasten gleichzeitig, um den Rollover zu prüfen: eine ordentliche Tastatur "
         "erkennt 6 oder mehr gleichzeitig. Die Win-Taste öffnet das Startmenü — das ist normal.";
}

std::string AppStringsDe::layoutNote() const {
  // The 104 here is plain text and does not follow the total given to testedLine.
  return "Standard-Layout mit 104 Tasten: Tasten, die Ihre Tastatur nicht hat, bleiben einfach "
         "ungetestet.";
}

std::string AppStringsDe::focusHint() const {
  return "Tasten reagieren nicht mehr? Klicken Sie die Tastatur einmal an, um ihr den Fokus zu "
         "geben.";
}

}  // namespace lumacet
