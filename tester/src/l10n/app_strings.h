#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "frame/src/app/locale.h"
#include "toolkit/cells/cells.h"

namespace lumacet {

// The tester's own texts in one interface language. Counts are joined as
// plain decimal digits between fixed pieces; the words never change with the
// count.
struct AppStrings {
  std::string_view statusHeader;
  std::string_view testedBefore;
  std::string_view testedBetween;
  std::string_view heldBefore;
  std::string_view maxBefore;
  std::string_view lastKeyHeader;
  std::string_view lastKeyNone;
  std::string_view resetButton;
  std::string_view infoText;
  std::string_view layoutNote;
  std::string_view focusHint;

  std::string testedLine(std::size_t tested, std::size_t total) const;
  std::string heldLine(std::size_t held) const;
  std::string maxLine(std::size_t most) const;
};

// The texts of a language; English for a language without its own.
const AppStrings& appStringsFor(morvek::MorvekLocale locale);

// The texts of the current interface language.
extern const cells::DerivedCell<const AppStrings*> appStringsProvider;

}  // namespace lumacet
