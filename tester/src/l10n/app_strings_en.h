/*
 * Declares the English set of the interface texts; each override returns a std::string by value,
 * so the caller owns the result.
 */
#pragma once

#include "tester/src/l10n/app_strings.h"

namespace lumacet {

class AppStringsEn final : public AppStrings {
 public:
  std::string statusHeader() const override;
  std::string testedLine(std::size_t tested, std::size_t total) const override;
  std::string heldLine(std::size_t held) const override;
  std::string maxLine(std::size_t most) const override;
  std::string lastKeyHeader() const override;
  std::string lastKeyNone() const override;
  std::string resetButton() const override;
  std::string infoText() const override;
  std::string layoutNote() const override;
  std::string focusHint() const override;
};

// Declared only: exactly one source file has to define this object, or uses of it fail to link.
extern const AppStringsEn appStringsEn;

}  // namespace lumacet
