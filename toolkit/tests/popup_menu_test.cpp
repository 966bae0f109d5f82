/*
 * Checks the popup menu from the button to the reported choice: opening, placement, marks,
 * scrolling, keyboard, focus and tooltip. MenuPage builds an app around one menu button and logs
 * choices, focus changes and the keys that reach the page. A test usually sets its fields, calls
 * open(), sends taps or keys, and pumps before it reads the canvas again. Positions are taken from
 * the drawn text, so an entry has to be on the canvas before it can be tapped.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "toolkit/focus/focus.h"
#include "toolkit/layout/align.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/material/widgets/ink_area.h"
#include "toolkit/material/widgets/popup_menu.h"
#include "toolkit/material/widgets/tooltip.h"
#include "toolkit/tests/material_test_app.h"
#include "toolkit/widgets/icons.h"

namespace ui {
namespace {

using testing::glyphAt;
using testing::TestView;
using testing::textAt;

// A menu button at the top right of a page whose focus node takes the
// focus at start, as a screen's main area does.
struct MenuPage {
  std::vector<PopupMenuEntry> entries = {
      {"a", "Alpha", {}}, {"b", "Beta", true}, {"c", "Gamma", false}};
  Alignment at = Alignment::topRight;
  Size size = {800, 600};
  std::vector<std::string> chosen = {};
  std::vector<bool> pageFocus = {};
  std::vector<uint32_t> pageKeys = {};
  std::optional<std::string> tooltip = {};
  std::string locale = "en";
  // Must stay the last field. Its initializer calls app() and reads size, and fields are set in
  // order of declaration, so the values a test passes are in place by then. The callbacks keep
  // this, so a page must not be copied or moved.
  TestView view{MaterialApp(app()), size};

  MaterialAppOptions app() {
    MaterialAppOptions options = testing::appOptions([this](BuildContext&) -> Widget {
      FocusOptions focus;
      focus.autofocus = true;
      focus.onFocusChange = [this](bool focused) { pageFocus.push_back(focused); };
      // Logs and accepts whatever key arrives, so an empty pageKeys means that the menu let
      // nothing through.
      focus.onKey = [this](FocusNode&, const KeyEvent& event) {
        pageKeys.push_back(event.usage);
        return KeyResult::handled;
      };
      return Focus(
          focus, Align(at, PopupMenuButton(
                               {.icon = icons::moreVert,
                                .entries = entries,
                                .onSelected = [this](const std::string& v) { chosen.push_back(v); },
                                .tooltip = tooltip})));
    });
    options.locale = {locale};
    return options;
  }

  void open() {
    // Without a first frame there is no glyph to find, and glyphAt would give a point off the
    // view, so the tap would miss.
    view.frame();
    view.tap(glyphAt(view, icons::moreVert));
    view.pump();
  }
  bool menuShown() const { return view.canvas().findText("Alpha") != nullptr; }

  // The menu's box: its one fill in the menu colour.
  Rect panel() const {
    Color look = Theme::fromSeed(testing::seed, Brightness::light).colors.surfaceContainer;
    auto fills = view.canvas().fillsOf(look);
    // Any count other than one gives an empty rectangle, which callers can tell by its height of
    // 0.
    return fills.size() == 1 ? fills[0]->rect : Rect{};
  }
  // Drawn whole, inside the menu's clip and inside the view.
  bool inView(const std::string& text) const {
    const testing::PaintOp* op = view.canvas().findText(text);
    // Checks the vertical extent alone. An entry cut by the edge of the menu's clip counts as out
    // of view, even though its text is on the canvas.
    return op && op->rect.y >= std::max(0.0, op->clip.y) &&
           op->rect.bottom() <= std::min(size.height, op->clip.bottom());
  }
};

// As many entries as the program's language menu, the last the longest way
// down; one of them checked.
std::vector<PopupMenuEntry> sixteenLanguages(size_t checked = 0) {
  std::vector<PopupMenuEntry> entries;
  for (const char* name : {"English", "Русский", "Bahasa Indonesia", "Čeština", "Deutsch",
                           "Español", "Français", "Italiano", "Nederlands", "Polski", "Português",
                           "Svenska", "Türkçe", "中文", "日本語", "한국어"}) {
    entries.push_back({name, name, false});
  }
  entries[checked].checked = true;
  return entries;
}

TEST(PopupMenu, OpensInTheOverlayWithEntries48HighAndAMarkOnTheCheckedOne) {
  MenuPage page;
  page.view.frame();
  EXPECT_FALSE(page.menuShown());
  page.open();
  ASSERT_TRUE(page.menuShown());
  Offset alpha = textAt(page.view, "Alpha"), beta = textAt(page.view, "Beta"),
         gamma = textAt(page.view, "Gamma");
  EXPECT_DOUBLE_EQ(beta.y - alpha.y, PopupMenuButton::entryHeight);
  EXPECT_DOUBLE_EQ(gamma.y - beta.y, PopupMenuButton::entryHeight);
  // One check mark, on Beta's line and before it; the unchecked and the
  // plain entries start at the same place.
  auto marks = page.view.canvas().ofKind(testing::OpKind::text);
  // Icons are drawn as text too, so the text operations are narrowed down to the check glyph.
  std::erase_if(marks, [](const testing::PaintOp* op) { return op->text != utf8(icons::check); });
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_DOUBLE_EQ(marks[0]->rect.center().y, beta.y);
  EXPECT_LT(marks[0]->rect.right(), page.view.canvas().findText("Beta")->rect.x);
  EXPECT_DOUBLE_EQ(page.view.canvas().findText("Alpha")->rect.x,
                   page.view.canvas().findText("Beta")->rect.x);
  // Opened from the right edge, it stays on the screen.
  for (const auto& op : page.view.canvas().ops()) EXPECT_LE(op.rect.right(), 800);
}

TEST(PopupMenu, ChoosingAnEntryClosesTheMenuAndReportsItsValue) {
  MenuPage page;
  page.open();
  // Gamma is checkable but unchecked, and choosing it reports its value just like a plain entry.
  page.view.tap(textAt(page.view, "Gamma"));
  page.view.pump();
  EXPECT_EQ(page.chosen, (std::vector<std::string>{"c"}));
  EXPECT_FALSE(page.menuShown());
}

TEST(PopupMenu, AClickOutsideOrEscapeClosesItWithoutAChoice) {
  MenuPage page;
  page.open();
  page.view.tap({100, 500});
  page.view.pump();
  EXPECT_FALSE(page.menuShown());

  // Opening the same page again also shows that the click outside left the button usable.
  page.open();
  ASSERT_TRUE(page.menuShown());
  // A true result means that the key was taken by something in the view, here the open menu.
  EXPECT_TRUE(page.view.key(KeyKind::down, testing::escapeKey));
  page.view.pump();
  EXPECT_FALSE(page.menuShown());
  EXPECT_TRUE(page.chosen.empty());
}

TEST(PopupMenu, TakesTheKeyboardWhileOpenAndGivesTheFocusBack) {
  MenuPage page;
  page.view.frame();
  ASSERT_EQ(page.pageFocus, (std::vector<bool>{true}));
  page.open();
  page.view.key(KeyKind::down, 0x70004);  // A
  page.view.key(KeyKind::down, testing::escapeKey);
  page.view.pump();
  EXPECT_TRUE(page.pageKeys.empty());
  // The page has the focus at the start, loses it when the menu opens and gets it back when the
  // menu closes.
  EXPECT_EQ(page.pageFocus, (std::vector<bool>{true, false, true}));
  // The same key as before now arrives at the page, so the empty log above was the menu's doing.
  page.view.key(KeyKind::down, 0x70004);
  EXPECT_EQ(page.pageKeys, (std::vector<uint32_t>{0x70004}));
}

TEST(PopupMenu, TheArrowKeysMoveThroughTheEntriesAndEnterChooses) {
  MenuPage page;
  page.open();
  // The entry reached by key is recognised by its highlight, the text colour at hover opacity.
  // reachedRow gives the middle of that fill, or −1 unless there is exactly one.
  Color reached = Color(Theme::fromSeed(testing::seed, Brightness::light).colors.onSurface)
                      .withOpacity(InkArea::hoverOpacity);
  auto reachedRow = [&] {
    auto fills = page.view.canvas().fillsOf(reached);
    return fills.size() == 1 ? fills[0]->rect.center().y : -1.0;
  };
  // Opening reaches no entry, not even the checked Beta, which is why the first step down lands on
  // Alpha.
  EXPECT_EQ(reachedRow(), -1.0);
  struct Step {
    uint32_t key;
    // 0x70051 moves down and 0x70052 up, and both wrap: up from Alpha goes to Gamma, and down from
    // there back to Alpha. The last step ends on Beta, the entry that Enter then chooses.
    const char* entry;
  } steps[] = {{0x70051, "Alpha"}, {0x70051, "Beta"},  {0x70052, "Alpha"},
               {0x70052, "Gamma"}, {0x70051, "Alpha"}, {0x70051, "Beta"}};
  for (const Step& step : steps) {
    EXPECT_TRUE(page.view.key(KeyKind::down, step.key));
    page.view.pump();
    EXPECT_DOUBLE_EQ(reachedRow(), textAt(page.view, step.entry).y) << step.entry;
  }
  EXPECT_TRUE(page.view.key(KeyKind::down, 0x70028));  // Enter
  page.view.pump();
  EXPECT_EQ(page.chosen, (std::vector<std::string>{"b"}));
  EXPECT_FALSE(page.menuShown());
}

TEST(PopupMenu, ShowsTheToolkitsMenuTooltipUnlessGivenOne) {
  struct Case {
    std::optional<std::string> tooltip;
    std::string locale;
    std::string shown;
  } cases[] = {
      {{}, "en", "Show menu"}, {{}, "de", "Menü anzeigen"}, {"Language", "de", "Language"}};
  for (const Case& c : cases) {
    MenuPage page{.tooltip = c.tooltip, .locale = c.locale};
    page.view.frame();
    page.view.pointer(ENGINE_POINTER_MOVE, glyphAt(page.view, icons::moreVert));
    page.view.pump();
    // The tooltip appears after the pointer has rested for waitDuration. The pump before this
    // handles the hover, and the one after it draws the tooltip.
    page.view.advance(Tooltip::waitDuration);
    page.view.pump();
    EXPECT_NE(page.view.canvas().findText(c.shown), nullptr) << c.shown;
  }
}

TEST(PopupMenu, ALabelledButtonShowsItsTextAndAnArrowAcrossItsWidthAndOpensTheMenu) {
  std::vector<std::string> chosen;
  TestView view{
      MaterialApp(testing::appOptions([&](BuildContext&) -> Widget {
        return Align(Alignment::topLeft,
                     SizedBox({200, {}},
                              PopupMenuButton(
                                  {.label = "Board",
                                   .entries = {{"a", "Alpha", true}, {"b", "Beta", false}},
                                   .onSelected = [&](const std::string& v) { chosen.push_back(v); },
                                   .tooltip = "Pick a board"})));
      })),
      {800, 600}};
  view.frame();
  const auto* label = view.canvas().findText("Board");
  const auto* arrow = view.canvas().findText(utf8(icons::arrowDropDown));
  ASSERT_NE(label, nullptr);
  ASSERT_NE(arrow, nullptr);
  // With a label the button shows the arrow in place of the usual menu icon.
  EXPECT_EQ(view.canvas().findText(utf8(icons::moreVert)), nullptr);
  EXPECT_LT(label->rect.right(), arrow->rect.x);
  // Past 160 means within the last 40 of the button's 200.
  EXPECT_GT(arrow->rect.x, 160) << "the arrow is not at the button's end";
  EXPECT_DOUBLE_EQ(label->rect.center().y, arrow->rect.center().y);

  view.pointer(ENGINE_POINTER_MOVE, label->rect.center());
  view.pump();
  view.advance(Tooltip::waitDuration);
  view.pump();
  EXPECT_NE(view.canvas().findText("Pick a board"), nullptr);

  view.tap(textAt(view, "Board"));
  view.pump();
  view.tap(textAt(view, "Beta"));
  view.pump();
  EXPECT_EQ(chosen, (std::vector<std::string>{"b"}));
}

TEST(PopupMenu, OpensBelowItsButtonElseAboveElseWhereItFitsInsideTheView) {
  // For inside, the test asks no more than what holds for every case: margins kept and the first
  // entry visible.
  enum class Where { below, above, inside };
  struct Case {
    const char* name;
    bool tall;
    Alignment at;
    Size size;
    Where where;
  } cases[] = {
      {"short, button at the top", false, Alignment::topRight, {800, 600}, Where::below},
      {"short, button at the bottom", false, Alignment::bottomRight, {800, 600}, Where::above},
      {"tall, room below", true, Alignment::topRight, {800, 1000}, Where::below},
      {"tall, room above", true, Alignment::bottomRight, {800, 1000}, Where::above},
      {"tall, smallest window", true, Alignment::topRight, {680, 480}, Where::inside},
      {"tall, 700 x 500", true, Alignment::topRight, {700, 500}, Where::inside},
      {"tall, 700 x 500, button at the bottom",
       true,
       Alignment::bottomRight,
       {700, 500},
       Where::inside},
      {"tall, usual window", true, Alignment::topRight, {1100, 760}, Where::inside},
  };
  for (const Case& c : cases) {
    MenuPage page{
        .entries = c.tall ? sixteenLanguages() : MenuPage{}.entries, .at = c.at, .size = c.size};
    page.open();
    Rect button = page.view.canvas().findText(utf8(icons::moreVert))->rect;
    Rect menu = page.panel();
    // panel() gives height 0 if the menu was not found, and the comparisons after this would then
    // say nothing about it.
    ASSERT_GT(menu.height, 0) << c.name;
    const double margin = 8;
    EXPECT_GE(menu.x, margin) << c.name;
    EXPECT_GE(menu.y, margin) << c.name;
    EXPECT_LE(menu.right(), c.size.width - margin) << c.name;
    EXPECT_LE(menu.bottom(), c.size.height - margin) << c.name;
    if (c.where == Where::below) {
      EXPECT_GT(menu.y, button.bottom()) << c.name;
    } else if (c.where == Where::above) {
      EXPECT_LT(menu.bottom(), button.y) << c.name;
    }
    const std::string first = c.tall ? "English" : "Alpha";
    // In the tall list the checked entry is the first one, so opening at the checked entry leaves
    // the top in view.
    EXPECT_TRUE(page.inView(first)) << c.name;
  }
}

TEST(PopupMenu, TheKeysScrollATallMenuToTheEntryTheyReach) {
  struct Case {
    const char* name;
    std::vector<uint32_t> keys;
  } cases[] = {
      {"End", {0x7004D}},
      {"up from none", {0x70052}},
      {"down fifteen times", std::vector<uint32_t>(16, 0x70051)},
  };
  for (const Case& c : cases) {
    MenuPage page{.entries = sixteenLanguages(), .size = {700, 500}};
    page.open();
    ASSERT_FALSE(page.inView("한국어")) << "precondition: the menu is taller than the view";
    for (uint32_t key : c.keys) {
      EXPECT_TRUE(page.view.key(KeyKind::down, key));
      // Pumping after each key lets the scroll position follow before the next key is sent.
      page.view.pump();
    }
    EXPECT_TRUE(page.inView("한국어")) << c.name;
    EXPECT_FALSE(page.inView("English")) << c.name;

    // Home goes back up; Enter then chooses the first entry.
    EXPECT_TRUE(page.view.key(KeyKind::down, 0x7004A));
    page.view.pump();
    EXPECT_TRUE(page.inView("English")) << c.name;
    EXPECT_FALSE(page.inView("한국어")) << c.name;
    page.view.key(KeyKind::down, 0x70028);
    page.view.pump();
    EXPECT_EQ(page.chosen, (std::vector<std::string>{"English"})) << c.name;
  }
}

TEST(PopupMenu, ATallMenuOpensScrolledToItsCheckedEntry) {
  // Index 15 is the last entry. At a view height of 500 the first and the last cannot both be
  // visible, so seeing the last proves that the menu was scrolled when it opened.
  MenuPage page{.entries = sixteenLanguages(15), .size = {700, 500}};
  page.open();
  EXPECT_TRUE(page.inView("한국어"));
  EXPECT_FALSE(page.inView("English"));
}

TEST(PopupMenu, TheWheelScrollsATallMenuToItsLastEntry) {
  MenuPage page{.entries = sixteenLanguages(), .size = {680, 480}};
  page.open();
  Offset inside = page.panel().center();
  // The bound keeps a menu that does not scroll from looping forever; the assertion after the loop
  // then fails. Twenty notches of 48 make 960, more than the whole list's 768.
  for (int notch = 0; notch < 20 && !page.inView("한국어"); ++notch) {
    page.view.pointer(ENGINE_POINTER_SCROLL, inside, ENGINE_BUTTON_NONE, 48);
    page.view.pump();
  }
  ASSERT_TRUE(page.inView("한국어"));
  EXPECT_FALSE(page.inView("English"));
  // The tap goes to where the entry is drawn after scrolling, so this also checks that hits follow
  // the scroll offset.
  page.view.tap(textAt(page.view, "한국어"));
  page.view.pump();
  EXPECT_EQ(page.chosen, (std::vector<std::string>{"한국어"}));
}

}  // namespace
}  // namespace ui
