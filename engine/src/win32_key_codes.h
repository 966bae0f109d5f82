#pragma once

#include <cstdint>

// The Win32 message and virtual-key numbers that key translation reads,
// spelled out so that the translation also builds without windows.h (the
// fuzz target runs it on Linux).
namespace engine::win32 {

inline constexpr uint32_t keyDownMessage = 0x0100;
inline constexpr uint32_t keyUpMessage = 0x0101;
inline constexpr uint32_t sysKeyDownMessage = 0x0104;
inline constexpr uint32_t sysKeyUpMessage = 0x0105;

inline constexpr uint32_t hangulKey = 0x15;
inline constexpr uint32_t hanjaKey = 0x19;
inline constexpr uint32_t leftWinKey = 0x5B;
inline constexpr uint32_t rightWinKey = 0x5C;
inline constexpr uint32_t numLockKey = 0x90;
inline constexpr uint32_t leftShiftKey = 0xA0;
inline constexpr uint32_t rightShiftKey = 0xA1;

}  // namespace engine::win32

#ifdef _WIN32
#include <windows.h>

static_assert(engine::win32::keyDownMessage == WM_KEYDOWN);
static_assert(engine::win32::keyUpMessage == WM_KEYUP);
static_assert(engine::win32::sysKeyDownMessage == WM_SYSKEYDOWN);
static_assert(engine::win32::sysKeyUpMessage == WM_SYSKEYUP);
static_assert(engine::win32::hangulKey == VK_HANGUL);
static_assert(engine::win32::hanjaKey == VK_HANJA);
static_assert(engine::win32::leftWinKey == VK_LWIN);
static_assert(engine::win32::rightWinKey == VK_RWIN);
static_assert(engine::win32::numLockKey == VK_NUMLOCK);
static_assert(engine::win32::leftShiftKey == VK_LSHIFT);
static_assert(engine::win32::rightShiftKey == VK_RSHIFT);
#endif
