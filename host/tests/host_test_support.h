#pragma once

#include <windows.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "fake_engine.h"

namespace host_test {

inline std::vector<std::string> engineLog() {
  std::vector<std::string> lines;
  std::istringstream log(fake_engine_log());
  for (std::string line; std::getline(log, line);) lines.push_back(line);
  return lines;
}

inline bool classExists(const std::wstring& name) {
  WNDCLASSW description{};
  return GetClassInfoW(GetModuleHandleW(nullptr), name.c_str(), &description) != 0;
}

inline std::wstring classOf(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return name;
}

// Takes a pending quit message off the thread's queue; false when there is none.
inline bool takeQuitMessage() {
  MSG message;
  return PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != 0;
}

inline RECT windowRectIn(HWND window, HWND parent) {
  RECT rect{};
  GetWindowRect(window, &rect);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

inline RECT clientRectOf(HWND window) {
  RECT rect{};
  GetClientRect(window, &rect);
  return rect;
}

inline std::array<LONG, 4> corners(const RECT& rect) {
  return {rect.left, rect.top, rect.right, rect.bottom};
}

// Keeps the tests' HKEY_CURRENT_USER in a key of their own for its lifetime,
// so that the Wine prefix's settings neither leak in nor get changed.
class PrivateCurrentUser {
 public:
  PrivateCurrentUser() {
    RegCreateKeyExW(HKEY_CURRENT_USER, keyName, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                    nullptr, &key_, nullptr);
    RegOverridePredefKey(HKEY_CURRENT_USER, key_);
  }
  ~PrivateCurrentUser() {
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegCloseKey(key_);
    RegDeleteTreeW(HKEY_CURRENT_USER, keyName);
  }
  PrivateCurrentUser(const PrivateCurrentUser&) = delete;
  PrivateCurrentUser& operator=(const PrivateCurrentUser&) = delete;

 private:
  static constexpr wchar_t keyName[] = L"Software\\LumacetHostTests";
  HKEY key_ = nullptr;
};

}  // namespace host_test
