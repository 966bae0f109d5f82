/*
 * Feeds JSON texts to parseWindowOptions and checks the three outcomes: values that are read,
 * options that stay unset, and texts that are refused with a message. Together they fix the line
 * between an absent option and one given as zero or false.
 */
#include "window_options.h"

#include <gtest/gtest.h>

#include <utility>

namespace window_manager {
namespace {

TEST(WindowOptionsTest, ReadsEveryOption) {
  std::string error;
  const auto options = parseWindowOptions(
      R"({"size":{"width":1100,"height":760},"center":true,"minimumSize":{"width":680,"height":480},
          "backgroundColor":0,"skipTaskbar":false,"title":"Lumacet","titleBarStyle":"normal"})",
      error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->size, (LogicalSize{1100, 760}));
  EXPECT_TRUE(options->center);
  EXPECT_EQ(options->minimumSize, (LogicalSize{680, 480}));
  // Zero is a value here, not a sign that the option is absent; the same goes for false below.
  EXPECT_EQ(options->backgroundColor, 0u);
  EXPECT_EQ(options->skipTaskbar, false);
  EXPECT_EQ(options->title, "Lumacet");
  EXPECT_EQ(options->titleBarStyle, TitleBarStyle::normal);
}

TEST(WindowOptionsTest, AbsentOptionsStayUnset) {
  // A call without arguments may carry the text null, which counts as an empty object.
  for (const char* text : {"{}", "null"}) {
    std::string error;
    const auto options = parseWindowOptions(text, error);
    ASSERT_TRUE(options) << text;
    EXPECT_FALSE(options->size || options->minimumSize || options->title ||
                 options->titleBarStyle || options->backgroundColor || options->skipTaskbar);
    EXPECT_FALSE(options->center);
  }
}

// Both ends of the range are tried: 0 and 4294967295, which is 2^32 - 1.
TEST(WindowOptionsTest, TakesEveryColourThatFits32Bits) {
  for (const auto& [text, colour] : {std::pair{R"({"backgroundColor":0})", 0u},
                                     std::pair{R"({"backgroundColor":4294967295})", 0xFFFFFFFFu}}) {
    std::string error;
    const auto options = parseWindowOptions(text, error);
    ASSERT_TRUE(options) << text << error;
    EXPECT_EQ(options->backgroundColor, colour) << text;
  }
}

TEST(WindowOptionsTest, RejectsWhatIsNotAnOptionsObject) {
  // The first two texts are not valid JSON and the third is valid but no object. The rest each
  // hold one bad option, such as 4294967296, one past the largest colour, or 1e20, which is read
  // as a floating-point number.
  for (const char* text :
       {"", "{", "[1]", R"({"size":{"width":100}})", R"({"size":{"width":-1,"height":5}})",
        R"({"title":7})", R"({"titleBarStyle":"sideways"})", R"({"center":"yes"})",
        R"({"backgroundColor":-1})", R"({"backgroundColor":4294967296})",
        R"({"backgroundColor":1.5})", R"({"backgroundColor":1e20})"}) {
    std::string error;
    EXPECT_FALSE(parseWindowOptions(text, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

}  // namespace
}  // namespace window_manager
