/*
 * Produces the Korean texts of the keyboard test; each call builds its string afresh from literals
 * and the numbers given.
 */
#include "tester/src/l10n/app_strings_ko.h"

namespace lumacet {

const AppStringsKo appStringsKo{};

std::string AppStringsKo::statusHeader() const { return "상태"; }

std::string AppStringsKo::testedLine(std::size_t tested, std::size_t total) const {
  // A slash separates the two numbers, so no particle has to follow a digit: 5 and 104 give "테스트함:
  // 5 / 104".
  return "테스트함: " + std::to_string(tested) + " / " + std::to_string(total);
}

std::string AppStringsKo::heldLine(std::size_t held) const {
  return "현재 누르고 있는 키: " + std::to_string(held);
}

std::string AppStringsKo::maxLine(std::size_t most) const {
  return "동시에 누른 최대 개수: " + std::to_string(most);
}

std::string AppStringsKo::lastKeyHeader() const { return "마지막 키"; }

std::string AppStringsKo::lastKeyNone() const { return "아무 키나 누르세요"; }

std::string AppStringsKo::resetButton() const { return "테스트 초기화"; }

std::string AppStringsKo::infoText() const {
  // Korean separates words with spaces, so the space closing a piece must stay when the text is
  // wrapped anew.
  return "키를 하나씩 눌러 보세요. 제대로 작동하는 키는 초록색으로 켜집니다. 여러 키를 동시에 눌러 "
         "키보드가 몇 개까지 한꺼번에 인식하는지 확인해 보세요. 좋은 키보드는 6개 이상을 동시에 "
         "인식합니다. Win 키는 시작 메뉴를 여는데, 이는 정상입니다.";
}

std::string AppStringsKo::layoutNote() const {
  return "표준 104키 배열: 키보드에 없는 키는 테스트하지 않은 상태로 남습니다.";
}

std::string AppStringsKo::focusHint() const {
  return "키가 반응하지 않나요? 키보드를 한 번 클릭해 포커스를 주세요.";
}

}  // namespace lumacet
