#pragma once

#include "toolkit/widgets/element.h"

namespace lumacet {

// The board over the event log: the board takes the height it needs,
// scaled down to the width, but leaves the log minLogHeight (or a third of
// the height, when that is less); the log takes all the board leaves.
class BoardAndLog : public ui::WidgetBase {
 public:
  BoardAndLog(ui::Widget board, ui::Widget log) : board_(std::move(board)), log_(std::move(log)) {}
  const ui::Widget& board() const { return board_; }
  const ui::Widget& log() const { return log_; }
  std::unique_ptr<ui::Element> createElement() const override;

  static constexpr double minLogHeight = 160;

 private:
  ui::Widget board_;
  ui::Widget log_;
};

}  // namespace lumacet
