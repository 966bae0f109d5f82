#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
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

// Runs work while no other process runs its own work for the same folder,
// waiting for it if need be: two copies of the program would otherwise write
// the same temporary file at once and move each other's half-written one in
// place. A holder that dies releases the folder. A folder that cannot be
// locked (it may not exist yet) runs the work unguarded.
void withFolderLocked(const std::filesystem::path& folder, const std::function<void()>& work);

// Moves from over to in one step, replacing to. Throws
// std::filesystem::filesystem_error.
void replaceFile(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace morvek
