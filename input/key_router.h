#pragma once
// The main window's key presses and releases, as virtual-key codes, to the buttons bound to them.
//
// Qt reports a held key as release+press pairs marked auto-repeat: every press is routed (the unit's
// press actions ignore a button that is already held) and the repeated releases are dropped, so a held
// key gives many presses and one release. The router remembers which buttons a key holds, so that when
// the window loses the keyboard each of them still gets its release and no button stays pressed.

#include "input/button_actions.h"
#include "input/key_bindings.h"

#include <array>
#include <cstdint>

class QKeyEvent;

namespace input {

class KeyRouter {
  public:
    // The bindings are read at every event, so an accepted change works at the next key.
    KeyRouter(const KeyBindings& bindings, ButtonActions& actions) : bindings_(bindings), actions_(actions) {}

    void key_down(std::uint16_t key_code);
    void key_up(std::uint16_t key_code, bool auto_repeat);
    // A KeyPress or KeyRelease event of the main window.
    void key_event(const QKeyEvent& event);
    // The window lost the keyboard: releases every button a key still holds.
    void release_all();

  private:
    const KeyBindings& bindings_;
    ButtonActions& actions_;
    std::array<bool, button_count> held_{};
};

} // namespace input
