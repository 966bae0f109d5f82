#pragma once

#include <string_view>

#include "frame/src/app/locale.h"
#include "toolkit/cells/cells.h"

namespace morvek {

// The frame's own texts in one interface language.
struct MorvekShellStrings {
  std::string_view switchToDark;
  std::string_view switchToSystem;
  std::string_view switchToLight;
  std::string_view interfaceLanguage;
  std::string_view about;
  std::string_view freeNote;
  std::string_view tagline;
  std::string_view feedbackLabel;
};

// The texts of a language; English for a language without its own.
const MorvekShellStrings& morvekShellStringsFor(MorvekLocale locale);

// The texts of the current interface language.
extern const cells::DerivedCell<const MorvekShellStrings*> morvekShellStringsProvider;

}  // namespace morvek
