/*
 * Pins down the 104-key board through the tables that describe it: USB HID codes to key ids, the
 * blocks of rows, and the slots looked up by id. The tables are checked against one another and
 * against fixed figures, so a key added to or removed from just one of them makes a test fail.
 * Gaps are slots with an empty id: they take up width in a row but stay out of the key counts and
 * the lookup.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "tester/src/logic/models.h"

namespace lumacet {
namespace {

TEST(ModelsTest, HidMapAndBoardNameTheSameKeysOneToOne) {
  const auto& hidMap = usbHidToKeyId();
  std::set<std::string_view> mappedIds;
  for (const auto& [code, id] : hidMap) {
    EXPECT_TRUE(slotById().contains(id)) << code << " names " << id << ", not on the board";
    // The set folds repeated ids together: if two codes named one key, the map could still hold
    // 104 entries but this set only 103.
    mappedIds.insert(id);
  }
  EXPECT_EQ(hidMap.size(), 104u);
  EXPECT_EQ(mappedIds.size(), 104u) << "two codes name the same key";
  for (const auto& [id, slot] : slotById()) {
    EXPECT_TRUE(mappedIds.contains(id)) << id << " has no code";
  }
  EXPECT_EQ(totalKeyCount(), 104);
  EXPECT_EQ(slotById().size(), 104u);
}

TEST(ModelsTest, BlocksHaveTheirRowsKeysAndWidths) {
  struct Expected {
    const char* name;
    KeyBlock block;
    size_t rows;
    int keys;
    double rowWidth;
  };
  const Expected blocks[] = {
      {"main", mainBlock, 6, 74, 15},
      {"nav", navCluster, 6, 13, 3},
      {"numpad", numpadBlock, 5, 17, 4},
  };
  // The expected blocks must stand in the order of boardBlocks, since they are paired by index.
  // Comparing data() checks that both refer to the same rows in memory, not to equal copies. The
  // key counts add up to the board: 74 + 13 + 17 = 104.
  for (size_t b = 0; b < std::size(blocks); ++b) {
    const Expected& expected = blocks[b];
    EXPECT_EQ(boardBlocks[b].data(), expected.block.data()) << expected.name;
    EXPECT_EQ(expected.block.size(), expected.rows) << expected.name;
    int keys = 0;
    for (size_t r = 0; r < expected.block.size(); ++r) {
      double width = 0;
      for (const KeySlot& slot : expected.block[r]) {
        width += slot.width;
        if (!slot.id.empty()) ++keys;
      }
      EXPECT_DOUBLE_EQ(width, expected.rowWidth) << expected.name << " row " << r + 1;
    }
    EXPECT_EQ(keys, expected.keys) << expected.name;
  }
}

TEST(ModelsTest, GapsAreBlankAndComeInThreeSizes) {
  // A multiset keeps repeats, so the number of gaps of each width is checked too, while their
  // order on the board does not matter.
  std::multiset<double> gapWidths;
  for (const KeyBlock& block : boardBlocks) {
    for (const KeyRow& row : block) {
      for (const KeySlot& slot : row) {
        if (!slot.id.empty()) continue;
        EXPECT_EQ(slot.label, "");
        gapWidths.insert(slot.width);
      }
    }
  }
  EXPECT_EQ(gapWidths, (std::multiset<double>{0.5, 0.5, 0.5, 0.5, 1, 1, 1, 1, 3}));
}

TEST(ModelsTest, SlotsCarryTheirLabelsAndWidths) {
  struct Case {
    const char* id;
    std::string_view label;
    double width;
  };
  // Labels written as UTF-8 bytes so that the exact code points are checked.
  const Case cases[] = {
      {"space", "", 6.25},
      {"backspace", "\xE2\x8C\xAB", 2},
      {"numpad0", "0", 2},
      {"numpadEnter", "Enter", 1},
      {"enter", "Enter", 2.25},
      {"minus", "\xE2\x88\x92", 1},
      {"numpadSubtract", "\xE2\x88\x92", 1},
      {"contextMenu", "\xE2\x98\xB0", 1.25},
      {"arrowUp", "\xE2\x86\x91", 1},
      {"arrowLeft", "\xE2\x86\x90", 1},
      {"arrowDown", "\xE2\x86\x93", 1},
      {"arrowRight", "\xE2\x86\x92", 1},
      {"backquote", "\x60", 1},
      {"backslash", "\x5C", 1.5},
      {"quote", "\x27", 1},
      {"shiftLeft", "Shift", 2.25},
      {"shiftRight", "Shift", 2.75},
      {"capsLock", "Caps", 1.75},
      {"metaRight", "Win", 1.25},
  };
  for (const Case& c : cases) {
    const auto found = slotById().find(c.id);
    // Ends the test when the id is missing, because the lines below dereference the iterator.
    ASSERT_NE(found, slotById().end()) << c.id;
    EXPECT_EQ(found->second.id, c.id);
    EXPECT_EQ(found->second.label, c.label) << c.id;
    EXPECT_DOUBLE_EQ(found->second.width, c.width) << c.id;
  }
  EXPECT_FALSE(slotById().contains(""));
  EXPECT_FALSE(slotById().contains("f13"));
}

// 0x10004 shares its low 16 bits with keyA's code 4, so a lookup that cut the code to 16 bits
// would find keyA instead of nothing.
TEST(ModelsTest, BoardIdForHid) {
  struct Case {
    int code;
    std::optional<std::string_view> id;
  };
  const Case cases[] = {
      {4, "keyA"},         {29, "keyZ"},          {30, "digit1"},
      {38, "digit9"},      {39, "digit0"},        {58, "f1"},
      {69, "f12"},         {101, "contextMenu"},  {228, "controlRight"},
      {44, "space"},       {99, "numpadDecimal"}, {231, "metaRight"},
      {0, std::nullopt},   {1, std::nullopt},     {50, std::nullopt},
      {100, std::nullopt}, {103, std::nullopt},   {104, std::nullopt},
      {115, std::nullopt}, {232, std::nullopt},   {0x10004, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(boardIdForHid(c.code), c.id) << c.code;
}

// The number has at least two upper-case hex digits, padded with a zero, and more when needed: 4
// gives 04, and 418 = 1*256 + 10*16 + 2 gives 1A2.
TEST(ModelsTest, HidLabel) {
  struct Case {
    int code;
    const char* label;
  };
  const Case cases[] = {
      {4, "HID 0x04"},    {0, "HID 0x00"},   {224, "HID 0xE0"},
      {418, "HID 0x1A2"}, {255, "HID 0xFF"}, {0xABCDE, "HID 0xABCDE"},
  };
  for (const Case& c : cases) EXPECT_EQ(hidLabel(c.code), c.label) << c.code;
}

}  // namespace
}  // namespace lumacet
