#pragma once

#include <string>

#include "toolkit/material/l10n/locale.h"

namespace ui {

class BuildContext;

// The texts of the toolkit's own controls in one language.
struct ToolkitStrings {
  const char* showMenuTooltip;
  const char* viewLicensesButton;
  const char* licensesTitle;
  const char* closeButton;

  // The texts of the app's locale (see MaterialApp).
  static const ToolkitStrings& of(BuildContext& context);
};

// The texts of language; English for a language the toolkit does not know.
const ToolkitStrings& toolkitStringsFor(const std::string& language);

}  // namespace ui
