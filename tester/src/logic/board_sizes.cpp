#include "tester/src/logic/board_sizes.h"

#include <algorithm>

namespace lumacet {

// What each size keeps of its family's full board (Fn has no usage: where a
// board has one, a gap stands). Keys per family: ANSI, ISO, JIS, Korean, ABNT2.
// - full: main block, navigation cluster and numeric pad; 104, 105, 109, 106, 107.
// - tkl: no numeric pad (17 keys, 18 on ABNT2); 87, 88, 92, 89, 89.
// - 75: one block: the F row closer together with PrtSc and Del at its end,
//   Home, PgUp, PgDn and End in a column at the right, the arrows under it
//   beside a shorter right Shift, and Alt, Fn, Ctrl at the right of the
//   bottom row. Omits the pad, Scroll Lock, Pause, Insert, right Win and
//   Menu; 82, 83, 87, 84, 84.
// - 60: the five alphanumeric rows with Esc in place of the backquote key and
//   Fn in place of the right Win. Omits the pad, the navigation cluster,
//   F1 to F12, the backquote key and right Win; 60, 61, 65, 62, 62.
namespace {

constexpr KeySlot gap(double width) { return {"", "", width}; }

KeySlot slotIn(KeyBlock block, std::string_view id) {
  for (const KeyRow& row : block) {
    for (const KeySlot& slot : row) {
      if (slot.id == id) return slot;
    }
  }
  return gap(1);
}

KeySlot resized(KeySlot slot, double width) {
  slot.width = width;
  return slot;
}

std::vector<KeySlot> withKeys(KeyRow row, std::initializer_list<std::string_view> navIds) {
  std::vector<KeySlot> slots(row.begin(), row.end());
  for (std::string_view id : navIds) slots.push_back(slotIn(navCluster, id));
  return slots;
}

}  // namespace

std::string_view sizeName(BoardSize size) {
  switch (size) {
    case BoardSize::full:
      return "full";
    case BoardSize::tenkeyless:
      return "tkl";
    case BoardSize::seventyFive:
      return "75";
    case BoardSize::sixty:
      break;
  }
  return "60";
}

SizedBoard::SizedBoard(const FamilyTable& family, BoardSize size) {
  switch (size) {
    case BoardSize::full:
      blocks_ = {family.main, navCluster, family.numpad};
      return;
    case BoardSize::tenkeyless:
      blocks_ = {family.main, navCluster};
      return;
    case BoardSize::seventyFive:
      buildSeventyFive(family.main);
      break;
    case BoardSize::sixty:
      buildSixty(family.main);
      break;
  }
  blocks_ = {rows_};
}

void SizedBoard::buildSeventyFive(KeyBlock main) {
  std::vector<KeySlot> top;
  for (const KeySlot& slot : main[0]) top.push_back(slot.id.empty() ? gap(slot.width / 2) : slot);
  top.push_back(slotIn(navCluster, "printScreen"));
  top.push_back(slotIn(navCluster, "delete"));

  // The right Shift gives the up arrow a unit, keeping one itself; the left
  // Shift gives what it cannot.
  std::vector<KeySlot> shiftRow = withKeys(main[4], {"arrowUp", "end"});
  double owed = 1;
  for (std::string_view id : {"shiftRight", "shiftLeft"}) {
    auto shift = std::ranges::find(shiftRow, id, &KeySlot::id);
    const double given = std::min(owed, shift->width - 1);
    shift->width -= given;
    owed -= given;
  }

  std::vector<KeySlot> bottom;
  for (const KeySlot& slot : main[5]) {
    if (slot.id == "altRight") break;
    bottom.push_back(slot);
  }
  bottom.insert(bottom.end(),
                {resized(slotIn(main, "altRight"), 1), gap(1),
                 resized(slotIn(main, "controlRight"), 1), slotIn(navCluster, "arrowLeft"),
                 slotIn(navCluster, "arrowDown"), slotIn(navCluster, "arrowRight")});

  ownRows_ = {top,
              withKeys(main[1], {"home"}),
              withKeys(main[2], {"pageUp"}),
              withKeys(main[3], {"pageDown"}),
              shiftRow,
              bottom};
  rows_.assign(ownRows_.begin(), ownRows_.end());
}

void SizedBoard::buildSixty(KeyBlock main) {
  std::vector<KeySlot> digits(main[1].begin(), main[1].end());
  digits.front() = resized(slotIn(main, "escape"), digits.front().width);
  std::vector<KeySlot> bottom(main[5].begin(), main[5].end());
  auto meta = std::ranges::find(bottom, "metaRight", &KeySlot::id);
  *meta = gap(meta->width);
  ownRows_ = {digits, bottom};
  rows_ = {ownRows_[0], main[2], main[3], main[4], ownRows_[1]};
}

}  // namespace lumacet
