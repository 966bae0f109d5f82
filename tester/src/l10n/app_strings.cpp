/*
 * Supplies texts of the tester's screen in 16 languages and fills in the numbers and names that
 * some of them carry. A lookup by locale, reached through appStringsProvider, hands out a pointer
 * to one row of a compile-time table. Sentences with values in them are stored as the fixed text
 * around each value, so a language decides its own wording, quotes and spacing, while the code
 * glues the pieces in a set order. Rows are never changed, and a pointer to one stays good for the
 * life of the program. A language without a row reads English.
 */
#include "tester/src/l10n/app_strings.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace lumacet {

using morvek::MorvekLocale;

namespace {

constexpr std::array<std::pair<MorvekLocale, AppStrings>, 16> stringsByLocale{{
    {MorvekLocale::en,
     {.statusHeader = "Status",
      .testedBefore = "Tested: ",
      .testedBetween = " of ",
      .heldBefore = "Held right now: ",
      .maxBefore = "Max held at once: ",
      .lastKeyHeader = "Last key",
      .lastKeyNone = "Press any key",
      .resetButton = "Reset test",
      .infoText = "Press every key one by one — each working key turns green. Hold several keys "
                  "together to check rollover: a decent keyboard registers 6 or more at once. The "
                  "Win key opens the Start menu — that is normal.",
      .layoutNote =
          "Standard 104-key layout: keys your keyboard does not have simply stay untested.",
      .focusHint = "Keys stopped registering? Click the board once to give it focus.",
      .layoutHeader = "Layout",
      .layoutMenuTooltip = "Keyboard layout",
      .sizeMenuTooltip = "Board size",
      .layoutAnsi = "ANSI (US)",
      .layoutIso = "ISO (Europe)",
      .layoutJis = "JIS (Japan)",
      .layoutKorean = "Korean",
      .layoutAbnt2 = "ABNT2 (Brazil)",
      .sizeFull = "Full size",
      .sizeTenkeyless = "Tenkeyless",
      .sizeSeventyFive = "75%",
      .sizeSixty = "60%",
      .keyCountBefore = "",
      .keyCountAfter = " keys",
      .layoutNoteBefore = "",
      .layoutNoteAfterLayout = " layout, ",
      .layoutNoteAfterSize = ", ",
      .layoutNoteAfterKeys = " keys: keys your keyboard does not have simply stay untested.",
      .layoutNoteLowersSize = true,
      .layoutHintBefore = "The key you pressed (",
      .layoutHintBetween = ") is not on this board, but the ",
      .layoutHintAfter = " layout has it.",
      .switchLayoutBefore = "Switch to ",
      .switchLayoutAfter = "",
      .dismissHint = "Dismiss"}},
    {MorvekLocale::ru,
     {.statusHeader = "Состояние",
      .testedBefore = "Проверено: ",
      .testedBetween = " из ",
      .heldBefore = "Удерживается сейчас: ",
      .maxBefore = "Максимум одновременно: ",
      .lastKeyHeader = "Последняя клавиша",
      .lastKeyNone = "Нажмите любую клавишу",
      .resetButton = "Сбросить тест",
      .infoText = "Нажимайте клавиши по одной — каждая рабочая загорается зелёным. Удерживайте "
                  "несколько клавиш сразу, чтобы проверить rollover: хорошая клавиатура видит 6 и "
                  "больше одновременно. Клавиша Win открывает меню «Пуск» — это нормально.",
      .layoutNote = "Стандартная раскладка на 104 клавиши: клавиши, которых нет на вашей "
                    "клавиатуре, просто остаются непроверенными.",
      .focusHint = "Клавиши перестали срабатывать? Кликните по клавиатуре один раз.",
      .layoutHeader = "Раскладка",
      .layoutMenuTooltip = "Раскладка клавиатуры",
      .sizeMenuTooltip = "Размер клавиатуры",
      .layoutAnsi = "ANSI (США)",
      .layoutIso = "ISO (Европа)",
      .layoutJis = "JIS (Япония)",
      .layoutKorean = "Корейская",
      .layoutAbnt2 = "ABNT2 (Бразилия)",
      .sizeFull = "Полный размер",
      .sizeTenkeyless = "Без цифрового блока",
      .sizeSeventyFive = "75\u00a0%",
      .sizeSixty = "60\u00a0%",
      .keyCountBefore = "клавиш: ",
      .keyCountAfter = "",
      .layoutNoteBefore = "Раскладка «",
      .layoutNoteAfterLayout = "», формат «",
      .layoutNoteAfterSize = "», клавиш: ",
      .layoutNoteAfterKeys =
          " — клавиши, которых нет на вашей клавиатуре, просто остаются непроверенными.",
      .layoutNoteLowersSize = false,
      .layoutHintBefore = "Нажатой клавиши (",
      .layoutHintBetween = ") нет на этой клавиатуре, но она есть в раскладке «",
      .layoutHintAfter = "».",
      .switchLayoutBefore = "Выбрать раскладку «",
      .switchLayoutAfter = "»",
      .dismissHint = "Закрыть"}},
    {MorvekLocale::id,
     {.statusHeader = "Status",
      .testedBefore = "Diuji: ",
      .testedBetween = " dari ",
      .heldBefore = "Sedang ditekan: ",
      .maxBefore = "Maksimum sekaligus: ",
      .lastKeyHeader = "Tombol terakhir",
      .lastKeyNone = "Tekan tombol mana saja",
      .resetButton = "Mulai ulang tes",
      .infoText =
          "Tekan setiap tombol satu per satu — setiap tombol yang berfungsi menyala hijau. Tahan "
          "beberapa tombol sekaligus untuk menguji rollover: keyboard yang layak mengenali 6 "
          "tombol atau lebih sekaligus. Tombol Win membuka menu Start — itu normal.",
      .layoutNote = "Tata letak standar 104 tombol: tombol yang tidak ada di keyboard Anda tetap "
                    "belum diuji.",
      .focusHint = "Tombol berhenti terdeteksi? Klik papan tombolnya sekali agar mendapat fokus.",
      .layoutHeader = "Tata letak",
      .layoutMenuTooltip = "Tata letak keyboard",
      .sizeMenuTooltip = "Ukuran keyboard",
      .layoutAnsi = "ANSI (AS)",
      .layoutIso = "ISO (Eropa)",
      .layoutJis = "JIS (Jepang)",
      .layoutKorean = "Korea",
      .layoutAbnt2 = "ABNT2 (Brasil)",
      .sizeFull = "Ukuran penuh",
      .sizeTenkeyless = "Tanpa numpad",
      .sizeSeventyFive = "75%",
      .sizeSixty = "60%",
      .keyCountBefore = "",
      .keyCountAfter = " tombol",
      .layoutNoteBefore = "Tata letak ",
      .layoutNoteAfterLayout = ", ",
      .layoutNoteAfterSize = ", ",
      .layoutNoteAfterKeys = " tombol: tombol yang tidak ada di keyboard Anda tetap belum diuji.",
      .layoutNoteLowersSize = true,
      .layoutHintBefore = "Tombol yang Anda tekan (",
      .layoutHintBetween = ") tidak ada di papan tombol ini, tetapi tata letak ",
      .layoutHintAfter = " memilikinya.",
      .switchLayoutBefore = "Beralih ke ",
      .switchLayoutAfter = "",
      .dismissHint = "Tutup"}},
    {MorvekLocale::cs,
     {.statusHeader = "Stav",
      .testedBefore = "Otestováno: ",
      .testedBetween = " z ",
      .heldBefore = "Právě stisknuto: ",
      .maxBefore = "Maximum najednou: ",
      .lastKeyHeader = "Poslední klávesa",
      .lastKeyNone = "Stiskněte libovolnou klávesu",
      .resetButton = "Restartovat test",
      .infoText = "Stiskněte postupně každou klávesu — každá funkční se rozsvítí zeleně. Podržte "
                  "několik kláves najednou a prověřte rollover: slušná klávesnice zaregistruje 6 "
                  "a více najednou. Klávesa Win otevírá nabídku Start — to je normální.",
      .layoutNote = "Standardní rozložení se 104 klávesami: klávesy, které vaše klávesnice nemá, "
                    "zůstanou prostě neotestované.",
      .focusHint = "Klávesy přestaly reagovat? Klikněte jednou na klávesnici, aby získala fokus.",
      .layoutHeader = "Rozložení",
      .layoutMenuTooltip = "Rozložení klávesnice",
      .sizeMenuTooltip = "Velikost klávesnice",
      .layoutAnsi = "ANSI (USA)",
      .layoutIso = "ISO (Evropa)",
      .layoutJis = "JIS (Japonsko)",
      .layoutKorean = "Korejské",
      .layoutAbnt2 = "ABNT2 (Brazílie)",
      .sizeFull = "Plná velikost",
      .sizeTenkeyless = "Bez numerického bloku",
      .sizeSeventyFive = "75\u00a0%",
      .sizeSixty = "60\u00a0%",
      .keyCountBefore = "kláves: ",
      .keyCountAfter = "",
      .layoutNoteBefore = "Rozložení „",
      .layoutNoteAfterLayout = "“, ",
      .layoutNoteAfterSize = ", kláves: ",
      .layoutNoteAfterKeys =
          " – klávesy, které vaše klávesnice nemá, zůstanou prostě neotestované.",
      .layoutNoteLowersSize = true,
      .layoutHintBefore = "Stisknutá klávesa (",
      .layoutHintBetween = ") na této klávesnici není, ale rozložení „",
      .layoutHintAfter = "“ ji má.",
      .switchLayoutBefore = "Přepnout na „",
      .switchLayoutAfter = "“",
      .dismissHint = "Zavřít"}},
    {MorvekLocale::de,
     {.statusHeader = "Status",
      .testedBefore = "Getestet: ",
      .testedBetween = " von ",
      .heldBefore = "Gerade gehalten: ",
      .maxBefore = "Maximal gleichzeitig: ",
      .lastKeyHeader = "Letzte Taste",
      .lastKeyNone = "Beliebige Taste drücken",
      .resetButton = "Test zurücksetzen",
      .infoText =
          "Drücken Sie jede Taste einzeln — jede funktionierende Taste leuchtet grün. Halten Sie "
          "mehrere Tasten gleichzeitig, um den Rollover zu prüfen: eine ordentliche Tastatur "
          "erkennt 6 oder mehr gleichzeitig. Die Win-Taste öffnet das Startmenü — das ist normal.",
      .layoutNote = "Standard-Layout mit 104 Tasten: Tasten, die Ihre Tastatur nicht hat, bleiben "
                    "einfach ungetestet.",
      .focusHint = "Tasten reagieren nicht mehr? Klicken Sie die Tastatur einmal an, um ihr den "
                   "Fokus zu geben.",
      .layoutHeader = "Layout",
      .layoutMenuTooltip = "Tastaturlayout",
      .sizeMenuTooltip = "Tastaturgröße",
      .layoutAnsi = "ANSI (US)",
      .layoutIso = "ISO (Europa)",
      .layoutJis = "JIS (Japan)",
      .layoutKorean = "Koreanisch",
      .layoutAbnt2 = "ABNT2 (Brasilien)",
      .sizeFull = "Volle Größe",
      .sizeTenkeyless = "Ohne Nummernblock",
      .sizeSeventyFive = "75\u00a0%",
      .sizeSixty = "60\u00a0%",
      .keyCountBefore = "",
      .keyCountAfter = " Tasten",
      .layoutNoteBefore = "Layout „",
      .layoutNoteAfterLayout = "“, ",
      .layoutNoteAfterSize = ", ",
      .layoutNoteAfterKeys =
          " Tasten: Tasten, die Ihre Tastatur nicht hat, bleiben einfach ungetestet.",
      .layoutNoteLowersSize = true,
      .layoutHintBefore = "Die gedrückte Taste (",
      .layoutHintBetween = ") gibt es auf dieser Tastatur nicht, aber das Layout „",
      .layoutHintAfter = "“ hat sie.",
      .switchLayoutBefore = "Zu ",
      .switchLayoutAfter = " wechseln",
      .dismissHint = "Schließen"}},
    {MorvekLocale::es,
     {.statusHeader = "Estado",
      .testedBefore = "Probadas: ",
      .testedBetween = " de ",
      .heldBefore = "Mantenidas ahora: ",
      .maxBefore = "Máximo a la vez: ",
      .lastKeyHeader = "Última tecla",
      .lastKeyNone = "Pulsa cualquier tecla",
      .resetButton = "Reiniciar prueba",
      .infoText = "Pulsa cada tecla una por una: cada tecla que funcione se ilumina en verde. "
                  "Mantén varias teclas a la vez para comprobar el rollover: un teclado decente "
                  "registra 6 o más a la vez. La tecla Win abre el menú Inicio — eso es normal.",
      .layoutNote = "Distribución estándar de 104 teclas: las teclas que tu teclado no tiene "
                    "simplemente quedan sin probar.",
      .focusHint =
          "¿Las teclas dejan de responder? Haz clic una vez en el teclado para darle el foco.",
      .layoutHeader = "Distribución",
      .layoutMenuTooltip = "Distribución del teclado",
      .sizeMenuTooltip = "Tamaño del teclado",
      .layoutAnsi = "ANSI (EE. UU.)",
      .layoutIso = "ISO (Europa)",
      .layoutJis = "JIS (Japón)",
      .layoutKorean = "Coreana",
      .layoutAbnt2 = "ABNT2 (Brasil)",
      .sizeFull = "Tamaño completo",
      .sizeTenkeyless = "Sin teclado numérico",
      .sizeSeventyFive = "75\u00a0%",
      .sizeSixty = "60\u00a0%",
      .keyCountBefore = "",
      .keyCountAfter = " teclas",
      .layoutNoteBefore = "Distribución «",
      .layoutNoteAfterLayout = "», ",
      .layoutNoteAfterSize = ", ",
      .layoutNoteAfterKeys =
          " teclas: las teclas que tu teclado no tiene simplemente quedan sin probar.",
      .layoutNoteLowersSize = true,
      .layoutHintBefore = "La tecla que pulsaste (",
      .layoutHintBetween = ") no está en este teclado, pero la distribución «",
      .layoutHintAfter = "» sí la tiene.",
      .switchLayoutBefore = "Cambiar a «",
      .switchLayoutAfter = "»",
      .dismissHint = "Cerrar"}},
    {MorvekLocale::fr,
     {.statusHeader = "État",
      .testedBefore = "Testées : ",
      .testedBetween = " sur ",
      .heldBefore = "Maintenues : ",
      .maxBefore = "Maximum simultané : ",
      .lastKeyHeader = "Dernière touche",
      .lastKeyNone = "Appuyez sur n’importe quelle touche",
      .resetButton = "Réinitialiser le test",
      .infoText = "Appuyez sur chaque touche une par une : chaque touche qui fonctionne s’allume "
                  "en vert. Maintenez plusieurs touches à la fois pour vérifier le rollover : un "
                  "bon clavier en reconnaît 6 ou plus simultanément. La touche Win ouvre le menu "
                  "Démarrer — c’est normal.",
      .layoutNote = "Disposition standard de 104 touches : les touches absentes de votre clavier "
                    "restent simplement non testées.",
      .focusHint = "Les touches ne répondent plus ? Cliquez une fois sur le clavier pour lui "
                   "rendre le focus.",
      .layoutHeader = "Disposition",
      .layoutMenuTooltip = "Disposition du clavier",
      .sizeMenuTooltip = "Format du clavier",
      .layoutAnsi = "ANSI (États-Unis)",
      .layoutIso = "ISO (Europe)",
      .layoutJis = "JIS (Japon)",
      .layoutKorean = "Coréenne",
      .layoutAbnt2 = "ABNT2 (Brésil)",
      .sizeFull = "Format complet",
      .sizeTenkeyless = "Sans pavé numérique",
      .sizeSeventyFive = "75\u00a0%",
      .sizeSixty = "60\u00a0%",
      .keyCountBefore = "",
      .keyCountAfter = " touches",
      .layoutNoteBefore = "Disposition «\u00a0",
      .layoutNoteAfterLayout = "\u00a0», ",
      .layoutNoteAfterSize = ", ",
      .layoutNoteAfterKeys =
          " touches : les touches absentes de votre clavier restent simplement non testées.",
      .layoutNoteLowersSize = true,
      .layoutHintBefore = "La touche pressée (",
      .layoutHintBetween = ") n’existe pas sur ce clavier, mais la disposition «\u00a0",
      .layoutHintAfter = "\u00a0» la possède.",
      .switchLayoutBefore = "Passer à «\u00a0",
      .switchLayoutAfter = "\u00a0»",
      .dismissHint = "Fermer"}},
    {MorvekLocale::it,
     {.statusHeader = "Stato",
      .testedBefore = "Testati: ",
      .testedBetween = " di ",
      .heldBefore = "Premuti ora: ",
      .maxBefore = "Massimo simultaneo: ",
      .lastKeyHeader = "Ultimo tasto",
      .lastKeyNone = "Premi un tasto qualsiasi",
      .resetButton = "Reimposta test",
      .infoText =
          "Premi i tasti uno alla volta — ogni tasto funzionante si accende in verde. Tieni "
          "premuti più tasti insieme per verificare il rollover: una tastiera decente ne registra "
          "6 o più contemporaneamente. Il tasto Win apre il menu Start — è normale.",
      .layoutNote = "Layout standard da 104 tasti: i tasti che la tua tastiera non ha restano "
                    "semplicemente non testati.",
      .focusHint =
          "I tasti non rispondono più? Fai clic una volta sulla tastiera per darle il focus.",
      .layoutHeader = "Layout",
      .layoutMenuTooltip = "Layout della tastiera",
      .sizeMenuTooltip = "Dimensioni della tastiera",
      .layoutAnsi = "ANSI (USA)",
      .layoutIso = "ISO (Europa)",
      .layoutJis = "JIS (Giappone)",
      .layoutKorean = "Coreano",
      .layoutAbnt2 = "ABNT2 (Brasile)",
      .sizeFull = "Formato completo",
      .sizeTenkeyless = "Senza tastierino numerico",
      .sizeSeventyFive = "75%",
      .sizeSixty = "60%",
      .keyCountBefore = "",
      .keyCountAfter = " tasti",
      .layoutNoteBefore = "Layout «",
      .layoutNoteAfterLayout = "», ",
      .layoutNoteAfterSize = ", ",
      .layoutNoteAfterKeys =
          " tasti: i tasti che la tua tastiera non ha restano semplicemente non testati.",
      .layoutNoteLowersSize = true,
      .layoutHintBefore = "Il tasto che hai premuto (",
      .layoutHintBetween = ") non è su questa tastiera, ma il layout «",
      .layoutHintAfter = "» lo include.",
      .switchLayoutBefore = "Passa a «",
      .switchLayoutAfter = "»",
      .dismissHint = "Chiudi"}},
    {MorvekLocale::nl,
     {.statusHeader = "Status",
      .testedBefore = "Getest: ",
      .testedBetween = " van ",
      .heldBefore = "Nu ingedrukt: ",
      .maxBefore = "Maximaal tegelijk: ",
      .lastKeyHeader = "Laatste toets",
      .lastKeyNone = "Druk op een willekeurige toets",
      .resetButton = "Test opnieuw starten",
      .infoText =
          "Druk elke toets één voor één in — elke werkende toets licht groen op. Houd meerdere "
          "toetsen tegelijk ingedrukt om rollover te testen: een goed toetsenbord registreert 6 "
          "of meer tegelijk. De Win-toets opent het startmenu — dat is normaal.",
      .layoutNote = "Standaardindeling met 104 toetsen: toetsen die jouw toetsenbord niet heeft, "
                    "blijven gewoon ongetest.",
      .focusHint = "Reageren de toetsen niet meer? Klik één keer op het toetsenbord om het focus "
                   "te geven.",
      .layoutHeader = "Indeling",
      .layoutMenuTooltip = "Toetsenbordindeling",
      .sizeMenuTooltip = "Toetsenbordformaat",
      .layoutAnsi = "ANSI (VS)",
      .layoutIso = "ISO (Europa)",
      .layoutJis = "JIS (Japan)",
      .layoutKorean = "Koreaans",
      .layoutAbnt2 = "ABNT2 (Brazilië)",
      .sizeFull = "Volledig formaat",
      .sizeTenkeyless = "Zonder numeriek blok",
      .sizeSeventyFive = "75%",
      .sizeSixty = "60%",
      .keyCountBefore = "",
      .keyCountAfter = " toetsen",
      .layoutNoteBefore = "Indeling ‘",
      .layoutNoteAfterLayout = "’, ",
      .layoutNoteAfterSize = ", ",
      .layoutNoteAfterKeys =
          " toetsen: toetsen die jouw toetsenbord niet heeft, blijven gewoon ongetest.",
      .layoutNoteLowersSize = true,
      .layoutHintBefore = "De toets die je indrukte (",
      .layoutHintBetween = ") zit niet op dit toetsenbord, maar de indeling ‘",
      .layoutHintAfter = "’ heeft hem wel.",
      .switchLayoutBefore = "Naar ‘",
      .switchLayoutAfter = "’",
      .dismissHint = "Sluiten"}},
    {MorvekLocale::pl,
     {.statusHeader = "Stan",
      .testedBefore = "Sprawdzono: ",
      .testedBetween = " z ",
      .heldBefore = "Wciśnięte teraz: ",
      .maxBefore = "Maksymalnie naraz: ",
      .lastKeyHeader = "Ostatni klawisz",
      .lastKeyNone = "Naciśnij dowolny klawisz",
      .resetButton = "Zresetuj test",
      .infoText = "Naciskaj klawisze po kolei — każdy działający świeci na zielono. Przytrzymaj "
                  "kilka klawiszy naraz, aby sprawdzić rollover: porządna klawiatura widzi 6 i "
                  "więcej jednocześnie. Klawisz Win otwiera menu Start — to normalne.",
      .layoutNote = "Standardowy układ 104 klawiszy: klawisze, których nie ma Twoja klawiatura, "
                    "po prostu pozostają niesprawdzone.",
      .focusHint = "Klawisze przestały reagować? Kliknij raz w klawiaturę, aby nadać jej fokus.",
      .layoutHeader = "Układ",
      .layoutMenuTooltip = "Układ klawiatury",
      .sizeMenuTooltip = "Rozmiar klawiatury",
      .layoutAnsi = "ANSI (USA)",
      .layoutIso = "ISO (Europa)",
      .layoutJis = "JIS (Japonia)",
      .layoutKorean = "Koreański",
      .layoutAbnt2 = "ABNT2 (Brazylia)",
      .sizeFull = "Pełny rozmiar",
      .sizeTenkeyless = "Bez bloku numerycznego",
      .sizeSeventyFive = "75%",
      .sizeSixty = "60%",
      .keyCountBefore = "klawiszy: ",
      .keyCountAfter = "",
      .layoutNoteBefore = "Układ „",
      .layoutNoteAfterLayout = "”, ",
      .layoutNoteAfterSize = ", klawiszy: ",
      .layoutNoteAfterKeys =
          " – klawisze, których nie ma Twoja klawiatura, po prostu pozostają niesprawdzone.",
      .layoutNoteLowersSize = true,
      .layoutHintBefore = "Naciśniętego klawisza (",
      .layoutHintBetween = ") nie ma na tej klawiaturze, ale ma go układ „",
      .layoutHintAfter = "”.",
      .switchLayoutBefore = "Przełącz na „",
      .switchLayoutAfter = "”",
      .dismissHint = "Zamknij"}},
    {MorvekLocale::pt,
     {.statusHeader = "Status",
      .testedBefore = "Testadas: ",
      .testedBetween = " de ",
      .heldBefore = "Pressionadas agora: ",
      .maxBefore = "Máximo de uma vez: ",
      .lastKeyHeader = "Última tecla",
      .lastKeyNone = "Pressione qualquer tecla",
      .resetButton = "Reiniciar teste",
      .infoText = "Pressione cada tecla uma por uma — cada tecla que funciona acende em verde. "
                  "Mantenha várias teclas pressionadas ao mesmo tempo para verificar o rollover: "
                  "um teclado decente registra 6 ou mais de uma vez. A tecla Win abre o menu "
                  "Iniciar — isso é normal.",
      .layoutNote = "Layout padrão de 104 teclas: as teclas que o seu teclado não tem "
                    "simplesmente ficam sem testar.",
      .focusHint = "As teclas pararam de responder? Clique uma vez no teclado para dar foco a ele.",
      .layoutHeader = "Layout",
      .layoutMenuTooltip = "Layout do teclado",
      .sizeMenuTooltip = "Tamanho do teclado",
      .layoutAnsi = "ANSI (EUA)",
      .layoutIso = "ISO (Europa)",
      .layoutJis = "JIS (Japão)",
      .layoutKorean = "Coreano",
      .layoutAbnt2 = "ABNT2 (Brasil)",
      .sizeFull = "Tamanho completo",
      .sizeTenkeyless = "Sem teclado numérico",
      .sizeSeventyFive = "75%",
      .sizeSixty = "60%",
      .keyCountBefore = "",
      .keyCountAfter = " teclas",
      .layoutNoteBefore = "Layout “",
      .layoutNoteAfterLayout = "”, ",
      .layoutNoteAfterSize = ", ",
      .layoutNoteAfterKeys =
          " teclas: as teclas que o seu teclado não tem simplesmente ficam sem testar.",
      .layoutNoteLowersSize = true,
      .layoutHintBefore = "A tecla que você pressionou (",
      .layoutHintBetween = ") não está neste teclado, mas o layout “",
      .layoutHintAfter = "” tem essa tecla.",
      .switchLayoutBefore = "Mudar para “",
      .switchLayoutAfter = "”",
      .dismissHint = "Fechar"}},
    {MorvekLocale::sv,
     {.statusHeader = "Status",
      .testedBefore = "Testade: ",
      .testedBetween = " av ",
      .heldBefore = "Hålls just nu: ",
      .maxBefore = "Max samtidigt: ",
      .lastKeyHeader = "Senaste tangent",
      .lastKeyNone = "Tryck på valfri tangent",
      .resetButton = "Börja om testet",
      .infoText =
          "Tryck på varje tangent en i taget — varje fungerande tangent lyser grönt. Håll flera "
          "tangenter samtidigt för att kontrollera rollover: ett bra tangentbord registrerar 6 "
          "eller fler samtidigt. Win-tangenten öppnar Startmenyn — det är normalt.",
      .layoutNote = "Standardlayout med 104 tangenter: tangenter som ditt tangentbord inte har "
                    "förblir helt enkelt otestade.",
      .focusHint =
          "Slutade tangenterna svara? Klicka en gång på tangentbordet för att ge det fokus.",
      .layoutHeader = "Layout",
      .layoutMenuTooltip = "Tangentbordslayout",
      .sizeMenuTooltip = "Tangentbordsstorlek",
      .layoutAnsi = "ANSI (USA)",
      .layoutIso = "ISO (Europa)",
      .layoutJis = "JIS (Japan)",
      .layoutKorean = "Koreansk",
      .layoutAbnt2 = "ABNT2 (Brasilien)",
      .sizeFull = "Fullstorlek",
      .sizeTenkeyless = "Utan numerisk del",
      .sizeSeventyFive = "75\u00a0%",
      .sizeSixty = "60\u00a0%",
      .keyCountBefore = "",
      .keyCountAfter = " tangenter",
      .layoutNoteBefore = "Layout ”",
      .layoutNoteAfterLayout = "”, ",
      .layoutNoteAfterSize = ", ",
      .layoutNoteAfterKeys =
          " tangenter: tangenter som ditt tangentbord inte har förblir helt enkelt otestade.",
      .layoutNoteLowersSize = true,
      .layoutHintBefore = "Tangenten du tryckte på (",
      .layoutHintBetween = ") finns inte på det här tangentbordet, men layouten ”",
      .layoutHintAfter = "” har den.",
      .switchLayoutBefore = "Byt till ”",
      .switchLayoutAfter = "”",
      .dismissHint = "Stäng"}},
    {MorvekLocale::tr,
     {.statusHeader = "Durum",
      .testedBefore = "Test edilen: ",
      .testedBetween = " / ",
      .heldBefore = "Şu anda basılı: ",
      .maxBefore = "Aynı anda en fazla: ",
      .lastKeyHeader = "Son tuş",
      .lastKeyNone = "Herhangi bir tuşa basın",
      .resetButton = "Testi sıfırla",
      .infoText = "Tuşlara tek tek basın — çalışan her tuş yeşile döner. Rollover'ı kontrol etmek "
                  "için birkaç tuşa aynı anda basılı tutun: iyi bir klavye 6 veya daha fazlasını "
                  "aynı anda algılar. Win tuşu Başlat menüsünü açar — bu normaldir.",
      .layoutNote = "Standart 104 tuşlu düzen: klavyenizde olmayan tuşlar test edilmeden kalır.",
      .focusHint = "Tuşlar yanıt vermiyor mu? Odaklanması için klavyeye bir kez tıklayın.",
      .layoutHeader = "Düzen",
      .layoutMenuTooltip = "Klavye düzeni",
      .sizeMenuTooltip = "Klavye boyutu",
      .layoutAnsi = "ANSI (ABD)",
      .layoutIso = "ISO (Avrupa)",
      .layoutJis = "JIS (Japonya)",
      .layoutKorean = "Korece",
      .layoutAbnt2 = "ABNT2 (Brezilya)",
      .sizeFull = "Tam boyut",
      .sizeTenkeyless = "Sayısal tuş takımı yok",
      .sizeSeventyFive = "%75",
      .sizeSixty = "%60",
      .keyCountBefore = "",
      .keyCountAfter = " tuş",
      .layoutNoteBefore = "",
      .layoutNoteAfterLayout = " düzeni, ",
      .layoutNoteAfterSize = ", ",
      .layoutNoteAfterKeys = " tuş: klavyenizde olmayan tuşlar test edilmeden kalır.",
      .layoutNoteLowersSize = true,
      .layoutHintBefore = "Bastığınız tuş (",
      .layoutHintBetween = ") bu klavyede yok, ancak ",
      .layoutHintAfter = " düzeninde var.",
      .switchLayoutBefore = "",
      .switchLayoutAfter = " düzenine geç",
      .dismissHint = "Kapat"}},
    {MorvekLocale::zh,
     {.statusHeader = "状态",
      .testedBefore = "已测试：",
      .testedBetween = " / ",
      .heldBefore = "当前按住：",
      .maxBefore = "同时按住最多：",
      .lastKeyHeader = "最后按下的键",
      .lastKeyNone = "请按任意键",
      .resetButton = "重置测试",
      .infoText = "逐个按下每个按键——正常工作的按键会变成绿色。同时按住多个按键，看看键盘能同时识"
                  "别几个：好的键盘能同时识别 6 个或更多。Win 键会打开开始菜单——这是正常现象。",
      .layoutNote = "标准 104 键布局：键盘上没有的按键会保持未测试状态。",
      .focusHint = "按键没有反应了？在键盘上点一下即可让它获得焦点。",
      .layoutHeader = "布局",
      .layoutMenuTooltip = "键盘布局",
      .sizeMenuTooltip = "键盘尺寸",
      .layoutAnsi = "ANSI（美国）",
      .layoutIso = "ISO（欧洲）",
      .layoutJis = "JIS（日本）",
      .layoutKorean = "韩语",
      .layoutAbnt2 = "ABNT2（巴西）",
      .sizeFull = "全尺寸",
      .sizeTenkeyless = "无数字键区",
      .sizeSeventyFive = "75%",
      .sizeSixty = "60%",
      .keyCountBefore = "",
      .keyCountAfter = " 键",
      .layoutNoteBefore = "",
      .layoutNoteAfterLayout = "布局，",
      .layoutNoteAfterSize = "，",
      .layoutNoteAfterKeys = " 键：键盘上没有的按键会保持未测试状态。",
      .layoutNoteLowersSize = false,
      .layoutHintBefore = "你按下的按键（",
      .layoutHintBetween = "）不在当前键盘上，但“",
      .layoutHintAfter = "”布局中有这个键。",
      .switchLayoutBefore = "切换到“",
      .switchLayoutAfter = "”",
      .dismissHint = "关闭"}},
    {MorvekLocale::ja,
     {.statusHeader = "状態",
      .testedBefore = "テスト済み：",
      .testedBetween = " / ",
      .heldBefore = "現在押しているキー：",
      .maxBefore = "同時に押せる最大数：",
      .lastKeyHeader = "最後のキー",
      .lastKeyNone = "任意のキーを押してください",
      .resetButton = "テストをリセット",
      .infoText =
          "キーをひとつずつ押してください。正常なキーは緑色に光ります。複数のキーを同時に押し続け"
          "て、同時に認識できるキーの数を確認しましょう。良いキーボードなら 6 "
          "個以上を同時に認識します。Win キーでスタートメニューが開きますが、これは正常です。",
      .layoutNote = "標準 104 キー配列：お使いのキーボードにないキーは未テストのままになります。",
      .focusHint =
          "キーが反応しないときは、キーボードを一度クリックしてフォーカスを当ててください。",
      .layoutHeader = "配列",
      .layoutMenuTooltip = "キーボード配列",
      .sizeMenuTooltip = "キーボードのサイズ",
      .layoutAnsi = "ANSI（米国）",
      .layoutIso = "ISO（ヨーロッパ）",
      .layoutJis = "JIS（日本）",
      .layoutKorean = "韓国語",
      .layoutAbnt2 = "ABNT2（ブラジル）",
      .sizeFull = "フルサイズ",
      .sizeTenkeyless = "テンキーレス",
      .sizeSeventyFive = "75%",
      .sizeSixty = "60%",
      .keyCountBefore = "",
      .keyCountAfter = " キー",
      .layoutNoteBefore = "",
      .layoutNoteAfterLayout = "配列・",
      .layoutNoteAfterSize = "・",
      .layoutNoteAfterKeys = " キー：お使いのキーボードにないキーは未テストのままになります。",
      .layoutNoteLowersSize = false,
      .layoutHintBefore = "押したキー（",
      .layoutHintBetween = "）は表示中の配列にはありませんが、",
      .layoutHintAfter = "配列にはあります。",
      .switchLayoutBefore = "",
      .switchLayoutAfter = "に切り替え",
      .dismissHint = "閉じる"}},
    {MorvekLocale::ko,
     {.statusHeader = "상태",
      .testedBefore = "테스트함: ",
      .testedBetween = " / ",
      .heldBefore = "현재 누르고 있는 키: ",
      .maxBefore = "동시에 누른 최대 개수: ",
      .lastKeyHeader = "마지막 키",
      .lastKeyNone = "아무 키나 누르세요",
      .resetButton = "테스트 초기화",
      .infoText =
          "키를 하나씩 눌러 보세요. 제대로 작동하는 키는 초록색으로 켜집니다. 여러 키를 동시에 "
          "눌러 키보드가 몇 개까지 한꺼번에 인식하는지 확인해 보세요. 좋은 키보드는 6개 이상을 "
          "동시에 인식합니다. Win 키는 시작 메뉴를 여는데, 이는 정상입니다.",
      .layoutNote = "표준 104키 배열: 키보드에 없는 키는 테스트하지 않은 상태로 남습니다.",
      .focusHint = "키가 반응하지 않나요? 키보드를 한 번 클릭해 포커스를 주세요.",
      .layoutHeader = "배열",
      .layoutMenuTooltip = "키보드 배열",
      .sizeMenuTooltip = "키보드 크기",
      .layoutAnsi = "ANSI(미국)",
      .layoutIso = "ISO(유럽)",
      .layoutJis = "JIS(일본)",
      .layoutKorean = "한국어",
      .layoutAbnt2 = "ABNT2(브라질)",
      .sizeFull = "풀 사이즈",
      .sizeTenkeyless = "텐키리스",
      .sizeSeventyFive = "75%",
      .sizeSixty = "60%",
      .keyCountBefore = "",
      .keyCountAfter = "키",
      .layoutNoteBefore = "",
      .layoutNoteAfterLayout = " 배열, ",
      .layoutNoteAfterSize = ", ",
      .layoutNoteAfterKeys = "키: 키보드에 없는 키는 테스트하지 않은 상태로 남습니다.",
      .layoutNoteLowersSize = false,
      .layoutHintBefore = "누른 키(",
      .layoutHintBetween = ")는 현재 배열에는 없지만 ",
      .layoutHintAfter = " 배열에는 있습니다.",
      .switchLayoutBefore = "",
      .switchLayoutAfter = " 배열로 전환",
      .dismissHint = "닫기"}},
}};

// English answers for any language without an entry.
static_assert(stringsByLocale.front().first == MorvekLocale::en);

// Writes a label and then a number, the shape shared by the tested, held and maximum lines and the
// key count. The number is plain digits with no thousands separator, so 1234 reads 1234 in every
// language, and zero is written as 0 rather than left out. The overload below takes one braced
// list instead, so the number of arguments decides which of the two a call gets.
std::string joined(std::string_view before, std::size_t count) {
  // Starts from an owned copy of the label, because the number is appended to it and the table's
  // text is constant.
  std::string text(before);
  // Nothing is put between label and digits: the space in "Tested: " or the full-width colon in
  // Chinese and Japanese comes with the label.
  text += std::to_string(count);
  return text;
}

// Glues any number of pieces in the order given and adds no separator of its own. It takes views,
// so table text, a caller's name and a local string can stand in one list without a copy of each.
// The sources need to live only until the call returns, since the result owns its characters. A
// number has to be turned into text first. A list of empty pieces gives an empty string.
std::string joined(std::initializer_list<std::string_view> pieces) {
  std::string text;
  // Empty pieces append nothing and need no check: the Turkish switch button has an empty first
  // piece, so its text starts with the layout's name.
  for (std::string_view piece : pieces) text += piece;
  return text;
}

// Turns a name that can stand alone into one that fits inside a sentence: "Full size" becomes
// "full size" and "Volle Größe" becomes "volle Größe". Only the first character is touched, so
// capitals further on stay. A name such as "75%" starts with a digit and comes back as it was. So
// does one that starts with a letter outside ASCII, which matters for a new row that sets
// layoutNoteLowersSize: its size names are lowered only if they begin with a plain Latin letter.
std::string withSmallInitial(std::string_view name) {
  std::string text(name);
  // The empty check comes first, so a name with no characters is left alone. The range is tested
  // directly, so the outcome does not hang on the C locale. In UTF-8 the bytes of a character
  // outside ASCII all lie above 0x7F, never between A and Z, so a Cyrillic or Chinese first letter
  // is not broken up. The sum takes F, 70, to 70 - 65 + 97 = 102, which is f.
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
    text[0] = static_cast<char>(text[0] - 'A' + 'a');
  return text;
}

}  // namespace

