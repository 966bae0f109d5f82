#include "tester/src/l10n/app_strings.h"

#include <array>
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
      .focusHint = "Keys stopped registering? Click the board once to give it focus."}},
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
      .focusHint = "Клавиши перестали срабатывать? Кликните по клавиатуре один раз."}},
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
      .focusHint = "Tombol berhenti terdeteksi? Klik papan tombolnya sekali agar mendapat fokus."}},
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
      .focusHint = "Klávesy přestaly reagovat? Klikněte jednou na klávesnici, aby získala fokus."}},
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
                   "Fokus zu geben."}},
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
          "¿Las teclas dejan de responder? Haz clic una vez en el teclado para darle el foco."}},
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
                   "rendre le focus."}},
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
          "I tasti non rispondono più? Fai clic una volta sulla tastiera per darle il focus."}},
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
                   "te geven."}},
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
      .focusHint = "Klawisze przestały reagować? Kliknij raz w klawiaturę, aby nadać jej fokus."}},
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
      .focusHint =
          "As teclas pararam de responder? Clique uma vez no teclado para dar foco a ele."}},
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
          "Slutade tangenterna svara? Klicka en gång på tangentbordet för att ge det fokus."}},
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
      .focusHint = "Tuşlar yanıt vermiyor mu? Odaklanması için klavyeye bir kez tıklayın."}},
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
      .focusHint = "按键没有反应了？在键盘上点一下即可让它获得焦点。"}},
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
          "キーが反応しないときは、キーボードを一度クリックしてフォーカスを当ててください。"}},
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
      .focusHint = "키가 반응하지 않나요? 키보드를 한 번 클릭해 포커스를 주세요."}},
}};

// English answers for any language without an entry.
static_assert(stringsByLocale.front().first == MorvekLocale::en);

std::string joined(std::string_view before, std::size_t count) {
  std::string text(before);
  text += std::to_string(count);
  return text;
}

}  // namespace

std::string AppStrings::testedLine(std::size_t tested, std::size_t total) const {
  return joined(testedBefore, tested) + joined(testedBetween, total);
}

std::string AppStrings::heldLine(std::size_t held) const { return joined(heldBefore, held); }

std::string AppStrings::maxLine(std::size_t most) const { return joined(maxBefore, most); }

const AppStrings& appStringsFor(MorvekLocale locale) {
  for (const auto& [entryLocale, strings] : stringsByLocale) {
    if (entryLocale == locale) return strings;
  }
  return stringsByLocale.front().second;
}

constinit const cells::DerivedCell<const AppStrings*> appStringsProvider{
    "appStringsProvider", [](cells::Reader& reader) -> const AppStrings* {
      return &appStringsFor(reader.watch(morvek::morvekLocaleProvider));
    }};

}  // namespace lumacet
