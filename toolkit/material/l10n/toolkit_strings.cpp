/*
 * Finds the toolkit's control texts in a fixed table keyed by language code. Widgets call
 * ToolkitStrings::of, which takes the Locale at their context and passes its language to the
 * lookup. The references returned point into the static table, so callers need not copy the texts.
 */
#include "toolkit/material/l10n/toolkit_strings.h"

#include <array>
#include <utility>

#include "toolkit/widgets/build_context.h"

namespace ui {

namespace {

// clang-format off
const std::array<std::pair<const char*, ToolkitStrings>, 16> translations{{
    {"en", {"Show menu", "View licenses", "Licenses", "Close"}},
    {"ru", {"Показать меню", "Посмотреть лицензии", "Лицензии", "Закрыть"}},
    {"id", {"Tampilkan menu", "Lihat lisensi", "Lisensi", "Tutup"}},
    {"cs", {"Zobrazit nabídku", "Zobrazit licence", "Licence", "Zavřít"}},
    {"de", {"Menü anzeigen", "Lizenzen ansehen", "Lizenzen", "Schließen"}},
    {"es", {"Mostrar menú", "Ver licencias", "Licencias", "Cerrar"}},
    {"fr", {"Afficher le menu", "Voir les licences", "Licences", "Fermer"}},
    {"it", {"Mostra menu", "Visualizza licenze", "Licenze", "Chiudi"}},
    {"nl", {"Menu tonen", "Licenties bekijken", "Licenties", "Sluiten"}},
    {"pl", {"Pokaż menu", "Wyświetl licencje", "Licencje", "Zamknij"}},
    {"pt", {"Mostrar menu", "Ver licenças", "Licenças", "Fechar"}},
    {"sv", {"Visa meny", "Visa licenser", "Licenser", "Stäng"}},
    {"tr", {"Menüyü göster", "Lisansları göster", "Lisanslar", "Kapat"}},
    {"zh", {"显示菜单", "查看许可", "许可", "关闭"}},
    {"ja", {"メニューを表示", "ライセンスを表示", "ライセンス", "閉じる"}},
    {"ko", {"메뉴 표시", "라이선스 보기", "라이선스", "닫기"}},
}};
// clang-format on

}  // namespace

// A linear search for an exact, case-sensitive match: "de" is found, while "DE" or "de-AT" falls
// through to the first row.
const ToolkitStrings& toolkitStringsFor(const std::string& language) {
  for (const auto& [code, strings] : translations) {
    if (language == code) return strings;
  }
  // English has to stay the first row of the table, since this fallback goes by position and not
  // by code.
  return translations.front().second;
}

const ToolkitStrings& ToolkitStrings::of(BuildContext& context) {
  return toolkitStringsFor(context.dependOn<Locale>().language);
}

}  // namespace ui
