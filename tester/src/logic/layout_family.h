#pragma once

#include <span>
#include <string_view>

#include "tester/src/logic/key_layouts.h"
#include "tester/src/logic/models.h"

namespace lumacet {

struct HidCode {
  int code;
  std::string_view id;
};

// A layout family at full size: its own main block and pad (the navigation
// cluster is the same on all), and how its HID map differs from the 104-key one.
struct FamilyTable {
  LayoutFamily family;
  std::string_view name;
  KeyBlock main;
  KeyBlock numpad;
  std::span<const int> droppedCodes;
  std::span<const HidCode> addedCodes;
};

const FamilyTable& ansiTable();
const FamilyTable& isoTable();
const FamilyTable& jisTable();
const FamilyTable& koreanTable();
const FamilyTable& abnt2Table();

}  // namespace lumacet
