#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "tester/src/logic/key_layouts.h"
#include "tester/src/logic/layout_family.h"

namespace lumacet {

// "full", "tkl", "75", "60": the second half of a stored layout name.
std::string_view sizeName(BoardSize size);

// The blocks of one board size, derived from its family's full-size blocks.
// The blocks point into the board itself, so it is neither copied nor moved.
class SizedBoard {
 public:
  SizedBoard(const FamilyTable& family, BoardSize size);
  SizedBoard(const SizedBoard&) = delete;
  SizedBoard& operator=(const SizedBoard&) = delete;

  std::span<const KeyBlock> blocks() const { return blocks_; }

 private:
  void buildSeventyFive(KeyBlock main);
  void buildSixty(KeyBlock main);

  // Rows this size changes, and the rows of its one block.
  std::vector<std::vector<KeySlot>> ownRows_;
  std::vector<KeyRow> rows_;
  std::vector<KeyBlock> blocks_;
};

}  // namespace lumacet
