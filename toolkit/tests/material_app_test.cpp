/*
 * Checks how the app picks its theme and its texts. A small page paints the theme's background and
 * one toolkit text, so the painted colour tells which theme is in force and the painted text which
 * language. The theme tests vary the app's mode and the platform's brightness, and the language
 * tests vary the locale or ask the table of texts directly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>

#include "toolkit/material/app/material_app.h"
#include "toolkit/material/l10n/toolkit_strings.h"
#include "toolkit/tests/material_test_app.h"
#include "toolkit/widgets/decorated_box.h"
#include "toolkit/widgets/text.h"

namespace ui {
namespace {

using namespace std::chrono_literals;
using testing::TestView;

// A page filled with the theme's screen background and naming the menu
// tooltip of the toolkit's texts.
Widget page(BuildContext& context) {
  BoxDecoration fill;
  fill.color = Theme::of(context).screenBackground;
  return DecoratedBox(fill, Text(ToolkitStrings::of(context).showMenuTooltip));
}

// Takes the first fill, which is the page's background as long as nothing is painted behind it.
// With no fill at all it returns a default colour.
Color pageColor(const TestView& view) {
  auto fills = view.canvas().ofKind(testing::OpKind::fill);
  return fills.empty() ? Color() : fills.front()->color;
}

const Color light = Theme::fromSeed(testing::seed, Brightness::light).screenBackground;
const Color dark = Theme::fromSeed(testing::seed, Brightness::dark).screenBackground;

TEST(MaterialApp, TheSystemModeFollowsThePlatformWithAnAnimatedSwitch) {
  MaterialAppOptions options = testing::appOptions(page);
  options.themeMode = ThemeMode::system;
  TestView view{MaterialApp(options)};
  view.frame();
  EXPECT_EQ(pageColor(view), light);

  view.setBrightness(ENGINE_BRIGHTNESS_DARK);
  // This frame only notices the change. The animation starts from it, so time is counted from
  // here: 100 ms is half of the switch and 200 ms its end.
  ASSERT_TRUE(view.pump());
  EXPECT_EQ(pageColor(view), light);  // the switch starts here
  view.advance(100ms);
  ASSERT_TRUE(view.pump());
  EXPECT_EQ(pageColor(view), lerp(light, dark, 0.5));
  view.advance(100ms);
  ASSERT_TRUE(view.pump());
  EXPECT_EQ(pageColor(view), dark);
  view.advance(100ms);
  // Whether this pump draws does not matter; what counts is that no further frame is wanted after
  // it.
  view.pump();
  EXPECT_FALSE(view.frameRequested()) << "the animation keeps asking for frames";
}

TEST(MaterialApp, AnExplicitModeIgnoresThePlatform) {
  // The two fixed modes are paired with the opposite platform setting, so following the platform
  // would show. The system case proves that the setting does reach the app.
  struct Case {
    ThemeMode mode;
    EngineBrightness platform;
    Color expected;
  } cases[] = {
      {ThemeMode::light, ENGINE_BRIGHTNESS_DARK, light},
      {ThemeMode::dark, ENGINE_BRIGHTNESS_LIGHT, dark},
      {ThemeMode::system, ENGINE_BRIGHTNESS_DARK, dark},
  };
  for (const Case& c : cases) {
    MaterialAppOptions options = testing::appOptions(page);
    options.themeMode = c.mode;
    TestView view{MaterialApp(options)};
    // Set before the first frame, so there is no earlier theme to animate from and that frame
    // shows the final colour.
    view.setBrightness(c.platform);
    view.frame();
    EXPECT_EQ(pageColor(view), c.expected) << static_cast<int>(c.mode);
  }
}

TEST(MaterialApp, TheToolkitsTextsFollowTheLocaleAmongTheSupportedOnes) {
  // The toolkit has Korean texts, as the next test shows, but the app does not support that
  // locale, so it falls back to English.
  struct Case {
    const char* locale;
    const char* text;
  } cases[] = {{"de", "Menü anzeigen"}, {"en", "Show menu"}, {"ko", "Show menu"}};
  for (const Case& c : cases) {
    MaterialAppOptions options = testing::appOptions(page);
    options.locale = {c.locale};
    TestView view{MaterialApp(options)};
    view.frame();
    EXPECT_NE(view.canvas().findText(c.text), nullptr) << c.locale;
  }
}

TEST(ToolkitStrings, EveryLanguageOfTheFrameHasItsOwnTexts) {
  const ToolkitStrings& english = toolkitStringsFor("en");
  std::set<std::string> menuTooltips;
  for (const char* code : {"en", "ru", "id", "cs", "de", "es", "fr", "it", "nl", "pl", "pt", "sv",
                           "tr", "zh", "ja", "ko"}) {
    const ToolkitStrings& strings = toolkitStringsFor(code);
    SCOPED_TRACE(code);
    // English goes in first, so a language that silently falls back to it is caught here as a
    // duplicate, as are two languages with the same tooltip.
    EXPECT_TRUE(menuTooltips.insert(strings.showMenuTooltip).second) << "shared or missing";
    for (const char* text : {strings.showMenuTooltip, strings.viewLicensesButton,
                             strings.licensesTitle, strings.closeButton}) {
      EXPECT_NE(std::string(text), "");
    }
    if (std::string(code) != "en") {
      // Compares the characters, not the pointers. Two other languages may share a label, but none
      // may share it with English.
      EXPECT_STRNE(strings.closeButton, english.closeButton);
    }
  }
  // Compares addresses: an unknown code gets the very same English table, not a copy.
  EXPECT_EQ(&toolkitStringsFor("xx"), &english);
}

}  // namespace
}  // namespace ui