// Makes the progress line from two halves of label and number: 5 and 104 give "Tested: 5 of 104"
// in English and "Test edilen: 5 / 104" in Turkish. The tested count comes before the total in
// every language, so a translation has to be worded for that order. Nothing compares the two
// numbers; what is passed is what is shown.
std::string AppStrings::testedLine(std::size_t tested, std::size_t total) const {
  // The text between the numbers serves as the label of the second half, so it carries the spaces
  // on both of its sides.
  return joined(testedBefore, tested) + joined(testedBetween, total);
}

// Zero still gives a full line, "Held right now: 0". The number ends the line, so a translation
// has to fit all its words into heldBefore.
std::string AppStrings::heldLine(std::size_t held) const { return joined(heldBefore, held); }

// Works as heldLine does, with no piece after the number: 6 gives "Max held at once: 6" in
// English.
std::string AppStrings::maxLine(std::size_t most) const { return joined(maxBefore, most); }

// Gives a count with its noun on the side the language puts it: "104 keys" in English, "клавиш:
// 104" in Russian. Russian, Czech and Polish nouns change their form with the number before them,
// and putting the noun first as a label lets one form serve all counts. No plural is chosen here
// from the count, so a new language with such nouns does best with keyCountBefore.
std::string AppStrings::keyCount(std::size_t keys) const {
  // Both pieces are added without asking which side the noun is on; in each row one of the two is
  // empty.
  return joined(keyCountBefore, keys) + std::string(keyCountAfter);
}

