#pragma once
// The main window's key presses and releases, as virtual-key codes, to the buttons bound to them.
//
// The key layer in front of the windows gives one press per physical press, later presses of a held key
// marked as repeats, and one release: every press is routed (the unit's press actions ignore a button that
// is already held) and so is the release. A window that loses the keyboard runs no release: the unit's
// held flag stays set until that button's next release, as on the real unit.

#include "input/button_actions.h"
#include "input/key_bindings.h"

#include <cstdint>

class QKeyEvent;

namespace input {

class KeyRouter {
  public:
    // The bindings are read at every event, so an accepted change works at the next key.
    KeyRouter(const KeyBindings& bindings, ButtonActions& actions) : bindings_(bindings), actions_(actions) {}

    void key_down(std::uint16_t key_code);
    void key_up(std::uint16_t key_code);
    // A KeyPress or KeyRelease event of the main window.
    void key_event(const QKeyEvent& event);

  private:
    const KeyBindings& bindings_;
    ButtonActions& actions_;
};

} // namespace input
