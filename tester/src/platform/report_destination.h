#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "tester/src/l10n/app_strings.h"

namespace lumacet {

// Where a report named `fileName` goes: on Windows the file the user picks in
// the system's save dialog (none when cancelled), which offers its kinds of
// file in the language of `strings`; elsewhere that name in the user's
// documents folder, or the home folder when there is none.
std::optional<std::filesystem::path> chooseReportPath(const std::string& fileName,
                                                      const AppStrings& strings);

}  // namespace lumacet
