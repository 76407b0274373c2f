/*
 * Turns each of the five buttons into the unit's matching action. A press calls that button's
 * Inp_..._down method and a release calls its Inp_..._up method.
 */
#include "input/button_actions.h"

#include "core/unit.h"

namespace input {

void UnitButtons::press(Button button) {
    // A value outside the five enumerators matches no case and does nothing.
    switch (button) {
    case Button::game_a:
        return unit_.Inp_game_a_down();
    case Button::game_b:
        return unit_.Inp_game_b_down();
    case Button::time:
        return unit_.Inp_time_down();
    case Button::left:
        return unit_.Inp_left_down();
    case Button::right:
        return unit_.Inp_right_down();
    }
}

void UnitButtons::release(Button button) {
    switch (button) {
    case Button::game_a:
        return unit_.Inp_game_a_up();
    case Button::game_b:
        return unit_.Inp_game_b_up();
    case Button::time:
        return unit_.Inp_time_up();
    case Button::left:
        return unit_.Inp_left_up();
    case Button::right:
        return unit_.Inp_right_up();
    }
}

} // namespace input
