/*
 * Follows keyboard focus and key events through Focus widgets mounted in a test view. A key goes
 * first to the handler of the focused node and travels outwards until a layer handles it, and
 * key() reports whether one did. Focus itself is moved by autofocus, by requests on a node, by the
 * view losing and regaining focus, and by a node leaving the tree. The handlers append to local
 * vectors, so the tests can check order as well as outcome.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/focus/focus.h"
#include "toolkit/layout/flex.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/testing/test_view.h"
#include "toolkit/widgets/stateful.h"

namespace ui {
namespace {

using testing::TestView;

constexpr uint32_t keyA = 0x070004;
constexpr uint32_t keyTab = 0x07002B;
constexpr uint32_t keyF13 = 0x070068;

TEST(Focus, KeysGoToTheFocusedNodeAndIgnoredOnesTravelOutwards) {
  std::vector<std::string> seen;
  FocusNode node("keyboard-board");
  // The inner layer takes key-downs and key-ups of A and Tab; the outer one
  // takes what is left of A and Tab (their repeats); nobody takes F13.
  auto inner = [&](FocusNode& target, const KeyEvent& event) {
    // The label shows which node the handler was given, here the focused one.
    seen.push_back("inner:" + target.debugLabel());
    bool known = event.usage == keyA || event.usage == keyTab;
    return known && event.kind != KeyKind::repeat ? KeyResult::handled : KeyResult::ignored;
  };
  auto outer = [&](FocusNode&, const KeyEvent& event) {
    seen.push_back("outer");
    return event.usage == keyF13 ? KeyResult::ignored : KeyResult::handled;
  };
  // The tree keeps a pointer to the node, which is declared before the view so that it outlives
  // it.
  TestView view(Focus({.onKey = outer},
                      Focus({.node = &node, .autofocus = true, .onKey = inner}, SizedBox({}))));
  view.frame();
  ASSERT_TRUE(node.hasFocus());

  struct Case {
    KeyKind kind;
    uint32_t usage;
    bool handled;
    std::vector<std::string> seen;
  };
  const std::vector<Case> cases = {
      {KeyKind::down, keyA, true, {"inner:keyboard-board"}},
      {KeyKind::repeat, keyA, true, {"inner:keyboard-board", "outer"}},
      {KeyKind::up, keyA, true, {"inner:keyboard-board"}},
      {KeyKind::down, keyTab, true, {"inner:keyboard-board"}},
      {KeyKind::down, keyF13, false, {"inner:keyboard-board", "outer"}},
  };
  for (const Case& c : cases) {
    // Each case lists the handlers of its own key alone, so what the last key left must go.
    seen.clear();
    EXPECT_EQ(view.key(c.kind, c.usage), c.handled) << c.usage;
    EXPECT_EQ(seen, c.seen) << c.usage;
  }
}

TEST(Focus, AKeyReachesItsHandlerWithTheTimeTheEngineGaveIt) {
  std::vector<double> times;
  TestView view(Focus({.autofocus = true,
                       .onKey =
                           [&](FocusNode&, const KeyEvent& event) {
                             times.push_back(event.timeMs);
                             return KeyResult::handled;
                           }},
                      SizedBox({})));
  view.frame();
  view.advance(std::chrono::milliseconds(1234));
  view.key(KeyKind::down, keyA);
  view.advance(std::chrono::milliseconds(7));
  view.key(KeyKind::up, keyA);
  ASSERT_EQ(times.size(), 2u);
  // The clock's starting point is left open, so the first time has just a lower bound; the gap
  // between the two events must be the 7 ms advanced.
  EXPECT_GE(times[0], 1234);
  EXPECT_DOUBLE_EQ(times[1] - times[0], 7);
}

TEST(Focus, AutofocusAndEveryGainAndLossReachTheCallback) {
  std::vector<std::string> changes;
  FocusNode board("board");
  FocusNode other("other");
  auto record = [&](const char* name) {
    // Outlives this call of record, so the name is copied as a pointer, which is good for
    // literals, and the vector is captured by reference.
    return [&changes, name](bool focused) {
      changes.push_back(std::string(name) + (focused ? "+" : "-"));
    };
  };
  TestView view(Column({
      Focus({.node = &board, .autofocus = true, .onFocusChange = record("board")}, SizedBox({})),
      // A second autofocus does not take the focus from the first.
      Focus({.node = &other, .autofocus = true, .onFocusChange = record("other")}, SizedBox({})),
  }));
  view.frame();
  EXPECT_EQ(changes, (std::vector<std::string>{"board+"}));

  // When the view loses focus the node does too, and it gets it back with the view, without a new
  // request.
  view.setViewFocused(false);
  EXPECT_FALSE(board.hasFocus());
  view.setViewFocused(true);
  EXPECT_TRUE(board.hasFocus());
  other.requestFocus();
  board.requestFocus();
  board.requestFocus();  // already focused: no report
  // After the autofocus come the view's loss and return, then the move to other and back. In each
  // move the loss is reported before the gain.
  EXPECT_EQ(changes, (std::vector<std::string>{"board+", "board-", "board+", "board-", "other+",
                                               "other-", "board+"}));
  EXPECT_FALSE(view.key(KeyKind::down, keyA));  // no handler: unhandled, no crash
}

// Shows a focus layer only while shown is set.
class Removable : public StatefulWidget {
 public:
  explicit Removable(FocusNode& node) : node_(&node) {}
  std::unique_ptr<StateBase> createState() const override;
  FocusNode* node_;
};

class RemovableState : public State<Removable> {
 public:
  // Lets the test reach the state inside the tree. It is set when the state is mounted and is not
  // cleared, so use it just while the widget is shown.
  static inline RemovableState* last = nullptr;
  void initState() override { last = this; }
  Widget build(BuildContext&) override {
    // With no Focus in the tree, the node has no place to hold the focus and must give it up.
    if (!shown) return SizedBox({});
    return Focus({.node = widget().node_,
                  .onKey = [](FocusNode&, const KeyEvent&) { return KeyResult::handled; }},
                 SizedBox({}));
  }
  bool shown = true;
};

// Stands below RemovableState because make_unique needs the complete type.
std::unique_ptr<StateBase> Removable::createState() const {
  return std::make_unique<RemovableState>();
}

TEST(Focus, ARequestBeforeTheNodeIsShownWaitsAndANodeThatLeavesLetsGo) {
  FocusNode node("late");
  // Nothing is mounted yet and the widget has no autofocus, so the focus seen after the first
  // frame can come from this request alone.
  node.requestFocus();
  TestView view{Removable(node)};
  view.frame();
  EXPECT_TRUE(node.hasFocus());
  EXPECT_TRUE(view.key(KeyKind::down, keyA));

  // The flag is changed inside setState so that a build is requested, which pump() then carries
  // out.
  RemovableState::last->setState([] { RemovableState::last->shown = false; });
  ASSERT_TRUE(view.pump());
  EXPECT_FALSE(node.hasFocus());
  // The handler left together with its layer, so the key is reported as unhandled.
  EXPECT_FALSE(view.key(KeyKind::down, keyA));
}

}  // namespace
}  // namespace ui
