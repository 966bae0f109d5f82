/*
 * Supplies the Russian texts of the keyboard test. Putting each number after its label avoids
 * choosing among the noun forms Russian uses for 1, 2 and 5.
 */
#include "tester/src/l10n/app_strings_ru.h"

namespace lumacet {

const AppStringsRu appStringsRu{};

std::string AppStringsRu::statusHeader() const { return "Состояние"; }

std::string AppStringsRu::testedLine(std::size_t tested, std::size_t total) const {
  // 1 and 104 give "Проверено: 1 из 104", and 5 changes only the digit.
  return "Проверено: " + std::to_string(tested) + " из " + std::to_string(total);
}

std::string AppStringsRu::heldLine(std::size_t held) const {
  return "Удерживается сейчас: " + std::to_string(held);
}

std::string AppStringsRu::maxLine(std::size_t most) const {
  return "Максимум одновременно: " + std::to_string(most);
}

std::string AppStringsRu::lastKeyHeader() const { return "Последняя клавиша"; }

std::string AppStringsRu::lastKeyNone() const { return "Нажмите любую клавишу"; }

std::string AppStringsRu::resetButton() const { return "Сбросить тест"; }

std::string AppStringsRu::infoText() const {
  // The guillemets around the menu's name need no escaping, whereas straight double quotes would
  // end the literal.
  return "Нажимайте клавиши по одной — каждая рабочая загорается зелёным. Удерживайте несколько "
         "клавиш сразу, чтобы проверить rollover: хорошая клавиатура видит 6 и больше "
         "одновременно. Клавиша Win открывает меню «Пуск» — это нормально.";
}

std::string AppStringsRu::layoutNote() const {
  return "Стандартная раскладка на 104 клавиши: клавиши, которых нет на вашей клавиатуре, просто "
         "остаются непроверенными.";
}

std::string AppStringsRu::focusHint() const {
  // Asks for a single click on the keyboard without naming focus, a term the user may not know.
  return "Клавиши перестали срабатывать? Кликните по клавиатуре один раз.";
}

}  // namespace lumacet
