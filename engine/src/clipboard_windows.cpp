#include "clipboard_windows.h"

#include <cstring>

namespace engine {

namespace {

// Clipboard viewers and managers open the clipboard for a moment after each
// change, so a first try can find it held.
bool openClipboardWhenFree(HWND window) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (OpenClipboard(window)) return true;
    Sleep(10);
  }
  return false;
}

}  // namespace

std::wstring withWindowsLineEnds(std::wstring_view text) {
  std::wstring result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r')) result += L'\r';
    result += text[i];
  }
  return result;
}

bool setClipboardUnicodeText(HWND window, std::wstring_view text) {
  if (!openClipboardWhenFree(window)) return false;
  bool placed = false;
  const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = EmptyClipboard() ? GlobalAlloc(GMEM_MOVEABLE, bytes) : nullptr;
  if (void* target = memory ? GlobalLock(memory) : nullptr) {
    std::memcpy(target, text.data(), text.size() * sizeof(wchar_t));
    static_cast<wchar_t*>(target)[text.size()] = L'\0';
    GlobalUnlock(memory);
    placed = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  }
  // The system owns the memory only once it holds it.
  if (memory && !placed) GlobalFree(memory);
  CloseClipboard();
  return placed;
}

}  // namespace engine
