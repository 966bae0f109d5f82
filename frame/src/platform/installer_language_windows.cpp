#include "frame/src/platform/installer_language.h"

#include <windows.h>

#include <array>
#include <string_view>

#include "frame/src/platform/utf16_windows.h"

namespace morvek {

namespace {

bool isBlank(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r'); }

// A 128-byte buffer holds at most 63 characters and the terminating NUL; a
// longer value does not fit and counts as absent.
std::optional<std::string> readRegistryValue(HKEY hive) {
  std::array<wchar_t, 64> buffer{};
  DWORD size = sizeof(buffer);
  const LSTATUS status = RegGetValueW(hive, L"Software\\Morvek\\lumacet", L"InstallerLanguage",
                                      RRF_RT_REG_SZ, nullptr, buffer.data(), &size);
  if (status != ERROR_SUCCESS || size < 2) return std::nullopt;

  std::wstring_view value(buffer.data(), size / 2);
  value = value.substr(0, value.find(L'\0'));
  while (!value.empty() && isBlank(value.front())) value.remove_prefix(1);
  while (!value.empty() && isBlank(value.back())) value.remove_suffix(1);
  return utf16ToUtf8(value);
}

}  // namespace

std::optional<std::string> readInstallerLanguage() {
  if (auto value = readRegistryValue(HKEY_CURRENT_USER)) return value;
  return readRegistryValue(HKEY_LOCAL_MACHINE);
}

}  // namespace morvek
