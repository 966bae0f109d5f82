/*
 * Checks the conversion of wide text to UTF-8, and that a project's paths and arguments belong to
 * the project itself.
 */
#include "command_line.h"

#include <gtest/gtest.h>

#include "host_project.h"

namespace {

TEST(ToUtf8Test, ConvertsWhatConvertsAndGivesEmptyTextForTheRest) {
  struct Case {
    const wchar_t* text;
    std::string expected;
  };
  // A surrogate without its partner has no UTF-8 form, and the whole text is given up with it:
  // "lone " is not kept.
  const Case cases[] = {
      {nullptr, ""},
      {L"", ""},
      {L"two words", "two words"},
      {L"Grüße 한국어 \U0001F600",
       "Gr\xC3\xBC\xC3\x9F"
       "e \xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4 \xF0\x9F\x98\x80"},
      {L"lone \xD800 surrogate", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ToUtf8(c.text), c.expected);
}

TEST(HostProjectTest, PointsAtTheDataFolderAndACopyOutlivesItsOriginal) {
  auto original = std::make_unique<HostProject>(L"data", std::vector<std::string>{"word", ""});
  const HostProject copy(*original);
  // Frees the original's strings, so a pointer that the copy had merely taken over would dangle
  // below.
  original.reset();
  const EngineProject& engine = copy.engineProject();
  EXPECT_STREQ(engine.assets_path, L"data\\assets");
  EXPECT_STREQ(engine.icu_data_path, L"data\\icudtl.dat");
  EXPECT_STREQ(engine.module_path, L"data\\app.so");
  ASSERT_EQ(engine.entry_argument_count, 2);
  EXPECT_STREQ(engine.entry_arguments[0], "word");
  EXPECT_STREQ(engine.entry_arguments[1], "");
}

}  // namespace
