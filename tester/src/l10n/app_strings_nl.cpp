/*
 * Gives the Dutch texts of the keyboard test, from short headers to full paragraphs of help; only
 * the counter lines depend on arguments, and the others return the same text on each call.
 */
#include "tester/src/l10n/app_strings_nl.h"

namespace lumacet {

const AppStringsNl appStringsNl{};

std::string AppStringsNl::statusHeader() const { return "Status"; }

std::string AppStringsNl::testedLine(std::size_t tested, std::size_t total) const {
  // The number of tested keys comes first, then the total: 5 and 104 give "Getest: 5 van 104".
  return "Getest: " + std::to_string(tested) + " van " + std::to_string(total);
}

std::string AppStringsNl::heldLine(std::size_t held) const {
  return "Nu ingedrukt: " + std::to_string(held);
}

std::string AppStringsNl::maxLine(std::size_t most) const {
  return "Maximaal tegelijk: " + std::to_string(most);
}

std::string AppStringsNl::lastKeyHeader() const { return "Laatste toets"; }

std::string AppStringsNl::lastKeyNone() const { return "Druk op een willekeurige toets"; }

std::string AppStringsNl::resetButton() const { return "Test opnieuw starten"; }

std::string AppStringsNl::infoText() const {
  // A break between pieces adds neither a space nor a line feed, so the text is one paragraph and
  // any wrapping is left to whatever displays it.
  return "Druk elke toets één voor één in — elke werkende toets licht groen op. Houd meerdere "
         "toetsen tegelijk ingedrukt om rollover te testen: een goed toetsenbord registreert 6 of "
         "meer tegelijk. De Win-toets opent het startmenu — dat is normaal.";
}

std::string AppStringsNl::layoutNote() const {
  return "Standaardindeling met 104 toetsen: toetsen die jouw toetsenbord niet heeft, blijven "
         "gewoon ongetest.";
}

std::string AppStringsNl::focusHint() const {
  return "Reageren de toetsen niet meer? Klik één keer op het toetsenbord om het focus te geven.";
}

}  // namespace lumacet
