#include "tester/src/platform/report_destination.h"

#include <windows.h>
// These need the types of windows.h.
#include <commdlg.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <utility>
#include <vector>

#include "frame/src/platform/utf16_windows.h"

namespace lumacet {
namespace {

// The program's one top-level window: the UI thread owns it, and it is the
// active one when the user clicks a button in it.
HWND topLevelWindow() {
  if (HWND active = GetActiveWindow()) return active;
  HWND found = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM result) -> BOOL {
        if (!IsWindowVisible(window) || GetWindow(window, GW_OWNER)) return TRUE;
        *reinterpret_cast<HWND*>(result) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// Where the dialog first opens; Windows then remembers the user's last folder.
std::wstring documentsFolder() {
  PWSTR path = nullptr;
  std::wstring folder;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &path))) folder = path;
  // Freed whatever the outcome, as the call asks.
  CoTaskMemFree(path);
  return folder;
}

// Pairs of a label and its pattern, each ended by a null; the string's own
// terminator is the second null that ends the list.
std::wstring fileKinds(const AppStrings& strings) {
  std::wstring kinds;
  for (const auto& [label, pattern] :
       {std::pair{strings.reportTextFiles, L"*.txt"}, std::pair{strings.reportAllFiles, L"*.*"}}) {
    kinds += morvek::utf8ToUtf16(label) + L" (" + pattern + L")" + L'\0' + pattern + L'\0';
  }
  return kinds;
}

}  // namespace

std::optional<std::filesystem::path> chooseReportPath(const std::string& fileName,
                                                      const AppStrings& strings) {
  std::vector<wchar_t> buffer(MAX_PATH * 4, L'\0');
  const std::wstring suggested = std::filesystem::path(fileName).wstring();
  suggested.copy(buffer.data(), buffer.size() - 1);
  const std::wstring initialFolder = documentsFolder();
  const std::wstring filter = fileKinds(strings);
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = topLevelWindow();
  dialog.lpstrFilter = filter.c_str();
  dialog.lpstrFile = buffer.data();
  dialog.nMaxFile = static_cast<DWORD>(buffer.size());
  dialog.lpstrInitialDir = initialFolder.empty() ? nullptr : initialFolder.c_str();
  dialog.lpstrDefExt = L"txt";
  dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER;
  // False both for a cancelled dialog and for one that could not open.
  if (!GetSaveFileNameW(&dialog)) return std::nullopt;
  return std::filesystem::path(buffer.data());
}

}  // namespace lumacet
