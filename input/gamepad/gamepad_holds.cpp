/*
 * Keeps, per button, the set of holders that are down, and tells the actions only at the edges.
 * The first holder in presses the button and the last holder out releases it.
 */
#include "input/gamepad/gamepad_holds.h"

namespace input {

void GamepadHolds::down(Button button, Holder holder) {
    std::set<Holder>& hands = holders(button);
    const bool first = hands.empty();
    // A holder already in the set inserts nothing, so a repeated down never presses twice.
    if (hands.insert(holder).second && first) actions_.press(button);
}

void GamepadHolds::up(Button button, Holder holder) {
    std::set<Holder>& hands = holders(button);
    if (hands.erase(holder) == 1 && hands.empty()) actions_.release(button);
}

void GamepadHolds::drop_pad(std::int32_t pad) {
    for (std::set<Holder>& hands : holders_)
        std::erase_if(hands, [pad](const Holder& h) { return h.pad == pad; });
}

void GamepadHolds::forget() {
    for (std::set<Holder>& hands : holders_)
        hands.clear();
}

} // namespace input
