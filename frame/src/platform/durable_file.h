#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace morvek {

// The whole content of a regular file of at most maxBytes. Anything else (a
// folder, a pipe, a device) fails without being read, so that nothing can
// block the caller; a larger file fails without being read whole. Throws
// std::filesystem::filesystem_error.
std::string readRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

// Writes bytes to path, creating or truncating the file, and flushes them to
// the disk before closing it. A pipe in path's place fails rather than wait
// for a reader, and a file-size limit fails the write rather than end the
// program. Throws std::filesystem::filesystem_error.
void writeFileDurably(const std::filesystem::path& path, std::string_view bytes);

// Moves from over to in one step, replacing to. Throws
// std::filesystem::filesystem_error.
void replaceFile(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace morvek
