#pragma once
// Key events become the Windows virtual-key codes that the bindings hold, as a Windows user of the unit
// would expect them on any keyboard layout:
// - a letter is the layout's letter (Qt's key(), which ignores Shift): the key that types "a" is 65 on
//   QWERTY, AZERTY and QWERTZ alike; on a layout whose letters are not Latin (Cyrillic, Greek) the key
//   counts as the letter at its place on a US keyboard;
// - a digit is the main keyboard's number row by place (the XKB keycode, which X11 and Wayland both give
//   as the native scan code), so Shift+1 is still 1 and the AZERTY row works unshifted; only an event
//   without a scan code (a synthetic one) goes by key() instead;
// - a key of the numeric keypad is never a digit nor an arrow, whatever the NumLock state;
// - Alt, Ctrl and Shift of either side give 18, 17 and 16; the arrows 37..40, the space bar 32; either
//   Enter 13 and Escape 27 (which the dialogs answer; no binding can choose them).
// Every other key gives no_key.

#include <QtGlobal>

#include <cstdint>

class QKeyEvent;

namespace input {

std::uint16_t virtual_key_code(int qt_key, quint32 native_scan_code, bool on_keypad);
std::uint16_t virtual_key_code(const QKeyEvent& event);

} // namespace input
