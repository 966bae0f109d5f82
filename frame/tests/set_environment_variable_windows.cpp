/*
 * Converts name and value to UTF-16 and sets the variable; a null value pointer makes
 * SetEnvironmentVariableW delete it.
 */
#include <windows.h>

#include "frame/src/platform/utf16_windows.h"
#include "frame/tests/scoped_environment.h"

namespace morvek::testing {

void setEnvironmentVariable(const std::string& name, const std::optional<std::string>& value) {
  const std::wstring wideValue = value ? utf8ToUtf16(*value) : std::wstring();
  SetEnvironmentVariableW(utf8ToUtf16(name).c_str(), value ? wideValue.c_str() : nullptr);
}

}  // namespace morvek::testing