// Builds the sentence that names the board and says what becomes of keys the user does not have.
// For "ISO (Europe)", "Tenkeyless" and 88 the English result is "ISO (Europe) layout, tenkeyless,
// 88 keys: keys your keyboard does not have simply stay untested." The pieces supply everything
// but the three values, quotes included: Russian puts both the layout and the size in «». The
// names go in as given, apart from the size's first letter, so the caller passes them in this
// row's language.
std::string AppStrings::layoutNoteFor(std::string_view layoutName, std::string_view sizeName,
                                      std::size_t keys) const {
  // Lowering depends on the language: English and German set the flag because the size name lands
  // in the middle of the sentence, while Russian leaves it off and quotes the name unchanged.
  // Chinese, Japanese and Korean have it off too, and their scripts have no capitals. The layout
  // name is not lowered in any language, so ANSI keeps its capitals. Both arms yield a string, so
  // size owns its text whichever is taken.
  const std::string size =
      layoutNoteLowersSize ? withSmallInitial(sizeName) : std::string(sizeName);
  // The pieces are views, so the digits need a string that lives through the call to joined.
  const std::string count = std::to_string(keys);
  // Table text and values take turns here, so a change of order alters the sentence in all
  // languages and the table's pieces must change with it. In Russian, Czech and Polish the noun
  // for keys sits in layoutNoteAfterSize, before the count; in the other rows it opens
  // layoutNoteAfterKeys.
  return joined({layoutNoteBefore, layoutName, layoutNoteAfterLayout, size, layoutNoteAfterSize,
                 count, layoutNoteAfterKeys});
}

