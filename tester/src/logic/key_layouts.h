#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>

#include "tester/src/logic/models.h"

namespace lumacet {

enum class LayoutFamily { ansi, iso, jis, korean, abnt2 };
enum class BoardSize { full, tenkeyless, seventyFive, sixty };

// Menu order.
inline constexpr std::array layoutFamilies{LayoutFamily::ansi, LayoutFamily::iso, LayoutFamily::jis,
                                           LayoutFamily::korean, LayoutFamily::abnt2};
inline constexpr std::array boardSizes{BoardSize::full, BoardSize::tenkeyless,
                                       BoardSize::seventyFive, BoardSize::sixty};

struct LayoutLookups;

// One drawable board: its blocks side by side, its keys and its HID map.
class KeyLayout {
 public:
  KeyLayout(LayoutFamily family, BoardSize size, std::string_view name,
            std::span<const KeyBlock> blocks, const LayoutLookups& lookups)
      : family(family), size(size), name(name), blocks(blocks), lookups_(&lookups) {}

  LayoutFamily family;
  BoardSize size;
  // As stored in the settings: "ansi-full", "iso-tkl", "jis-75", "korean-60".
  std::string_view name;
  std::span<const KeyBlock> blocks;

  // Every key of the board by its id; gaps are not in it.
  const std::unordered_map<std::string_view, KeySlot>& slotById() const;
  int keyCount() const;
  // One code per key of the board.
  const std::unordered_map<int, std::string_view>& hidMap() const;
  // The HID map and the alias of the key beside Enter.
  std::optional<std::string_view> idForHid(int code) const;

 private:
  const LayoutLookups* lookups_;
};

const KeyLayout& keyLayout(LayoutFamily family, BoardSize size);
// ANSI full size, on the 104-key tables.
const KeyLayout& defaultLayout();
const KeyLayout* layoutNamed(std::string_view name);

// The first other family, in menu order, whose board of that size has the
// usage: the layout a key that the current one lacks points to.
std::optional<LayoutFamily> familyWithUsage(int code, BoardSize size, LayoutFamily current);

}  // namespace lumacet
