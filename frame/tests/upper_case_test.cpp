/*
 * Checks morvek::toUpperCase with a table of UTF-8 texts and their expected upper case, and with
 * byte strings that are not valid UTF-8.
 */
#include "frame/src/ui/widgets/upper_case.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(UpperCase, CapitalisesTheScriptsOfTheInterfaceLanguages) {
  const struct {
    std::string text;
    std::string upper;
  } cases[] = {
      {"Last key", "LAST KEY"},
      {"Последняя клавиша", "ПОСЛЕДНЯЯ КЛАВИША"},
      {"ёлка ђак", "ЁЛКА ЂАК"},
      {"Poslední klávesa, čas, ů", "POSLEDNÍ KLÁVESA, ČAS, Ů"},
      {"Son tuş, ığdır", "SON TUŞ, IĞDIR"},
      {"État, dernière, œuvre, ÿ", "ÉTAT, DERNIÈRE, ŒUVRE, Ÿ"},
      {"Straße", "STRASSE"},
      {"źdźbło łąka ńś", "ŹDŹBŁO ŁĄKA ŃŚ"},
      {"σοφός άλφα", "ΣΟΦΌΣ ΆΛΦΑ"},
      {"最后按下的键 마지막 키 ×÷", "最后按下的键 마지막 키 ×÷"},
      {"already UPPER 123 -_.", "ALREADY UPPER 123 -_."},
      {"", ""},
  };
  // The result may be longer than the input: "Straße" has six letters and "STRASSE" seven.
  for (const auto& c : cases) {
    EXPECT_EQ(morvek::toUpperCase(c.text), c.upper) << c.text;
  }
}

TEST(UpperCase, KeepsBytesThatAreNotUtf8) {
  // The literals are split because "\xFFb" would read b as a further hex digit.
  EXPECT_EQ(morvek::toUpperCase("a\xFF"
                                "b\xC3"),
            "A\xFF"
            "B\xC3");
  // E2 82 opens a three-byte sequence that z cuts short; z must still be raised.
  EXPECT_EQ(morvek::toUpperCase("\xE2\x82z"), "\xE2\x82Z");
}

}  // namespace
