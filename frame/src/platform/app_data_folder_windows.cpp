#include "frame/src/platform/app_data_folder.h"

#include <windows.h>

#include "frame/src/platform/environment.h"
#include "frame/src/platform/utf16_windows.h"

namespace morvek {
namespace {

std::string temporaryFolder() {
  wchar_t buffer[MAX_PATH + 1];
  const DWORD length = GetTempPathW(MAX_PATH + 1, buffer);
  return utf16ToUtf8(std::wstring_view(buffer, length));
}

}  // namespace

// An empty "APPDATA" is taken as it stands; only a missing one falls back.
std::string applicationDataFolder() {
  if (auto appData = environmentVariable("APPDATA")) return *appData;
  return temporaryFolder();
}

// Windows accepts both slashes as separators, so neither is doubled.
std::string joinPath(std::string_view first, std::string_view second) {
  std::string joined(first);
  if (!joined.empty() && joined.back() != '\\' && joined.back() != '/') joined += '\\';
  joined += second;
  return joined;
}

}  // namespace morvek
