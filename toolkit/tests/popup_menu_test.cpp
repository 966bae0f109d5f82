#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "toolkit/focus/focus.h"
#include "toolkit/layout/align.h"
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
  std::vector<std::string> chosen = {};
  std::vector<bool> pageFocus = {};
  std::vector<uint32_t> pageKeys = {};
  std::optional<std::string> tooltip = {};
  std::string locale = "en";
  TestView view{MaterialApp(app())};

  MaterialAppOptions app() {
    MaterialAppOptions options = testing::appOptions([this](BuildContext&) -> Widget {
      FocusOptions focus;
      focus.autofocus = true;
      focus.onFocusChange = [this](bool focused) { pageFocus.push_back(focused); };
      focus.onKey = [this](FocusNode&, const KeyEvent& event) {
        pageKeys.push_back(event.usage);
        return KeyResult::handled;
      };
      return Focus(
          focus,
          Align(Alignment::topRight,
                PopupMenuButton(
                    {.icon = icons::moreVert,
                     .entries = {{"a", "Alpha", {}}, {"b", "Beta", true}, {"c", "Gamma", false}},
                     .onSelected = [this](const std::string& v) { chosen.push_back(v); },
                     .tooltip = tooltip})));
    });
    options.locale = {locale};
    return options;
  }

  void open() {
    view.frame();
    view.tap(glyphAt(view, icons::moreVert));
    view.pump();
  }
  bool menuShown() const { return view.canvas().findText("Alpha") != nullptr; }
};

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

  page.open();
  ASSERT_TRUE(page.menuShown());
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
  EXPECT_EQ(page.pageFocus, (std::vector<bool>{true, false, true}));
  page.view.key(KeyKind::down, 0x70004);
  EXPECT_EQ(page.pageKeys, (std::vector<uint32_t>{0x70004}));
}

TEST(PopupMenu, TheArrowKeysMoveThroughTheEntriesAndEnterChooses) {
  MenuPage page;
  page.open();
  Color reached = Color(Theme::fromSeed(testing::seed, Brightness::light).colors.onSurface)
                      .withOpacity(InkArea::hoverOpacity);
  auto reachedRow = [&] {
    auto fills = page.view.canvas().fillsOf(reached);
    return fills.size() == 1 ? fills[0]->rect.center().y : -1.0;
  };
  EXPECT_EQ(reachedRow(), -1.0);
  struct Step {
    uint32_t key;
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
    page.view.advance(Tooltip::waitDuration);
    page.view.pump();
    EXPECT_NE(page.view.canvas().findText(c.shown), nullptr) << c.shown;
  }
}

}  // namespace
}  // namespace ui
