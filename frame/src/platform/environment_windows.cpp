#include "frame/src/platform/environment.h"

#include <windows.h>

#include "frame/src/platform/utf16_windows.h"

namespace morvek {

// Read through the Win32 environment, not the C runtime's copy, so that values
// are UTF-16 and changes made with SetEnvironmentVariableW are seen.
std::optional<std::string> environmentVariable(const std::string& name) {
  const std::wstring wideName = utf8ToUtf16(name);
  std::wstring value(64, L'\0');
  for (;;) {
    SetLastError(ERROR_SUCCESS);
    const DWORD length =
        GetEnvironmentVariableW(wideName.c_str(), value.data(), static_cast<DWORD>(value.size()));
    if (length == 0) {
      if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
      return std::string();
    }
    if (length < value.size()) {
      value.resize(length);
      return utf16ToUtf8(value);
    }
    value.resize(length);
  }
}

}  // namespace morvek
