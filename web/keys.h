#pragma once
// The page's keys: KeyboardEvent.code and .key become the Windows virtual-key codes of the 44-key table,
// as the desktop maps its keys, and bound keys work the unit's buttons.
// - A letter is the layout's letter (.key, either case): the key that types "a" is 65 on QWERTY, AZERTY and
//   QWERTZ alike. A key in a letter's place that types a letter outside A..Z (Cyrillic, Greek) counts as
//   the letter at its place on a US keyboard (.code), as Windows does.
// - A digit is the main keyboard's number row by place (.code), so Shift+1 is still 1 and the AZERTY row
//   works unshifted; the numeric keypad gives no digit and no arrow.
// - Alt (AltGr too), Ctrl and Shift of either side give 18, 17 and 16; the arrows 37..40, the space bar 32.
// The browser marks a held key's repeated presses: only the first press acts, as on the desktop. A page
// that loses the keyboard runs no release, so a button held then stays held until its next release.

#include "input/button_actions.h"
#include "input/key_bindings.h"

#include <cstdint>
#include <string_view>

namespace web {

std::uint16_t virtual_key_code(std::string_view code, std::string_view key);

class PageKeys {
  public:
    // The bindings are read at every event, so a change works at the next key.
    PageKeys(const input::KeyBindings& bindings, input::ButtonActions& actions)
        : bindings_(bindings), actions_(actions) {}
    // Listens to the page's key events from now on.
    void listen();
    // While a dialog of the page is in front it has the keyboard, and the unit hears no key; a button held
    // when it opened gets no release, as on the desktop when a window loses the keyboard.
    void set_deaf(bool deaf) { deaf_ = deaf; }

    // Whether the key is bound (the page then keeps the browser from acting on it: arrows would scroll).
    bool key_down(std::uint16_t key_code, bool repeat);
    bool key_up(std::uint16_t key_code);

  private:
    const input::KeyBindings& bindings_;
    input::ButtonActions& actions_;
    bool deaf_ = false;
};

} // namespace web
