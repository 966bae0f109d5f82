/*
 * Supplies the Polish texts of the keyboard test. Counts stand after a colon, which keeps the
 * sentence free of the noun endings that Polish would otherwise change with the number.
 */
#include "tester/src/l10n/app_strings_pl.h"

namespace lumacet {

const AppStringsPl appStringsPl{};

std::string AppStringsPl::statusHeader() const { return "Stan"; }

std::string AppStringsPl::testedLine(std::size_t tested, std::size_t total) const {
  // The impersonal "Sprawdzono" fits any count: 1 and 104 give "Sprawdzono: 1 z 104", with no
  // separate form for one.
  return "Sprawdzono: " + std::to_string(tested) + " z " + std::to_string(total);
}

std::string AppStringsPl::heldLine(std::size_t held) const {
  return "Wciśnięte teraz: " + std::to_string(held);
}

std::string AppStringsPl::maxLine(std::size_t most) const {
  return "Maksymalnie naraz: " + std::to_string(most);
}

std::string AppStringsPl::lastKeyHeader() const { return "Ostatni klawisz"; }

std::string AppStringsPl::lastKeyNone() const { return "Naciśnij dowolny klawisz"; }

std::string AppStringsPl::resetButton() const { return "Zresetuj test"; }

std::string AppStringsPl::infoText() const {
  return "Naciskaj klawisze po kolei — każdy działający świeci na zielono. Przytrzymaj kilka "
         "klawiszy naraz, aby sprawdzić rollover: porządna klawiatura widzi 6 i więcej "
         "jednocześnie. Klawisz Win otwiera menu Start — to normalne.";
}

std::string AppStringsPl::layoutNote() const {
  // The 104 is part of the wording and does not follow the total given to testedLine.
  return "Standardowy układ 104 klawiszy: klawisze, których nie ma Twoja klawiatura, po prostu "
         "pozostają niesprawdzone.";
}

std::string AppStringsPl::focusHint() const {
  return "Klawisze przestały reagować? Kliknij raz w klawiaturę, aby nadać jej fokus.";
}

}  // namespace lumacet
