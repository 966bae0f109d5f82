/*
 * Reads, writes, replaces and guards files through Win32 calls, turning their failures into
 * filesystem_error with the system's code. That code lives in the thread's last-error slot, which
 * later calls may overwrite, so each failing path saves it before closing the handle. Reading and
 * writing loop over partial transfers. The folder guard rests on a named mutex that processes of
 * one session share.
 */
#include "frame/src/platform/durable_file.h"

#include <windows.h>

#include <string>
#include <system_error>

namespace morvek {
namespace {

[[noreturn]] void fail(const char* what, const std::filesystem::path& path) {
  throw std::filesystem::filesystem_error(
      what, path, std::error_code(static_cast<int>(GetLastError()), std::system_category()));
}

// Puts a chosen code into the last-error slot, where fail picks it up; for refusals that no system
// call reported.
[[noreturn]] void failWith(DWORD error, const char* what, const std::filesystem::path& path) {
  SetLastError(error);
  fail(what, path);
}

}  // namespace

std::string readRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) fail("cannot read", path);
  if (attributes & FILE_ATTRIBUTE_DIRECTORY)
    failWith(ERROR_INVALID_FUNCTION, "not a regular file", path);
  // Sharing everything lets other programs go on reading, writing, renaming or deleting the file
  // while it is open here.
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) fail("cannot open for reading", path);
  // Checked once open: a name may lead to a pipe or a device.
  if (GetFileType(file) != FILE_TYPE_DISK) {
    CloseHandle(file);
    failWith(ERROR_INVALID_FUNCTION, "not a regular file", path);
  }
  LARGE_INTEGER size{};
  // Refuses by the measured size first, so a file that is too large costs no reading.
  if (!GetFileSizeEx(file, &size) || static_cast<ULONGLONG>(size.QuadPart) > maxBytes) {
    CloseHandle(file);
    failWith(ERROR_FILE_TOO_LARGE, "too large", path);
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    DWORD read = 0;
    if (!ReadFile(file, buffer, sizeof buffer, &read, nullptr)) {
      const DWORD error = GetLastError();
      CloseHandle(file);
      SetLastError(error);
      fail("cannot read", path);
    }
    // A successful read of 0 bytes marks the end of the file.
    if (read == 0) break;
    bytes.append(buffer, read);
    // The file may have grown since it was measured.
    if (bytes.size() > maxBytes) {
      CloseHandle(file);
      failWith(ERROR_FILE_TOO_LARGE, "too large", path);
    }
  }
  CloseHandle(file);
  return bytes;
}

// Sharing reads lets the copy that replaces a failed rename overwrite a
// settings file that another program holds open for reading.
void writeFileDurably(const std::filesystem::path& path, std::string_view bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) fail("cannot open for writing", path);
  while (!bytes.empty()) {
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)) {
      const DWORD error = GetLastError();
      CloseHandle(file);
      SetLastError(error);
      fail("cannot write", path);
    }
    // A write may take only part of the bytes; the loop goes on with the rest.
    bytes.remove_prefix(written);
  }
  // A successful write may still sit in the system's cache; the flush forces it to the disk.
  if (!FlushFileBuffers(file)) {
    const DWORD error = GetLastError();
    CloseHandle(file);
    SetLastError(error);
    fail("cannot flush", path);
  }
  if (!CloseHandle(file)) fail("cannot close", path);
}

// A named mutex per folder: a folder cannot be locked like a file.
void withFolderLocked(const std::filesystem::path& folder, const std::function<void()>& work) {
  std::error_code unknown;
  // Different spellings of a folder should lead to the same mutex, so the path is made absolute,
  // normalised and then put in capitals: C:\Data\.\Cfg and c:\data\cfg end up alike. The error
  // argument keeps absolute from throwing for a system error.
  std::wstring name = std::filesystem::absolute(folder, unknown).lexically_normal().wstring();
  CharUpperBuffW(name.data(), static_cast<DWORD>(name.size()));
  // Hashing keeps the path's backslashes out, since a mutex name may hold none after the Local
  // prefix.
  name = L"Local\\morvek-folder-" + std::to_wstring(std::hash<std::wstring>{}(name));
  // Lets go on every way out, also when work throws. Only the owning thread may release a mutex,
  // so held stays false until a wait has granted it.
  struct Lock {
    HANDLE mutex;
    bool held = false;
    ~Lock() {
      if (held) ReleaseMutex(mutex);
      if (mutex) CloseHandle(mutex);
    }
  } lock{CreateMutexW(nullptr, FALSE, name.c_str())};
  // An abandoned mutex belonged to a copy that died; it is ours now.
  if (lock.mutex) {
    const DWORD waited = WaitForSingleObject(lock.mutex, INFINITE);
    lock.held = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
  }
  work();
}

void replaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  // Write-through returns only once the move has reached the disk. Copying is not allowed here, so
  // a move to another volume fails.
  if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const DWORD error = GetLastError();
    throw std::filesystem::filesystem_error(
        "cannot rename", from, to,
        std::error_code(static_cast<int>(error), std::system_category()));
  }
}

}  // namespace morvek
