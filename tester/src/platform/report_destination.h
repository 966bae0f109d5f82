#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace lumacet {

// Where a report named `fileName` goes: on Windows the file the user picks in
// the system's save dialog (none when cancelled); elsewhere that name in the
// user's documents folder, or the home folder when there is none.
std::optional<std::filesystem::path> chooseReportPath(const std::string& fileName);

}  // namespace lumacet
