#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace morvek {

// The whole content of a regular file. Anything else (a folder, a pipe, a
// device) fails without being read, so that nothing can block the caller.
// Throws std::filesystem::filesystem_error.
std::string readRegularFile(const std::filesystem::path& path);

// Writes bytes to path, creating or truncating the file, and flushes them to
// the disk before closing it. Throws std::filesystem::filesystem_error.
void writeFileDurably(const std::filesystem::path& path, std::string_view bytes);

// Moves from over to in one step, replacing to. Throws
// std::filesystem::filesystem_error.
void replaceFile(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace morvek
