#include "input/key_mapping.h"

#include "input/selectable_keys.h"

#include <QChar>
#include <QKeyEvent>

#include <algorithm>
#include <array>
#include <string_view>

namespace input {

namespace {

struct NamedKey {
    int qt_key;
    std::uint16_t code;
};

constexpr std::array<NamedKey, 10> named_keys{{
    {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},
    // The right Alt of most European layouts is AltGr, which Windows also reports as Alt.
    {Qt::Key_AltGr, 18},
    // Shift+Alt types Meta on X11's standard layouts (the Alt keys carry Meta as their shifted level).
    {Qt::Key_Meta, 18},
    {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},
    {Qt::Key_Space, 32},
}};

// XKB keycodes (evdev codes + 8). The number row runs 1, 2, ..., 9, 0 from keycode 10.
constexpr quint32 number_row_first = 10;
constexpr std::string_view number_row = "1234567890";

struct LetterRow {
    quint32 first;
    std::string_view letters;
};

constexpr std::array<LetterRow, 3> us_letter_rows{{{24, "QWERTYUIOP"}, {38, "ASDFGHJKL"}, {52, "ZXCVBNM"}}};

// 7 8 9 / 4 5 6 / 1 2 3 / 0 and the decimal point; with NumLock off they type arrows and Home, End, ...
constexpr std::array<quint32, 11> keypad_keycodes{79, 80, 81, 83, 84, 85, 87, 88, 89, 90, 91};

std::uint16_t at_place(quint32 scan_code, quint32 first, std::string_view keys) {
    if (scan_code < first || scan_code - first >= keys.size()) return no_key;
    return static_cast<std::uint16_t>(keys[scan_code - first]);
}

std::uint16_t us_letter_at(quint32 scan_code) {
    for (const auto& row : us_letter_rows)
        if (const auto code = at_place(scan_code, row.first, row.letters); code != no_key) return code;
    return no_key;
}

bool is_non_latin_letter(int qt_key) {
    if (qt_key <= 0 || qt_key > 0x10ffff) return false;
    const auto ucs4 = static_cast<char32_t>(qt_key);
    return QChar::isLetter(ucs4) && QChar::script(ucs4) != QChar::Script_Latin;
}

} // namespace

std::uint16_t virtual_key_code(int qt_key, quint32 native_scan_code, bool on_keypad) {
    // Both Enter keys are Return on Windows.
    if (qt_key == Qt::Key_Return || qt_key == Qt::Key_Enter) return 13;
    if (qt_key == Qt::Key_Escape) return 27;
    if (on_keypad || std::ranges::find(keypad_keycodes, native_scan_code) != keypad_keycodes.end())
        return no_key;
    if (native_scan_code != 0) {
        if (const auto digit = at_place(native_scan_code, number_row_first, number_row); digit != no_key)
            return digit;
    } else if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) {
        return static_cast<std::uint16_t>(qt_key);
    }
    if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) return static_cast<std::uint16_t>(qt_key);
    const auto named = std::ranges::find(named_keys, qt_key, &NamedKey::qt_key);
    if (named != named_keys.end()) return named->code;
    if (is_non_latin_letter(qt_key)) return us_letter_at(native_scan_code);
    return no_key;
}

std::uint16_t virtual_key_code(const QKeyEvent& event) {
    return virtual_key_code(event.key(), event.nativeScanCode(),
                            event.modifiers().testFlag(Qt::KeypadModifier));
}

} // namespace input
