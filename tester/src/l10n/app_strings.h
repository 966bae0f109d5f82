#pragma once

#include <cstddef>
#include <string>

#include "frame/src/app/locale.h"
#include "toolkit/cells/cells.h"

namespace lumacet {

// The tester's own texts in one interface language. Counts are joined as
// plain decimal digits; the words never change with the count.
class AppStrings {
 public:
  virtual std::string statusHeader() const = 0;
  virtual std::string testedLine(std::size_t tested, std::size_t total) const = 0;
  virtual std::string heldLine(std::size_t held) const = 0;
  virtual std::string maxLine(std::size_t most) const = 0;
  virtual std::string lastKeyHeader() const = 0;
  virtual std::string lastKeyNone() const = 0;
  virtual std::string resetButton() const = 0;
  virtual std::string infoText() const = 0;
  virtual std::string layoutNote() const = 0;
  virtual std::string focusHint() const = 0;

 protected:
  // The instances are constants that live for the whole run; nobody deletes
  // one through this interface.
  ~AppStrings() = default;
};

// The texts of a language; English for a language without its own.
const AppStrings& appStringsFor(morvek::MorvekLocale locale);

// The texts of the current interface language.
extern const cells::DerivedCell<const AppStrings*> appStringsProvider;

}  // namespace lumacet
