/*
 * Produces the Chinese texts of the keyboard test in simplified characters; counts follow their
 * labels and need no plural forms.
 */
#include "tester/src/l10n/app_strings_zh.h"

namespace lumacet {

const AppStringsZh appStringsZh{};

std::string AppStringsZh::statusHeader() const { return "状态"; }

std::string AppStringsZh::testedLine(std::size_t tested, std::size_t total) const {
  // No space follows the full-width colon: 5 and 104 give "已测试：5 / 104".
  return "已测试：" + std::to_string(tested) + " / " + std::to_string(total);
}

std::string AppStringsZh::heldLine(std::size_t held) const {
  return "当前按住：" + std::to_string(held);
}

std::string AppStringsZh::maxLine(std::size_t most) const {
  return "同时按住最多：" + std::to_string(most);
}

std::string AppStringsZh::lastKeyHeader() const { return "最后按下的键"; }

std::string AppStringsZh::lastKeyNone() const { return "请按任意键"; }

std::string AppStringsZh::resetButton() const { return "重置测试"; }

std::string AppStringsZh::infoText() const {
  // The first break falls inside a phrase, so a space added at the join would show up in the text.
  return "逐个按下每个按键——正常工作的按键会变成绿色。同时按住多个按键，看看键盘能同时识别几个：好"
         "的键盘能同时识别 6 个或更多。Win 键会打开开始菜单——这是正常现象。";
}

std::string AppStringsZh::layoutNote() const {
  return "标准 104 键布局：键盘上没有的按键会保持未测试状态。";
}

std::string AppStringsZh::focusHint() const {
  return "按键没有反应了？在键盘上点一下即可让它获得焦点。";
}

}  // namespace lumacet
