#pragma once
// The 44 keys a button of the unit can be bound to, numbered from 1 as the user sees them (a binding's
// key_choice), with the Windows virtual-key code that key events are mapped to. None of them is a
// shortcut of the context menu (F1, F2, F3, F4, F12, Esc), so a binding can never hide a command.

#include <array>
#include <cstdint>
#include <string_view>

namespace input {

inline constexpr int selectable_key_count = 44;

// No key event carries this code, so a binding holding it is worked by no key.
inline constexpr std::uint16_t no_key = 0;

struct SelectableKey {
    std::string_view text; // as the key settings dialog lists it
    std::uint16_t code;
};

// Row n of the table is element n - 1. The arrows are listed up, down, left, right, so their codes do not
// rise with the row. Alt, Ctrl and Shift carry the codes that either side of the keyboard gives.
inline constexpr std::array<SelectableKey, selectable_key_count> selectable_keys{{
    {"0", 48},
    {"1", 49},
    {"2", 50},
    {"3", 51},
    {"4", 52},
    {"5", 53},
    {"6", 54},
    {"7", 55},
    {"8", 56},
    {"9", 57},
    {"A", 65},
    {"B", 66},
    {"C", 67},
    {"D", 68},
    {"E", 69},
    {"F", 70},
    {"G", 71},
    {"H", 72},
    {"I", 73},
    {"J", 74},
    {"K", 75},
    {"L", 76},
    {"M", 77},
    {"N", 78},
    {"O", 79},
    {"P", 80},
    {"Q", 81},
    {"R", 82},
    {"S", 83},
    {"T", 84},
    {"U", 85},
    {"V", 86},
    {"W", 87},
    {"X", 88},
    {"Y", 89},
    {"Z", 90},
    {"<UP ARROW>", 38},
    {"<DOWN ARROW>", 40},
    {"<LEFT ARROW>", 37},
    {"<RIGHT ARROW>", 39},
    {"<ALT>", 18},
    {"<CTRL>", 17},
    {"<SHIFT>", 16},
    {"<SPACEBAR>", 32},
}};

// The names the button hints use, by the same rows.
inline constexpr std::array<std::string_view, selectable_key_count> key_names{
    "'0'",
    "'1'",
    "'2'",
    "'3'",
    "'4'",
    "'5'",
    "'6'",
    "'7'",
    "'8'",
    "'9'",
    "'A'",
    "'B'",
    "'C'",
    "'D'",
    "'E'",
    "'F'",
    "'G'",
    "'H'",
    "'I'",
    "'J'",
    "'K'",
    "'L'",
    "'M'",
    "'N'",
    "'O'",
    "'P'",
    "'Q'",
    "'R'",
    "'S'",
    "'T'",
    "'U'",
    "'V'",
    "'W'",
    "'X'",
    "'Y'",
    "'Z'",
    "'up arrow' key",
    "'down arrow' key",
    "'left arrow' key",
    "'right arrow' key",
    "'alt' key",
    "'ctrl' key",
    "'shift' key",
    "'spacebar'",
};

constexpr bool is_selectable(int key_choice) {
    return key_choice >= 1 && key_choice <= selectable_key_count;
}

} // namespace input
