/*
 * Produces the Japanese texts of the keyboard test, with numbers placed after their labels and no
 * change of wording for different counts.
 */
#include "tester/src/l10n/app_strings_ja.h"

namespace lumacet {

const AppStringsJa appStringsJa{};

std::string AppStringsJa::statusHeader() const { return "状態"; }

std::string AppStringsJa::testedLine(std::size_t tested, std::size_t total) const {
  // The full-width colon carries its own spacing, so no space follows it: 5 and 104 give "テスト済み：5
  // / 104".
  return "テスト済み：" + std::to_string(tested) + " / " + std::to_string(total);
}

std::string AppStringsJa::heldLine(std::size_t held) const {
  return "現在押しているキー：" + std::to_string(held);
}

std::string AppStringsJa::maxLine(std::size_t most) const {
  return "同時に押せる最大数：" + std::to_string(most);
}

std::string AppStringsJa::lastKeyHeader() const { return "最後のキー"; }

std::string AppStringsJa::lastKeyNone() const { return "任意のキーを押してください"; }

std::string AppStringsJa::resetButton() const { return "テストをリセット"; }

std::string AppStringsJa::infoText() const {
  // The pieces join in mid-sentence, and Japanese needs no space there; the one after "6" sets the
  // digit off from the counter word.
  return "キーをひとつずつ押してください。正常なキーは緑色に光ります。複数のキーを同時に押し続けて"
         "、同時に認識できるキーの数を確認しましょう。良いキーボードなら 6 "
         "個以上を同時に認識します。Win キーでスタートメニューが開きますが、これは正常です。";
}

std::string AppStringsJa::layoutNote() const {
  return "標準 104 キー配列：お使いのキーボードにないキーは未テストのままになります。";
}

std::string AppStringsJa::focusHint() const {
  return "キーが反応しないときは、キーボードを一度クリックしてフォーカスを当ててください。";
}

}  // namespace lumacet
