/*
 * Stacks two children in all the room given. The board is laid out first, because the height it
 * takes decides where the log starts and how much is left for it.
 */
#include "tester/src/ui/home_view/board_and_log.h"

#include <algorithm>

namespace lumacet {
namespace {

class BoardAndLogElement : public ui::Element {
 protected:
  std::vector<ui::Widget> buildChildren() override {
    const auto& widget = widgetAs<BoardAndLog>();
    // performLayout relies on this order: child 0 is the board, child 1 the log.
    return {widget.board(), widget.log()};
  }

  ui::Size performLayout(const ui::Constraints& constraints) override {
    const ui::Size room = constraints.biggest();
    ui::Element& board = *children()[0];
    ui::Element& log = *children()[1];
    // At a height of 600 the log keeps 160 and the board may take 440; at 300 it keeps 100,
    // leaving 200.
    const double kept = std::min(BoardAndLog::minLogHeight, room.height / 3);
    const ui::Size boardSize = board.layout({0, room.width, 0, room.height - kept});
    board.setOffset({(room.width - boardSize.width) / 2, 0});
    log.setOffset({0, boardSize.height});
    log.layout(ui::Constraints::tight({room.width, room.height - boardSize.height}));
    return room;
  }
};

}  // namespace

std::unique_ptr<ui::Element> BoardAndLog::createElement() const {
  return std::make_unique<BoardAndLogElement>();
}

}  // namespace lumacet
