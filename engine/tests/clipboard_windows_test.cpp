/*
 * Runs withWindowsLineEnds over a table: a bare line feed gains a carriage return, while finished
 * pairs, lone carriage returns and empty text stay as they are.
 */
#include "clipboard_windows.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ClipboardTest, LineEndsBecomeCarriageReturnAndLineFeed) {
  struct Case {
    std::wstring_view text;
    std::wstring_view expected;
  };
  const Case cases[] = {
      {L"", L""},
      {L"one line", L"one line"},
      {L"a\nb\n", L"a\r\nb\r\n"},
      {L"\n\nc", L"\r\n\r\nc"},
      {L"already\r\nright", L"already\r\nright"},
      {L"lone\rreturn", L"lone\rreturn"},
  };
  for (const Case& c : cases) EXPECT_EQ(withWindowsLineEnds(c.text), c.expected);
}

}  // namespace
}  // namespace engine
