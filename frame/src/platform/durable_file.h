#pragma once

#include <filesystem>
#include <string_view>

namespace morvek {

// Writes bytes to path, creating or truncating the file, and flushes them to
// the disk before closing it. Throws std::filesystem::filesystem_error.
void writeFileDurably(const std::filesystem::path& path, std::string_view bytes);

// Moves from over to in one step, replacing to. Throws
// std::filesystem::filesystem_error.
void replaceFile(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace morvek
