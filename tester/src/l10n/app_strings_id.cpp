/*
 * Returns the Indonesian texts of the keyboard test as new strings; counts are passed in by the
 * caller on each call, so a line shows the numbers of that moment and has to be asked for again
 * when they change.
 */
#include "tester/src/l10n/app_strings_id.h"

namespace lumacet {

const AppStringsId appStringsId{};

std::string AppStringsId::statusHeader() const { return "Status"; }

std::string AppStringsId::testedLine(std::size_t tested, std::size_t total) const {
  // For 5 and 104 this gives "Diuji: 5 dari 104"; the spaces around "dari" belong to the literal,
  // since to_string adds none.
  return "Diuji: " + std::to_string(tested) + " dari " + std::to_string(total);
}

std::string AppStringsId::heldLine(std::size_t held) const {
  return "Sedang ditekan: " + std::to_string(held);
}

std::string AppStringsId::maxLine(std::size_t most) const {
  return "Maksimum sekaligus: " + std::to_string(most);
}

std::string AppStringsId::lastKeyHeader() const { return "Tombol terakhir"; }

// An invitation to press any key, not a word for "none".
std::string AppStringsId::lastKeyNone() const { return "Tekan tombol mana saja"; }

std::string AppStringsId::resetButton() const { return "Mulai ulang tes"; }

std::string AppStringsId::infoText() const {
  return "Tekan setiap tombol satu per satu — setiap tombol yang berfungsi menyala hijau. Tahan "
         "beberapa tombol sekaligus untuk menguji rollover: keyboard yang layak mengenali 6 tombol "
         "atau lebih sekaligus. Tombol Win membuka menu Start — itu normal.";
}

std::string AppStringsId::layoutNote() const {
  return "Tata letak standar 104 tombol: tombol yang tidak ada di keyboard Anda tetap belum diuji.";
}

std::string AppStringsId::focusHint() const {
  return "Tombol berhenti terdeteksi? Klik papan tombolnya sekali agar mendapat fokus.";
}

}  // namespace lumacet
