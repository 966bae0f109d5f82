#include "tester/src/logic/key_layouts.h"

#include <deque>
#include <string>

#include "tester/src/logic/board_sizes.h"
#include "tester/src/logic/layout_family.h"

namespace lumacet {

struct LayoutLookups {
  std::unordered_map<std::string_view, KeySlot> slots;
  // One to one with the slots.
  std::unordered_map<int, std::string_view> hid;
  // Further codes that a key arrives under.
  std::unordered_map<int, std::string_view> aliases;
};

namespace {

constexpr int ansiBackslash = 0x31;
constexpr int keyBesideEnter = 0x32;

LayoutLookups buildLookups(const FamilyTable& family, std::span<const KeyBlock> blocks) {
  LayoutLookups lookups;
  lookups.slots = slotsOf(blocks);
  for (const auto& [code, id] : usbHidToKeyId()) lookups.hid.emplace(code, id);
  for (int code : family.droppedCodes) lookups.hid.erase(code);
  for (const HidCode& added : family.addedCodes) lookups.hid.emplace(added.code, added.id);
  // A compact board lacks some keys of its family.
  std::erase_if(lookups.hid,
                [&](const auto& entry) { return !lookups.slots.contains(entry.second); });
  // Windows (scan code 0x2B) and Linux (evdev KEY_BACKSLASH) report the key
  // beside a tall Enter as the ANSI backslash, never under its own usage.
  if (lookups.hid.contains(keyBesideEnter) && !lookups.hid.contains(ansiBackslash)) {
    lookups.aliases.emplace(ansiBackslash, lookups.hid.at(keyBesideEnter));
  }
  return lookups;
}

// Everything of one layout; the layout points into the rest.
struct Entry {
  Entry(const FamilyTable& family, BoardSize size)
      : board(family, size),
        name(std::string(family.name) + "-" + std::string(sizeName(size))),
        lookups(buildLookups(family, board.blocks())),
        layout(family.family, size, name, board.blocks(), lookups) {}
  Entry(const Entry&) = delete;
  Entry& operator=(const Entry&) = delete;

  SizedBoard board;
  std::string name;
  LayoutLookups lookups;
  KeyLayout layout;
};

// Every family and size, in menu order, built together on first use.
struct Registry {
  Registry() {
    for (const FamilyTable* family :
         {&ansiTable(), &isoTable(), &jisTable(), &koreanTable(), &abnt2Table()}) {
      for (BoardSize size : boardSizes) entries.emplace_back(*family, size);
    }
  }
  std::deque<Entry> entries;
};

const Registry& registry() {
  static const Registry built;
  return built;
}

}  // namespace

const std::unordered_map<std::string_view, KeySlot>& KeyLayout::slotById() const {
  return lookups_->slots;
}

int KeyLayout::keyCount() const { return static_cast<int>(lookups_->slots.size()); }

const std::unordered_map<int, std::string_view>& KeyLayout::hidMap() const { return lookups_->hid; }

std::optional<std::string_view> KeyLayout::idForHid(int code) const {
  if (auto found = lookups_->hid.find(code); found != lookups_->hid.end()) return found->second;
  if (auto found = lookups_->aliases.find(code); found != lookups_->aliases.end()) {
    return found->second;
  }
  return std::nullopt;
}

const KeyLayout& keyLayout(LayoutFamily family, BoardSize size) {
  const size_t index = static_cast<size_t>(family) * boardSizes.size() + static_cast<size_t>(size);
  return registry().entries[index].layout;
}

const KeyLayout& defaultLayout() { return keyLayout(LayoutFamily::ansi, BoardSize::full); }

const KeyLayout* layoutNamed(std::string_view name) {
  for (const Entry& entry : registry().entries) {
    if (entry.layout.name == name) return &entry.layout;
  }
  return nullptr;
}

std::optional<LayoutFamily> familyWithUsage(int code, BoardSize size, LayoutFamily current) {
  for (LayoutFamily family : layoutFamilies) {
    if (family != current && keyLayout(family, size).hidMap().contains(code)) return family;
  }
  return std::nullopt;
}

}  // namespace lumacet
