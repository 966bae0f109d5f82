#include "frame/src/platform/open_url.h"

#include <windows.h>

#include <shellapi.h>  // needs windows.h first

#include "frame/src/platform/utf16_windows.h"

namespace morvek {

// ShellExecuteW returns once the handler has the address; values up to 32 are
// error codes.
ui::Future<void> openUrl(const std::string& address) {
  ui::Promise<void> promise;
  const std::wstring file = utf8ToUtf16(address);
  const auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteW(nullptr, L"open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  if (result > 32) {
    promise.complete();
  } else {
    promise.fail("ShellExecuteW failed for \"" + address + "\" (code " + std::to_string(result) +
                 ")");
  }
  return promise.future();
}

}  // namespace morvek
