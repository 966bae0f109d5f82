/*
 * Produces the Turkish texts of the keyboard test, joining labels and numbers without suffixes,
 * which in Turkish would have to vary with how the number is pronounced.
 */
#include "tester/src/l10n/app_strings_tr.h"

namespace lumacet {

const AppStringsTr appStringsTr{};

std::string AppStringsTr::statusHeader() const { return "Durum"; }

std::string AppStringsTr::testedLine(std::size_t tested, std::size_t total) const {
  // The slash takes the place of a word for "of", which would need such a suffix: 5 and 104 give
  // "Test edilen: 5 / 104".
  return "Test edilen: " + std::to_string(tested) + " / " + std::to_string(total);
}

std::string AppStringsTr::heldLine(std::size_t held) const {
  return "Şu anda basılı: " + std::to_string(held);
}

std::string AppStringsTr::maxLine(std::size_t most) const {
  return "Aynı anda en fazla: " + std::to_string(most);
}

std::string AppStringsTr::lastKeyHeader() const { return "Son tuş"; }

std::string AppStringsTr::lastKeyNone() const { return "Herhangi bir tuşa basın"; }

std::string AppStringsTr::resetButton() const { return "Testi sıfırla"; }

std::string AppStringsTr::infoText() const {
  // The apostrophe in "Rollover'ı" parts the foreign word from its case ending and needs no escape
  // in a double-quoted literal.
  return "Tuşlara tek tek basın — çalışan her tuş yeşile döner. Rollover'ı kontrol etmek için "
         "birkaç tuşa aynı anda basılı tutun: iyi bir klavye 6 veya daha fazlasını aynı anda "
         "algılar. Win tuşu Başlat menüsünü açar — bu normaldir.";
}

std::string AppStringsTr::layoutNote() const {
  return "Standart 104 tuşlu düzen: klavyenizde olmayan tuşlar test edilmeden kalır.";
}

std::string AppStringsTr::focusHint() const {
  return "Tuşlar yanıt vermiyor mu? Odaklanması için klavyeye bir kez tıklayın.";
}

}  // namespace lumacet