// Says that a pressed key is missing from the shown board and names a layout that has it. The
// pieces bring the brackets round the code, full-width ones in Chinese and Japanese, so the caller
// passes it bare. With "X" and "ISO (Europe)" English gives "The key you pressed (X) is not on
// this board, but the ISO (Europe) layout has it." Neither value is checked: an empty code would
// leave empty brackets.
std::string AppStrings::layoutHint(std::string_view hidCode, std::string_view layoutName) const {
  // The code comes before the layout in every language. Russian and Polish end on the layout's
  // name, so their last piece is only the closing quote and the full stop.
  return joined({layoutHintBefore, hidCode, layoutHintBetween, layoutName, layoutHintAfter});
}

// Makes the label of the button that switches to a layout. The words fall on different sides of
// the name: English has them before it, "Switch to ISO (Europe)", Japanese after it,
// "ISO（ヨーロッパ）に切り替え", and German on both, "Zu ISO (Europa) wechseln". That is why there are two
// pieces.
std::string AppStrings::switchLayoutButton(std::string_view layoutName) const {
  // An empty name would still be joined and leave English with "Switch to " and its trailing
  // space, so the caller has to pass a real one.
  return joined({switchLayoutBefore, layoutName, switchLayoutAfter});
}

// Finds the row for a locale and returns a reference into the table. The table is constexpr at
// namespace scope, so the reference holds until the program ends and its address may be kept, as
// appStringsProvider does. There is no failure result to check for, since an unlisted locale gets
// the English row. The search goes through the rows in turn, and apart from the first one their
// order does not affect the answer.
const AppStrings& appStringsFor(MorvekLocale locale) {
  // The binding has to stay a reference. With a plain auto it would bind to a copy of each row,
  // and the return below would hand out a reference to a local object that is gone once the
  // function returns.
  for (const auto& [entryLocale, strings] : stringsByLocale) {
    // The first equal row wins, so a second row for the same locale would never be reached; change
    // a translation in its own row.
    if (entryLocale == locale) return strings;
  }
  // Reached only when no row matched. It goes by position and does not search for en, which is why
  // the static_assert above stops the build if another language is moved to the front. A new
  // locale therefore compiles and shows English until its row is added.
  return stringsByLocale.front().second;
}

// The current language's strings as a cell, worked out from the locale cell rather than set on its
// own. It carries a pointer, so passing the strings on copies none of them, and that pointer is
// never null. The same locale gives the same address each time, so comparing pointers shows
// whether the row changed; two unlisted locales both point at the English one. constinit lets the
// cell compile only if it needs no initialization at start-up, so other globals can refer to it in
// any order.
constinit const cells::DerivedCell<const AppStrings*> appStringsProvider{
    "appStringsProvider", [](cells::Reader& reader) -> const AppStrings* {
      // Watching the locale ties this cell to it, so that a language change leads to new strings.
      // The address taken is that of a table row, not of a temporary, so it stays valid after the
      // function returns.
      return &appStringsFor(reader.watch(morvek::morvekLocaleProvider));
    }};

}  // namespace lumacet
