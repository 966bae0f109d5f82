/*
 * Tests the about dialog and its licence viewer by what appears on a test view's canvas. AboutPage
 * wraps an app with a single button; its helpers find a text where it was last drawn, tap there
 * and pump a frame. Each step therefore depends on the frame before it, and a text must be on
 * screen before it can be tapped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "toolkit/focus/focus.h"
#include "toolkit/layout/align.h"
#include "toolkit/material/about/about_dialog.h"
#include "toolkit/material/about/licenses.h"
#include "toolkit/material/widgets/buttons.h"
#include "toolkit/tests/material_test_app.h"
#include "toolkit/widgets/icons.h"
#include "toolkit/widgets/text.h"

namespace ui {
namespace {

using testing::glyphAt;
using testing::TestView;
using testing::textAt;

// A page with a button that opens the about dialog.
struct AboutPage {
  // Read through this when the button is pressed, not when the page is built. The lambdas keep
  // that pointer, so a page must not be copied or moved once made.
  std::string name;
  TestView view{MaterialApp(testing::appOptions([this](BuildContext&) -> Widget {
    return Center(Builder([this](BuildContext& context) -> Widget {
      return TextButton({.label = "Open", .onPressed = [this, &context] {
                           showAboutDialog(context, {.applicationName = name,
                                                     .applicationVersion = "1.2.3",
                                                     .applicationLegalese = "© 2026 Maker",
                                                     .children = {Text("Extra line")}});
                         }});
    }));
  }))};

  void open() {
    // Drawn unasked, because textAt needs the button on the canvas. This also lets open() be
    // called again after the dialog has closed.
    view.frame();
    view.tap(textAt(view, "Open"));
    view.pump();
  }
  // Compares whole texts: "Widget" would not find "Widget Works".
  bool shown(const std::string& text) const { return view.canvas().findText(text) != nullptr; }
  void tap(const std::string& text) {
    view.tap(textAt(view, text));
    view.pump();
  }
};

TEST(AboutDialog, ShowsNameVersionLegaleseAndChildrenAboveItsButtons) {
  AboutPage page{.name = "Widget Works"};
  page.open();
  std::vector<std::string> order{"Widget Works", "1.2.3",         "© 2026 Maker",
                                 "Extra line",   "View licenses", "Close"};
  // Below any visible position, so the first text passes even at y 0. Equal positions are allowed,
  // since the two buttons may share a row.
  double last = -1;
  for (const auto& text : order) {
    const testing::PaintOp* op = page.view.canvas().findText(text);
    ASSERT_NE(op, nullptr) << text;
    EXPECT_GE(op->rect.y, last) << text;
    last = op->rect.y;
  }
  // Height cannot order buttons on one row, so their x positions are compared.
  EXPECT_LT(textAt(page.view, "View licenses").x, textAt(page.view, "Close").x);
}

TEST(AboutDialog, TakesTheAppsTitleWhenGivenNoName) {
  AboutPage page;
  page.open();
  // The page never mentions "Demo"; it has to come from the options of the app around it.
  EXPECT_TRUE(page.shown("Demo"));
}

TEST(AboutDialog, ClosesByItsButtonByEscapeAndByAClickBesideIt) {
  AboutPage page{.name = "Widget Works"};
  page.open();
  page.tap("Close");
  EXPECT_FALSE(page.shown("Widget Works"));

  page.open();
  page.view.key(KeyKind::down, testing::escapeKey);
  page.view.pump();
  EXPECT_FALSE(page.shown("Widget Works"));

  page.open();
  // The view is 800 × 600 by default, so this point is in the top left corner, away from the
  // centred dialog.
  page.view.tap({4, 4});
  page.view.pump();
  EXPECT_FALSE(page.shown("Widget Works"));
  // A click inside the dialog keeps it.
  page.open();
  page.tap("1.2.3");
  EXPECT_TRUE(page.shown("Widget Works"));
}

TEST(LicenseViewer, ListsTheShippedComponentsAndShowsTheChosenLicence) {
  auto licenses = shippedLicenses();
  // Stops the test here if the list is short, as index 3 is read further down.
  ASSERT_GE(licenses.size(), 5u);
  std::vector<std::string> components;
  for (const auto& license : licenses) components.emplace_back(license.component);
  // The first four are expected on every platform, the rest depends on the one built for.
  for (const char* expected :
       {"DejaVu fonts", "WenQuanYi Micro Hei", "Material icons font", "nlohmann-json",
#ifdef _WIN32
        "mingw-w64 runtime"
#else
        "SDL2", "Cairo", "Pango", "GLib", "HarfBuzz", "fontconfig", "FreeType"
#endif
       }) {
    EXPECT_NE(std::find(components.begin(), components.end(), expected), components.end())
        << expected;
  }
  // The length tells a real licence text from an empty entry or a mere name.
  for (const auto& license : licenses) EXPECT_GT(license.text.size(), 500u) << license.component;

  AboutPage page{.name = "Widget Works"};
  page.open();
  page.tap("View licenses");
  ASSERT_TRUE(page.shown("Licenses"));
  for (const auto& component : components) EXPECT_TRUE(page.shown(component)) << component;
  // The first licence is open before anything is chosen.
  EXPECT_TRUE(page.shown(std::string(licenses[0].text)));
  // components was filled in the order of licenses, so index 3 names the same entry in both.
  // Choosing it must replace the first text, not add to it.
  page.tap(components[3]);
  EXPECT_TRUE(page.shown(std::string(licenses[3].text)));
  EXPECT_FALSE(page.shown(std::string(licenses[0].text)));

  // Closing the viewer goes back to the dialog, which Escape then closes.
  page.view.tap(glyphAt(page.view, icons::close));
  page.view.pump();
  EXPECT_FALSE(page.shown("Licenses"));
  EXPECT_TRUE(page.shown("Widget Works"));
  page.view.key(KeyKind::down, testing::escapeKey);
  page.view.pump();
  EXPECT_FALSE(page.shown("Widget Works"));
}

TEST(LicenseViewer, EscapeClosesOnlyTheViewer) {
  AboutPage page{.name = "Widget Works"};
  page.open();
  page.tap("View licenses");
  // One Escape must reach only the topmost layer: the viewer goes and the dialog under it stays.
  page.view.key(KeyKind::down, testing::escapeKey);
  page.view.pump();
  EXPECT_FALSE(page.shown("Licenses"));
  EXPECT_TRUE(page.shown("Widget Works"));
}

}  // namespace
}  // namespace ui
