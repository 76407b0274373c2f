#pragma once
// Which gamepad inputs hold each of the unit's buttons. Every attached pad, and every input on a pad that
// works the same button (the D-pad and the stick both work LEFT), is one more hand on that button: the
// first to go down presses it and the last to let go releases it, so two pads act as one. A hold that ends
// without its release (the pad was unplugged, the main window lost the keyboard) is dropped without a
// release, like a key whose release went to another window: the unit's held flag stays set until that
// button's next release.

#include "input/button_actions.h"

#include <array>
#include <compare>
#include <cstdint>
#include <set>

namespace input {

class GamepadHolds {
  public:
    // One input on one pad: the pad's instance number and a number for the button or stick direction.
    struct Holder {
        std::int32_t pad = 0;
        int input = 0;
        auto operator<=>(const Holder&) const = default;
    };

    explicit GamepadHolds(ButtonActions& actions) : actions_(actions) {}

    void down(Button button, Holder holder);
    // Nothing for a holder that holds nothing (its hold was dropped).
    void up(Button button, Holder holder);
    // The pad is gone: its holds end without a release.
    void drop_pad(std::int32_t pad);
    // Every hold ends without a release.
    void forget();

  private:
    std::set<Holder>& holders(Button button) { return holders_[static_cast<std::size_t>(index_of(button))]; }

    ButtonActions& actions_;
    std::array<std::set<Holder>, button_count> holders_;
};

} // namespace input
