/*
 * Runs UnitButtons against a core test rig to check that each button's press and release reach the
 * unit. The lit pressed pictures show which action arrived. Holding game A from a time mode moves
 * through the ready mode, and the release starts the game.
 */
#include "input/button_actions.h"

#include "tests/core/fakes.h"

#include <gtest/gtest.h>

namespace {

using input::Button;
using lcd::ElementId;

// The pressed picture shows which of the unit's actions a press or a release reached.
TEST(UnitButtons, EachButtonReachesItsOwnPressAndReleaseActions) {
    const std::pair<Button, ElementId> cases[] = {
        {Button::game_a, ElementId::btn_game_a_down}, {Button::game_b, ElementId::btn_game_b_down},
        {Button::time, ElementId::btn_time_down},     {Button::left, ElementId::btn_left_down},
        {Button::right, ElementId::btn_right_down},
    };
    for (const auto& [button, pressed_picture] : cases) {
        SCOPED_TRACE(lcd::element_name(pressed_picture));
        // A new rig per case starts with no pressed picture lit, so the only lit one comes from
        // this press.
        core_test::Rig rig;
        input::UnitButtons buttons(rig.unit);
        buttons.press(button);
        for (const auto& [other, other_picture] : cases)
            EXPECT_EQ(rig.lit(other_picture), other == button) << lcd::element_name(other_picture);
        buttons.release(button);
        EXPECT_FALSE(rig.lit(pressed_picture));
    }
}

TEST(UnitButtons, HoldingGameAShowsItsReadyScreenAndTheReleaseStartsTheGame) {
    core_test::Rig rig;
    rig.enter(core::mode_time_1);
    input::UnitButtons buttons(rig.unit);
    buttons.press(Button::game_a);
    EXPECT_EQ(rig.unit.game_mode, core::mode_game_a_ready);
    buttons.release(Button::game_a);
    EXPECT_EQ(rig.unit.game_mode, core::mode_game_a);
}

} // namespace
