/*
 * Checks that input::virtual_key_code turns a Qt key, the XKB scan code and the keypad flag into a
 * Windows virtual-key code, with 0 for keys it does not take. On the digit row the key's place
 * decides, so shifted and AZERTY symbols still count as digits. Latin letters go by the letter
 * typed and other letters by their US place. Keypad keys give 0, and a scan code of 0 leaves only
 * the Qt key.
 */
#include "input/key_mapping.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using input::virtual_key_code;

// What X11 and Wayland report for one key: the layout's key() and the XKB keycode of the key's place.
struct KeyCase {
    const char* what;
    int qt_key;
    // 0 marks an event with no scan code, as synthetic events have.
    quint32 scan_code;
    bool keypad;
    std::uint16_t expected;
};

// XKB keycodes 10 to 19 are the row 1 to 9 and then 0, giving 49 to 57 and then 48; keycode 20
// gives 0. At keycode 47, AZERTY's m gives 77 because a Latin letter counts as typed. QWERTZ's ö
// there gives 0, since that place is a semicolon on a US keyboard.
constexpr KeyCase key_cases[] = {
    // US QWERTY
    {"1", Qt::Key_1, 10, false, 49},
    {"Shift+1 types !", Qt::Key_Exclam, 10, false, 49},
    {"9", Qt::Key_9, 18, false, 57},
    {"0 ends the row", Qt::Key_0, 19, false, 48},
    {"Shift+0 types )", Qt::Key_ParenRight, 19, false, 48},
    {"minus, just past the row", Qt::Key_Minus, 20, false, 0},
    {"a", Qt::Key_A, 38, false, 65},
    {"Shift+z", Qt::Key_Z, 52, false, 90},
    {"q", Qt::Key_Q, 24, false, 81},
    {"up arrow", Qt::Key_Up, 111, false, 38},
    {"down arrow", Qt::Key_Down, 116, false, 40},
    {"left arrow", Qt::Key_Left, 113, false, 37},
    {"right arrow", Qt::Key_Right, 114, false, 39},
    {"left Shift", Qt::Key_Shift, 50, false, 16},
    {"right Shift", Qt::Key_Shift, 62, false, 16},
    {"left Ctrl", Qt::Key_Control, 37, false, 17},
    {"right Ctrl", Qt::Key_Control, 105, false, 17},
    {"left Alt", Qt::Key_Alt, 64, false, 18},
    {"right Alt", Qt::Key_Alt, 108, false, 18},
    {"left Alt while Shift is held types Meta", Qt::Key_Meta, 64, false, 18},
    {"space bar", Qt::Key_Space, 65, false, 32},
    {"F5", Qt::Key_F5, 71, false, 0},
    {"Esc", Qt::Key_Escape, 9, false, 27},
    {"Enter", Qt::Key_Return, 36, false, 13},
    {"keypad Enter", Qt::Key_Enter, 104, true, 13},
    {"semicolon", Qt::Key_Semicolon, 47, false, 0},
    // Numeric keypad, NumLock on and off
    {"keypad 1, NumLock on", Qt::Key_1, 87, true, 0},
    {"keypad 0, NumLock on", Qt::Key_0, 90, true, 0},
    {"keypad 5, NumLock on", Qt::Key_5, 84, true, 0},
    {"keypad 1, NumLock off", Qt::Key_End, 87, true, 0},
    {"keypad 4, NumLock off, is no left arrow", Qt::Key_Left, 83, true, 0},
    {"keypad 8, NumLock off, is no up arrow", Qt::Key_Up, 80, true, 0},
    {"keypad 4 reported without the keypad flag", Qt::Key_4, 83, false, 0},
    // Synthetic events carry no scan code
    {"synthetic 1", Qt::Key_1, 0, false, 49},
    {"synthetic A", Qt::Key_A, 0, false, 65},
    {"synthetic left arrow", Qt::Key_Left, 0, false, 37},
    {"synthetic ! has no place to go by", Qt::Key_Exclam, 0, false, 0},
    {"synthetic keypad 1", Qt::Key_1, 0, true, 0},
    // French AZERTY
    {"AZERTY a, at QWERTY's q", Qt::Key_A, 24, false, 65},
    {"AZERTY q, at QWERTY's a", Qt::Key_Q, 38, false, 81},
    {"AZERTY z, at QWERTY's w", Qt::Key_Z, 25, false, 90},
    {"AZERTY w, at QWERTY's z", Qt::Key_W, 52, false, 87},
    {"AZERTY m, at QWERTY's semicolon", Qt::Key_M, 47, false, 77},
    {"AZERTY comma, at QWERTY's m", Qt::Key_Comma, 58, false, 0},
    {"AZERTY 1 unshifted types &", Qt::Key_Ampersand, 10, false, 49},
    {"AZERTY 2 unshifted types é", Qt::Key_Eacute, 11, false, 50},
    {"AZERTY 3 unshifted types \"", Qt::Key_QuoteDbl, 12, false, 51},
    {"AZERTY 7 unshifted types è", Qt::Key_Egrave, 16, false, 55},
    {"AZERTY 9 unshifted types ç", Qt::Key_Ccedilla, 18, false, 57},
    {"AZERTY 0 unshifted types à", Qt::Key_Agrave, 19, false, 48},
    {"AZERTY Shift+1 types 1", Qt::Key_1, 10, false, 49},
    {"AZERTY right Alt is AltGr", Qt::Key_AltGr, 108, false, 18},
    // German QWERTZ
    {"QWERTZ z, at QWERTY's y", Qt::Key_Z, 29, false, 90},
    {"QWERTZ y, at QWERTY's z", Qt::Key_Y, 52, false, 89},
    {"QWERTZ ö, at QWERTY's semicolon", Qt::Key_Odiaeresis, 47, false, 0},
    {"QWERTZ ß, just past the row", Qt::Key_ssharp, 20, false, 0},
    {"QWERTZ 3", Qt::Key_3, 12, false, 51},
    {"QWERTZ Shift+3 types §", Qt::Key_section, 12, false, 51},
    {"QWERTZ Shift+0 types =", Qt::Key_Equal, 19, false, 48},
    {"QWERTZ right Alt is AltGr", Qt::Key_AltGr, 108, false, 18},
    // Letters that are not Latin go by their place on a US keyboard
    {"Russian ф, at QWERTY's a", 0x0424, 38, false, 65},
    {"Russian й, at QWERTY's q", 0x0419, 24, false, 81},
    {"Russian ю, at QWERTY's period", 0x042e, 60, false, 0},
    {"Greek α, at QWERTY's a", 0x0391, 38, false, 65},
};

TEST(KeyMapping, KeysGiveTheVirtualKeyCodesOfWindowsOnEveryLayout) {
    for (const auto& c : key_cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(virtual_key_code(c.qt_key, c.scan_code, c.keypad), c.expected);
    }
}

TEST(KeyMapping, AKeyEventIsReadForItsKeyScanCodeAndKeypadFlag) {
    // This constructor carries scan code 10 and no keypad flag, so '!' counts as digit 1 by its
    // place.
    const QKeyEvent shifted_one(QEvent::KeyPress, Qt::Key_Exclam, Qt::ShiftModifier, 10, 0, 0, "!");
    // KeypadModifier sets the keypad flag, so the result is 0.
    const QKeyEvent keypad_one(QEvent::KeyPress, Qt::Key_1, Qt::KeypadModifier, "1");
    // Without native data the scan code is 0, and the Qt key 1 alone gives 49.
    const QKeyEvent synthetic_one(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, "1");
    EXPECT_EQ(virtual_key_code(shifted_one), 49);
    EXPECT_EQ(virtual_key_code(keypad_one), 0);
    EXPECT_EQ(virtual_key_code(synthetic_one), 49);
}

} // namespace
