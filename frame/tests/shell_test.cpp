/*
 * Runs the whole app shell in a test view and uses it as a person would: tests find painted text
 * or icons, tap, hover or scroll there, and let the app settle. They then check the next painted
 * frame, the stored settings or the address that the fake browser logged. ShellTest holds the
 * queue, settings and view that these steps share. A test has to call start before the helpers
 * that use the canvas, since view is null until then.
 */
#include "frame/src/app/shell.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "frame/src/analytics.h"
#include "frame/src/app/app_providers.h"
#include "frame/src/app/locale.h"
#include "frame/src/app/morvek_app.h"
#include "frame/src/ui/theme.h"
#include "frame/tests/fake_settings.h"
#include "frame/tests/scoped_environment.h"
#include "toolkit/async/task_queue.h"
#include "toolkit/layout/scroll_area.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/testing/test_view.h"
#include "toolkit/widgets/icon.h"
#include "toolkit/widgets/icons.h"
#include "toolkit/widgets/text.h"

namespace morvek {
namespace {

using namespace std::chrono_literals;
using ui::testing::OpKind;
using ui::testing::PaintOp;

// Encodes a code point below 0x10000 in one to three bytes, so that an icon can be compared with
// painted text. For example, 0xE5CA gives EE 97 8A: the top four bits, the middle six and the low
// six.
std::string utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

ui::Offset centre(const PaintOp& op) {
  return {op.rect.x + op.rect.width / 2, op.rect.y + op.rect.height / 2};
}

int yearNow() {
  const std::time_t now = std::time(nullptr);
  // tm_year counts from 1900.
  return std::localtime(&now)->tm_year + 1900;
}

std::string siteDomain() {
  const std::string site = lumacetAppSpec.website;
  return site.substr(site.find("://") + 3);
}

// The shell around a plain screen, in the app root, as the program shows it.
class ShellTest : public ::testing::Test {
 protected:
  ShellTest() {
    queue.installAsUiThread();
    // Unset, so that a value from the surrounding environment plays no part; the stored "en" then
    // gives the tests a known first language.
    environment.set("MORVEK_LOCALE", std::nullopt);
    settings->values["locale"] = "en";
  }
  ~ShellTest() override {
    // The view goes while the queue is still installed, so work posted during its teardown has
    // somewhere to go. The poster is cleared before the queue itself is destroyed.
    view.reset();
    ui::setUiTaskPoster(nullptr);
  }

  // A further call replaces the view but keeps the settings object, so a test can change a stored
  // value and start again from it.
  void start(ui::Size size = {1100, 760}, ui::Widget screen = ui::Text("screen")) {
    const HomeBuilder home = [screen](ui::BuildContext&) -> ui::Widget {
      return MorvekShell(screen);
    };
    view = std::make_unique<ui::testing::TestView>(
        MorvekApp(home), size,
        std::vector<cells::Override>{appSpecProvider.withValue(&lumacetAppSpec),
                                     settingsServiceProvider.withValue(settings)});
    settle();
  }

  // Lets posted work, animations and tooltips run their course.
  void settle() {
    // Six rounds move the view's clock on by 1.8 seconds. Work that one round's frame sets off is
    // picked up by the next round.
    for (int i = 0; i < 6; ++i) {
      queue.runPending();
      view->runEngineTasks();
      view->advance(300ms);
      view->frame();
    }
  }

  const PaintOp* text(std::string_view content) const { return view->canvas().findText(content); }
  // The font family is compared too, so ordinary text with the same character does not pass for an
  // icon. Gives null when the glyph is not painted.
  const PaintOp* icon(char32_t glyph) const {
    for (const PaintOp* op : view->canvas().ofKind(OpKind::text)) {
      if (op->family == ui::iconFontFamily && op->text == utf8(glyph)) return op;
    }
    return nullptr;
  }
  void tap(const PaintOp* op) {
    // A failed assertion leaves just this helper; the calling test carries on.
    ASSERT_NE(op, nullptr);
    view->tap(centre(*op));
    settle();
  }
  // Rests the pointer on op; gives the tooltip text that appears, if any new one does.
  void hover(const PaintOp* op) {
    ASSERT_NE(op, nullptr);
    // Moves to the left edge first, so that the pointer leaves what it rested on and enters op
    // afresh.
    view->pointer(ENGINE_POINTER_MOVE, {1, 380});
    settle();
    view->pointer(ENGINE_POINTER_MOVE, centre(*op));
    settle();
  }
  bool screenFilledWith(ui::Color color) const {
    for (const PaintOp* fill : view->canvas().fillsOf(color)) {
      // These bounds fit the default 1100 by 760 window and leave height for the bars above and
      // below the screen.
      if (fill->rect.width >= 1100 && fill->rect.height >= 600) return true;
    }
    return false;
  }

