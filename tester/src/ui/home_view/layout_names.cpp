/*
 * Maps the layout enums to the current language's texts. The last enumerator of each switch breaks
 * to the final return, so every path returns a text, and without a default label compilers can
 * still warn about an enumerator that was not handled.
 */
#include "tester/src/ui/home_view/layout_names.h"

namespace lumacet {

std::string_view familyName(const AppStrings& strings, LayoutFamily family) {
  switch (family) {
    case LayoutFamily::ansi:
      return strings.layoutAnsi;
    case LayoutFamily::iso:
      return strings.layoutIso;
    case LayoutFamily::jis:
      return strings.layoutJis;
    case LayoutFamily::korean:
      return strings.layoutKorean;
    case LayoutFamily::abnt2:
      break;
  }
  return strings.layoutAbnt2;
}

std::string_view sizeLabel(const AppStrings& strings, BoardSize size) {
  switch (size) {
    case BoardSize::full:
      return strings.sizeFull;
    case BoardSize::tenkeyless:
      return strings.sizeTenkeyless;
    case BoardSize::seventyFive:
      return strings.sizeSeventyFive;
    case BoardSize::sixty:
      break;
  }
  return strings.sizeSixty;
}

}  // namespace lumacet
