/*
 * Checks the keyboard layouts as data: for each family and size, the slots that are drawn and the
 * map from HID codes to key ids have to agree. Most tests walk all the layouts and check a rule on
 * each, while tables of cases pin labels, widths and codes of particular boards. Layouts are
 * compared by address, because a lookup by name and a lookup by family and size must give the same
 * object. The last tests tie the default layout to the board tables and check which other family
 * is suggested for a code.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "tester/src/logic/key_layouts.h"

namespace lumacet {
namespace {

// Makes a std::string of the name, since the maps and sets of the first test are keyed by that
// type.
std::string nameOf(const KeyLayout& layout) { return std::string(layout.name); }

// Calls check once per pair of family and size. An ASSERT inside the lambda returns from that call
// only, so the remaining layouts are still checked after one fails.
template <typename Check>
void forEachLayout(Check check) {
  for (LayoutFamily family : layoutFamilies) {
    for (BoardSize size : boardSizes) check(keyLayout(family, size));
  }
}

// Adds up the slots including the gaps, which have a width but an empty id. A tall key counts with
// its upper width alone; its lower part is covered by the gap in the row below.
double rowWidth(KeyRow row) {
  double width = 0;
  for (const KeySlot& slot : row) width += slot.width;
  return width;
}

TEST(KeyLayoutsTest, EachLayoutHasItsNameAndKeyCount) {
  const std::map<std::string, int> counts = {
      {"ansi-full", 104},   {"ansi-tkl", 87},   {"ansi-75", 82},   {"ansi-60", 60},
      {"iso-full", 105},    {"iso-tkl", 88},    {"iso-75", 83},    {"iso-60", 61},
      {"jis-full", 109},    {"jis-tkl", 92},    {"jis-75", 87},    {"jis-60", 65},
      {"korean-full", 106}, {"korean-tkl", 89}, {"korean-75", 84}, {"korean-60", 62},
      {"abnt2-full", 107},  {"abnt2-tkl", 89},  {"abnt2-75", 84},  {"abnt2-60", 62},
  };
  std::set<std::string> seen;
  forEachLayout([&](const KeyLayout& layout) {
    seen.insert(nameOf(layout));
    // Guards the at() below, which would throw for a name that is not in the table.
    ASSERT_TRUE(counts.contains(nameOf(layout))) << layout.name;
    EXPECT_EQ(layout.keyCount(), counts.at(nameOf(layout))) << layout.name;
    EXPECT_EQ(layoutNamed(layout.name), &layout) << layout.name;
  });
  // With each name already known to be in the table, equal sizes mean that all 20 names turned up.
  EXPECT_EQ(seen.size(), counts.size());
  EXPECT_EQ(keyLayout(LayoutFamily::jis, BoardSize::sixty).family, LayoutFamily::jis);
  EXPECT_EQ(keyLayout(LayoutFamily::jis, BoardSize::sixty).size, BoardSize::sixty);
  // The near misses are a family without a size, a name in the wrong case, and an unknown size or
  // family. They must give null and not fall back to some default board.
  for (std::string_view unknown : {"", "iso", "ANSI-full", "ansi-100", "dvorak-full"}) {
    EXPECT_EQ(layoutNamed(unknown), nullptr) << unknown;
  }
}

// Checks both directions: each code leads to a slot and no two codes share one, then each slot
// with an id has a code. A key without a code could be drawn but never tested, and a code without
// a slot could be counted but never shown.
TEST(KeyLayoutsTest, SlotsAndHidMapNameTheSameKeysOneToOne) {
  forEachLayout([](const KeyLayout& layout) {
    std::set<std::string_view> mapped;
    for (const auto& [code, id] : layout.hidMap()) {
      EXPECT_TRUE(layout.slotById().contains(id)) << layout.name << ": " << code << " names " << id;
      EXPECT_TRUE(mapped.insert(id).second) << layout.name << ": two codes name " << id;
    }
    int slots = 0;
    for (const KeyBlock& block : layout.blocks) {
      for (const KeyRow& row : block) {
        for (const KeySlot& slot : row) {
          // An empty id marks a gap, which has no code and is not counted.
          if (slot.id.empty()) continue;
          ++slots;
          EXPECT_TRUE(mapped.contains(slot.id)) << layout.name << ": " << slot.id << " has no code";
        }
      }
    }
    // Walking the rows counts a repeated id each time it occurs, whereas a map keyed by id holds
    // it once.
    EXPECT_EQ(slots, layout.keyCount()) << layout.name << ": an id occurs twice";
    EXPECT_EQ(layout.hidMap().size(), static_cast<size_t>(layout.keyCount())) << layout.name;
  });
}

TEST(KeyLayoutsTest, RowsOfABlockLineUpAndTallKeysSitOverTheirGap) {
  forEachLayout([](const KeyLayout& layout) {
    for (size_t b = 0; b < layout.blocks.size(); ++b) {
      const KeyBlock block = layout.blocks[b];
      for (size_t r = 0; r < block.size(); ++r) {
        // Each row is compared with the first row of its block, so gaps have to fill up the short
        // rows.
        EXPECT_DOUBLE_EQ(rowWidth(block[r]), rowWidth(block[0]))
            << layout.name << " block " << b << " row " << r;
        // Running right edge of the current slot, in key widths from the block's left side.
        double right = 0;
        for (const KeySlot& slot : block[r]) {
          right += slot.width;
          // Zero marks an ordinary key that stays within its own row.
          if (slot.lowerWidth == 0) continue;
          // The row below has a gap of the lower part's width ending here.
          ASSERT_LT(r + 1, block.size()) << layout.name << " " << slot.id;
          // Finds the slot below that ends at the same right edge. An Enter 1.5 wide with a lower
          // part of 1.25 that ends at 15 needs a gap from 13.75 to 15 beneath it. If no slot ends
          // there, found stays false.
          double belowRight = 0;
          bool found = false;
          for (const KeySlot& below : block[r + 1]) {
            belowRight += below.width;
            // The exact comparison works because widths such as quarters add up in a double
            // without rounding.
            if (belowRight == right) {
              found = below.id.empty() && below.width == slot.lowerWidth;
              break;
            }
          }
          EXPECT_TRUE(found) << layout.name << ": no gap under " << slot.id;
        }
      }
    }
  });
}

TEST(KeyLayoutsTest, LayoutsCarryTheirOwnKeys) {
  struct Case {
    const char* layout;
    int code;
    const char* id;
    std::string_view label;
    double width;
    double lowerWidth;
  };
  // The same code can carry a different cap per family: 0x32 is "#" on iso-full and "]" on
  // jis-full, both under the id intlHash. Labels outside ASCII are written as UTF-8 bytes, so the
  // comparison does not depend on how the source is encoded.
  const Case cases[] = {
      {"iso-full", 0x64, "intlBackslash", "<>|", 1, 0},
      {"iso-full", 0xE1, "shiftLeft", "Shift", 1.25, 0},
      {"iso-full", 0x28, "enter", "Enter", 1.5, 1.25},
      {"iso-full", 0x32, "intlHash", "#", 1, 0},
      {"jis-full", 0x87, "intlRo", "\\\xE3\x82\x8D", 1, 0},
      {"jis-full", 0x88, "kanaMode", "\xE3\x81\x8B\xE3\x81\xAA", 1, 0},
      {"jis-full", 0x89, "intlYen", "\xC2\xA5", 1, 0},
      {"jis-full", 0x8A, "convert", "\xE5\xA4\x89\xE6\x8F\x9B", 1, 0},
      {"jis-full", 0x8B, "nonConvert", "\xE7\x84\xA1\xE5\xA4\x89\xE6\x8F\x9B", 1, 0},
      {"jis-full", 0x35, "backquote", "\xE5\x8D\x8A/\xE5\x85\xA8", 1, 0},
      {"jis-full", 0x39, "capsLock", "\xE8\x8B\xB1\xE6\x95\xB0", 1.75, 0},
      {"jis-full", 0x2E, "equal", "^", 1, 0},
      {"jis-full", 0x2F, "bracketLeft", "@", 1, 0},
      {"jis-full", 0x30, "bracketRight", "[", 1, 0},
      {"jis-full", 0x32, "intlHash", "]", 1, 0},
      {"jis-full", 0x34, "quote", ":", 1, 0},
      {"jis-full", 0x2A, "backspace", "\xE2\x8C\xAB", 1, 0},
      {"jis-full", 0x2C, "space", "", 3.25, 0},
      {"jis-full", 0x28, "enter", "Enter", 1.5, 1.25},
      {"korean-full", 0x90, "lang1", "\xED\x95\x9C/\xEC\x98\x81", 1.25, 0},
      {"korean-full", 0x91, "lang2", "\xED\x95\x9C\xEC\x9E\x90", 1.25, 0},
      {"korean-full", 0x31, "backslash", "\\", 1.5, 0},
      {"abnt2-full", 0x87, "intlRo", "/", 1, 0},
      {"abnt2-full", 0x85, "numpadComma", ".", 1, 0},
      {"abnt2-full", 0x63, "numpadDecimal", ",", 1, 0},
      {"abnt2-full", 0x64, "intlBackslash", "\\", 1, 0},
      {"abnt2-full", 0xE5, "shiftRight", "Shift", 1.75, 0},
      {"ansi-75", 0xE5, "shiftRight", "Shift", 1.75, 0},
      {"ansi-75", 0xE6, "altRight", "Alt", 1, 0},
      {"jis-75", 0xE1, "shiftLeft", "Shift", 2, 0},
      {"jis-75", 0xE5, "shiftRight", "Shift", 1, 0},
      {"ansi-60", 0x29, "escape", "Esc", 1, 0},
  };
  for (const Case& c : cases) {
    const KeyLayout* layout = layoutNamed(c.layout);
    ASSERT_NE(layout, nullptr) << c.layout;
    // Follows a key press the way it arrives: from the code to the id, then from the id to the
    // slot with its label and widths.
    EXPECT_EQ(layout->idForHid(c.code), c.id) << c.layout << " " << c.code;
    const auto slot = layout->slotById().find(c.id);
    ASSERT_NE(slot, layout->slotById().end()) << c.layout << " " << c.id;
    EXPECT_EQ(slot->second.label, c.label) << c.layout << " " << c.id;
    EXPECT_DOUBLE_EQ(slot->second.width, c.width) << c.layout << " " << c.id;
    EXPECT_DOUBLE_EQ(slot->second.lowerWidth, c.lowerWidth) << c.layout << " " << c.id;
  }
}

// The omissions depend on the size alone, so one list per size is checked against each family.
TEST(KeyLayoutsTest, CompactSizesOmitTheirKeys) {
  struct Case {
    BoardSize size;
    std::vector<std::string_view> kept, omitted;
  };
  const Case cases[] = {
      {BoardSize::tenkeyless,
       {"f12", "printScreen", "scrollLock", "pause", "insert", "arrowUp", "contextMenu"},
       {"numLock", "numpad0", "numpadEnter", "numpadDecimal"}},
      {BoardSize::seventyFive,
       {"escape", "f12", "printScreen", "delete", "home", "end", "pageUp", "pageDown", "arrowUp",
        "arrowLeft", "backquote", "altRight", "controlRight"},
       {"numLock", "numpad0", "scrollLock", "pause", "insert", "metaRight", "contextMenu"}},
      {BoardSize::sixty,
       {"escape", "digit1", "space", "altRight", "contextMenu", "controlRight"},
       {"backquote", "f1", "f12", "printScreen", "delete", "arrowUp", "numLock", "metaRight"}},
  };
  for (const Case& c : cases) {
    for (LayoutFamily family : layoutFamilies) {
      const KeyLayout& layout = keyLayout(family, c.size);
      for (std::string_view id : c.kept) {
        EXPECT_TRUE(layout.slotById().contains(id)) << layout.name << " lacks " << id;
      }
      for (std::string_view id : c.omitted) {
        EXPECT_FALSE(layout.slotById().contains(id)) << layout.name << " has " << id;
        // The code has to go together with the slot; otherwise a press would name a key that this
        // board does not draw.
        for (const auto& [code, mapped] : layout.hidMap()) {
          EXPECT_NE(mapped, id) << layout.name << " maps " << code;
        }
      }
    }
  }
}

// On boards with a tall Enter, 0x31 and 0x32 both lead to intlHash. The second code is resolved by
// idForHid and kept out of hidMap, which would otherwise no longer be one to one.
TEST(KeyLayoutsTest, TheKeyBesideATallEnterAlsoArrivesAsTheBackslash) {
  forEachLayout([](const KeyLayout& layout) {
    const bool tallEnter = layout.slotById().at("enter").lowerWidth > 0;
    if (tallEnter) {
      EXPECT_FALSE(layout.hidMap().contains(0x31)) << layout.name;
      EXPECT_EQ(layout.idForHid(0x32), "intlHash") << layout.name;
      EXPECT_EQ(layout.idForHid(0x31), "intlHash") << layout.name;
    } else {
      EXPECT_EQ(layout.idForHid(0x31), "backslash") << layout.name;
      // A board with a flat Enter has no intlHash key, so 0x32 finds nothing.
      EXPECT_EQ(layout.idForHid(0x32), std::nullopt) << layout.name;
    }
  });
  // The loop asks each layout whether its Enter is tall and would pass if none were. These lines
  // make sure that the tall branch is really taken.
  EXPECT_GT(keyLayout(LayoutFamily::iso, BoardSize::full).slotById().at("enter").lowerWidth, 0);
  EXPECT_GT(keyLayout(LayoutFamily::jis, BoardSize::sixty).slotById().at("enter").lowerWidth, 0);
  EXPECT_GT(keyLayout(LayoutFamily::abnt2, BoardSize::tenkeyless).slotById().at("enter").lowerWidth,
            0);
}

TEST(KeyLayoutsTest, DefaultIsTheAnsiBoardOnThe104KeyTables) {
  const KeyLayout& layout = defaultLayout();
  EXPECT_EQ(&layout, &keyLayout(LayoutFamily::ansi, BoardSize::full));
  EXPECT_EQ(layout.name, "ansi-full");
  ASSERT_EQ(layout.blocks.size(), boardBlocks.size());
  for (size_t b = 0; b < boardBlocks.size(); ++b) {
    // Comparing the data pointers shows that the layout refers to the board tables themselves and
    // not to a copy that could drift from them.
    EXPECT_EQ(layout.blocks[b].data(), boardBlocks[b].data()) << b;
    EXPECT_EQ(layout.blocks[b].size(), boardBlocks[b].size()) << b;
  }
  // The range runs past the last code of one byte, so codes without a key are compared as well.
  for (int code = 0; code < 0x200; ++code) {
    EXPECT_EQ(layout.idForHid(code), boardIdForHid(code)) << code;
  }
}

// Families are tried in a fixed order and the current one is skipped. For 0x64 that gives iso from
// ansi, but abnt2 from iso.
TEST(KeyLayoutsTest, FamilyWithUsageNamesTheFirstOtherFamilyThatHasTheKey) {
  using enum LayoutFamily;
  struct Case {
    int code;
    BoardSize size;
    LayoutFamily current;
    std::optional<LayoutFamily> family;
  };
  // The size matters too: 0x85 is a numpad key, so abnt2 has it at full size and no family has it
  // at tenkeyless. 0x04 shows that the current board is not consulted: ansi has that key and iso
  // is still named.
  const Case cases[] = {
      {0x64, BoardSize::full, ansi, iso},
      {0x64, BoardSize::sixty, korean, iso},
      {0x64, BoardSize::full, iso, abnt2},
      {0x87, BoardSize::full, ansi, jis},
      {0x87, BoardSize::full, jis, abnt2},
      {0x88, BoardSize::tenkeyless, ansi, jis},
      {0x89, BoardSize::full, iso, jis},
      {0x8A, BoardSize::seventyFive, korean, jis},
      {0x8B, BoardSize::full, ansi, jis},
      {0x8B, BoardSize::full, jis, std::nullopt},
      {0x90, BoardSize::full, ansi, korean},
      {0x91, BoardSize::sixty, jis, korean},
      {0x85, BoardSize::full, ansi, abnt2},
      {0x85, BoardSize::tenkeyless, ansi, std::nullopt},
      {0x32, BoardSize::full, ansi, iso},
      {0x04, BoardSize::full, ansi, iso},
      {0x68, BoardSize::full, ansi, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(familyWithUsage(c.code, c.size, c.current), c.family)
        << c.code << " from " << static_cast<int>(c.current);
  }
}

}  // namespace
}  // namespace lumacet