  // What the stand-in browser was asked to open, once it has been.
  std::string openedAddress() {
    const char* log = std::getenv("FAKE_BROWSER_LOG");
    // Returned as if it were an address, so the caller's comparison fails and prints the reason.
    if (!log) return "run through ctest, which puts the fake xdg-open on PATH";
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < deadline) {
      queue.runPending();
      std::ifstream file(log, std::ios::binary);
      std::string content{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
      // Keeps what follows the first space. Without a space, npos + 1 wraps to 0 and the whole
      // content is returned.
      if (!content.empty()) return content.substr(content.find(' ') + 1);
      std::this_thread::sleep_for(20ms);
    }
    return "nothing opened";
  }
  void forgetOpenedAddress() {
    // An address left from an earlier click would satisfy openedAddress at once. Removing a file
    // that does not exist is no error.
    if (const char* log = std::getenv("FAKE_BROWSER_LOG")) std::filesystem::remove(log);
  }

  ui::TaskQueue queue;
  testing::ScopedEnvironment environment;
  // Shared with the app, so tests can seed values before start and read back what the app stored.
  std::shared_ptr<FakeSettings> settings = std::make_shared<FakeSettings>();
  std::unique_ptr<ui::testing::TestView> view;
};

TEST_F(ShellTest, ThemeButtonNamesTheModeThatItsPressSelects) {
  const struct {
    std::string stored;
    char32_t icon;
    std::string tooltip;
  } cases[] = {
      {"system", ui::icons::lightMode, "Switch to light"},
      {"light", ui::icons::darkMode, "Switch to dark"},
      {"dark", ui::icons::brightnessAuto, "Switch to system"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    settings->values["themeMode"] = c.stored;
    start();
    // The button shows the mode that comes next, in the order system, light, dark and back to
    // system.
    hover(icon(c.icon));
    EXPECT_NE(text(c.tooltip), nullptr);
  }
}

TEST_F(ShellTest, ThemeButtonPressesCycleTheWholeWindowThroughTheModes) {
  const struct {
    std::string stored;  // after the press
    char32_t icon;       // after the press
    ui::Color screen;    // after the press; the platform is light
  } presses[] = {
      {"light", ui::icons::darkMode, MorvekTheme::light().screenBackground},
      {"dark", ui::icons::brightnessAuto, MorvekTheme::dark().screenBackground},
      {"system", ui::icons::lightMode, MorvekTheme::light().screenBackground},
  };
  start();
  EXPECT_TRUE(screenFilledWith(MorvekTheme::light().screenBackground));
  const PaintOp* button = icon(ui::icons::lightMode);
  ASSERT_NE(button, nullptr);
  // The glyph changes with each press but the button stays put, so one saved point serves all
  // three taps.
  const ui::Offset at = centre(*button);
  for (const auto& press : presses) {
    SCOPED_TRACE(press.stored);
    view->tap(at);
    settle();
    EXPECT_EQ(settings->values["themeMode"], press.stored);
    EXPECT_NE(icon(press.icon), nullptr);
    EXPECT_TRUE(screenFilledWith(press.screen));
  }
}

TEST_F(ShellTest, LanguageMenuListsNativeNamesAndDeutschSwitchesTheShell) {
  start();
  hover(icon(ui::icons::language));
  EXPECT_NE(text("Interface language"), nullptr);
  tap(icon(ui::icons::language));

  double previousY = 0;
  for (MorvekLocale locale : morvekLocales) {
    const PaintOp* entry = text(nativeName(locale));
    ASSERT_NE(entry, nullptr) << nativeName(locale);
    // Entries must run down the menu in the order of morvekLocales.
    EXPECT_GT(entry->rect.y, previousY) << nativeName(locale);
    previousY = entry->rect.y;
  }
  const PaintOp* check = icon(ui::icons::check);
  ASSERT_NE(check, nullptr);
  // The tick has to be level with the current language's name, within one unit.
  EXPECT_NEAR(centre(*check).y, centre(*text("English")).y, 1);

  tap(text("Deutsch"));
  EXPECT_EQ(text("English"), nullptr) << "the menu closes on a choice";
  EXPECT_EQ(settings->values["locale"], "de");
  const std::string footer = "Morvek — Werkzeuge für Ihren PC · Feedback auf " + siteDomain();
  ASSERT_NE(text(footer), nullptr);
  hover(text(footer));
  // The German address has "/de" before the feedback path, while the English one in the footer
  // test has no language part.
  EXPECT_NE(text(lumacetAppSpec.website + "/de/feedback/?utm_source=lumacet&utm_medium=footer&"
                                          "utm_campaign=v0.1.0"),
            nullptr);
  hover(icon(ui::icons::lightMode));
  EXPECT_NE(text("Zum hellen Design wechseln"), nullptr);

  tap(icon(ui::icons::language));
  check = icon(ui::icons::check);
  ASSERT_NE(check, nullptr);
  EXPECT_NEAR(centre(*check).y, centre(*text("Deutsch")).y, 1);
}

TEST_F(ShellTest, FooterClickOpensTheTrackedFeedbackPage) {
  start();
  forgetOpenedAddress();
  tap(text("Morvek — utilities for your PC · Feedback on " + siteDomain()));
  EXPECT_EQ(openedAddress(), lumacetAppSpec.website +
                                 "/feedback/?utm_source=lumacet&utm_medium=footer&"
                                 "utm_campaign=v0.1.0");
}

TEST_F(ShellTest, AboutBoxShowsTheMakerAndItsLinkOpensTheTrackedSite) {
  start();
  tap(icon(ui::icons::moreVert));
  tap(text("About"));

  const std::string legal = "© " + std::to_string(yearNow()) + " Morvek — utilities for your PC";
  const std::vector<std::string> lines = {"Lumacet", "0.1.0", legal, lumacetAppSpec.website,
                                          "This utility is free to use and share."};
  double previousY = 0;
  for (const std::string& line : lines) {
    const PaintOp* op = text(line);
    ASSERT_NE(op, nullptr) << line;
    EXPECT_GT(op->rect.y, previousY) << line;
    previousY = op->rect.y;
  }
  const PaintOp* link = text(lumacetAppSpec.website);
  const ui::Color primary = MorvekTheme::light().colors.primary;
  EXPECT_EQ(link->color, primary);
  bool underlined = false;
  for (const PaintOp* line : view->canvas().fillsOf(primary)) {
    // An underline is a fill in the link's colour, at most 1 high, exactly as wide as the text and
    // within its height.
    underlined |= line->rect.height <= 1 && line->rect.width == link->rect.width &&
                  line->rect.y > link->rect.y && line->rect.y < link->rect.y + link->rect.height;
  }
  EXPECT_TRUE(underlined);

  std::string tracked = "?utm_source=lumacet&utm_medium=about&utm_campaign=v0.1.0";
#ifdef _WIN32
  // Wine's winebrowser hands a bare site address on with a "/" after the host.
  tracked = "/" + tracked;
#endif
  forgetOpenedAddress();
  tap(link);
  EXPECT_EQ(openedAddress(), lumacetAppSpec.website + tracked);
  EXPECT_NE(text(legal), nullptr) << "the box stays open";
}

TEST_F(ShellTest, NarrowHeaderCutsTheNameButKeepsVersionAndControls) {
  const double width = 250;
  start({width, 500});
  const PaintOp* name = text("Lumacet");
  ASSERT_NE(name, nullptr);
  EXPECT_TRUE(name->spec.ellipsis);
  // Allows half the font size for each of the seven letters: at size 20 the name must be narrower
  // than 70, which shows that it was cut.
  EXPECT_LT(name->rect.width, 7 * name->spec.size / 2) << "Lumacet at full width";
  const PaintOp* version = text("v0.1.0");
  ASSERT_NE(version, nullptr);
  // From left to right the name, version and controls may touch but not overlap, and the controls
  // must end inside the 250-wide window.
  EXPECT_GE(version->rect.x, name->rect.x + name->rect.width);
  for (char32_t glyph : {ui::icons::lightMode, ui::icons::language, ui::icons::moreVert}) {
    const PaintOp* control = icon(glyph);
    ASSERT_NE(control, nullptr);
    EXPECT_GE(control->rect.x, version->rect.x + version->rect.width);
    EXPECT_LE(control->rect.x + control->rect.width, width);
  }
}

// The header bar's fill deepens while the screen is scrolled away from its top.
TEST_F(ShellTest, HeaderDeepensWhileTheScreenIsScrolledUnderIt) {
  start({1100, 760}, ui::ScrollArea(ui::SizedBox({.height = 3000})));
  const ui::ColorScheme colors = MorvekTheme::light().colors;
  const auto headerFilledWith = [this](uint32_t color) {
    for (const PaintOp* fill : view->canvas().fillsOf(color)) {
      // The bar is recognised by its exact place, full width and 56 high, which ties this check to
      // the 1100-wide window.
      if (fill->rect == ui::Rect{0, 0, 1100, 56}) return true;
    }
    return false;
  };
  EXPECT_TRUE(headerFilledWith(colors.surface));
  for (const auto& [dy, fill] :
       {std::pair{200.0, colors.surfaceContainer}, std::pair{-200.0, colors.surface}}) {
    // The pointer is over the screen, below the bar. Scrolling by 200 leaves the top and by -200
    // returns to it, so the fill has to change and then change back.
    view->pointer(ENGINE_POINTER_SCROLL, {550, 400}, ENGINE_BUTTON_NONE, dy);
    settle();
    EXPECT_TRUE(headerFilledWith(fill)) << dy;
  }
}

}  // namespace
}  // namespace morvek
