/*
 * Tests the button handlers of core::Unit through a core_test::Rig that holds the unit with its
 * screen, sound player and timers. Each Button bundles a press and a release handler as member
 * pointers with the picture shown while it is down, so one loop can drive every button in every
 * mode. The tests check which mode each press and release leads to, how held flags swallow key
 * repeats and lost releases, hero moves, and how LEFT in a ready mode silences the game.
 */
#include "fakes.h"

#include <gtest/gtest.h>

namespace {

using core::TimerId;
using core::Unit;
using core_test::Rig;
using E = lcd::ElementId;

struct Button {
    const char* name;
    void (Unit::*down)();
    void (Unit::*up)();
    E pressed;
};

const Button game_a{"GAME A", &Unit::Inp_game_a_down, &Unit::Inp_game_a_up, E::btn_game_a_down};
const Button game_b{"GAME B", &Unit::Inp_game_b_down, &Unit::Inp_game_b_up, E::btn_game_b_down};
const Button time_button{"TIME", &Unit::Inp_time_down, &Unit::Inp_time_up, E::btn_time_down};
const Button left{"LEFT", &Unit::Inp_left_down, &Unit::Inp_left_up, E::btn_left_down};
const Button right{"RIGHT", &Unit::Inp_right_down, &Unit::Inp_right_up, E::btn_right_down};

void press(Rig& rig, const Button& button) {
    (rig.unit.*button.down)();
}
void release(Rig& rig, const Button& button) {
    (rig.unit.*button.up)();
}

// TIME steps modes 1 to 5 round, and goes from 0 and from 10 to 1. From 1 to 5 and from 10, GAME A
// goes to 6 and GAME B to 7. All three go from 0 to 1, and modes 6 to 9 ignore presses. Every
// press lights its down picture.
TEST(Buttons, PressesChangeTheModeByTheModeTheyComeIn) {
    struct Case {
        int mode;
        int after_time;
        int after_game_a;
        int after_game_b;
    };
    const Case cases[] = {
        {0, 1, 1, 1}, {1, 2, 6, 7}, {2, 3, 6, 7}, {3, 4, 6, 7}, {4, 5, 6, 7},  {5, 1, 6, 7},
        {6, 6, 6, 6}, {7, 7, 7, 7}, {8, 8, 8, 8}, {9, 9, 9, 9}, {10, 1, 6, 7},
    };
    for (const Case& c : cases) {
        for (const auto& [button, expected] :
             {std::pair{time_button, c.after_time}, {game_a, c.after_game_a}, {game_b, c.after_game_b}}) {
            SCOPED_TRACE(testing::Message() << button.name << " in mode " << c.mode);
            // A fresh rig for each button, so one press's held flag cannot block the next.
            Rig rig;
            rig.enter(c.mode);
            press(rig, button);
            EXPECT_TRUE(rig.lit(button.pressed));
            EXPECT_EQ(rig.unit.game_mode, expected);
        }
    }
}

// Only GAME A's release in mode 6 and GAME B's in mode 7 change the mode, to 8 and 9; every
// release clears its picture.
TEST(Buttons, ReleasesStartOnlyTheGameThatIsReady) {
    struct Case {
        int mode;
        int after_time;
        int after_game_a;
        int after_game_b;
    };
    const Case cases[] = {
        {0, 0, 0, 0}, {1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}, {4, 4, 4, 4},     {5, 5, 5, 5},
        {6, 6, 8, 6}, {7, 7, 7, 9}, {8, 8, 8, 8}, {9, 9, 9, 9}, {10, 10, 10, 10},
    };
    for (const Case& c : cases) {
        for (const auto& [button, expected] : {std::pair{time_button, c.after_time},
                                               {game_a, c.after_game_a},
                                               {game_b, c.after_game_b},
                                               {left, c.mode},
                                               {right, c.mode}}) {
            SCOPED_TRACE(testing::Message() << button.name << " released in mode " << c.mode);
            Rig rig;
            rig.enter(c.mode);
            // Lit first, so the expectation shows that the release turned it off.
            rig.screen.show(button.pressed, true);
            release(rig, button);
            EXPECT_FALSE(rig.lit(button.pressed));
            EXPECT_EQ(rig.unit.game_mode, expected);
        }
    }
}

TEST(Buttons, HeldKeyRepeatsActOnce) {
    Rig rig;
    rig.enter(core::mode_time_1);
    // Three presses without a release act once, giving a single step from the first time mode.
    for (int repeat = 0; repeat < 3; ++repeat)
        press(rig, time_button);
    EXPECT_EQ(rig.unit.game_mode, core::mode_time_2);
    release(rig, time_button);
    press(rig, time_button);
    EXPECT_EQ(rig.unit.game_mode, core::mode_alarm);
    release(rig, time_button);

    // A repeat of the held GAME A must not make the game ready again, which would switch the sound back on.
    press(rig, game_a);
    press(rig, left);
    release(rig, left);
    press(rig, game_a);
    EXPECT_EQ(rig.unit.game_mode, core::mode_game_a_ready);
    EXPECT_FALSE(rig.unit.sound_on);

    // GAME B while GAME A is held shows its picture and changes nothing, nor does its release.
    press(rig, game_b);
    EXPECT_TRUE(rig.lit(E::btn_game_b_down));
    release(rig, game_b);
    EXPECT_EQ(rig.unit.game_mode, core::mode_game_a_ready);
    release(rig, game_a);
    EXPECT_EQ(rig.unit.game_mode, core::mode_game_a);
}

// LEFT and RIGHT keep one held flag. While LEFT is held, RIGHT lights its picture but moves
// nothing. RIGHT's release then clears the flag, though LEFT's picture stays lit.
TEST(Buttons, TimeLeftAndRightShareOneHeldFlag) {
    Rig rig;
    rig.unit.hero_active = true;
    rig.unit.hero_pos = 2;
    press(rig, left);
    EXPECT_EQ(rig.unit.hero_pos, 1);
    press(rig, right); // LEFT still held
    EXPECT_TRUE(rig.lit(E::btn_right_down));
    EXPECT_EQ(rig.unit.hero_pos, 1);
    release(rig, right); // clears the flag LEFT set
    EXPECT_TRUE(rig.lit(E::btn_left_down));
    press(rig, right);
    EXPECT_EQ(rig.unit.hero_pos, 2);
    release(rig, right);
    press(rig, left); // a repeat of the still held LEFT key is a fresh press now
    EXPECT_EQ(rig.unit.hero_pos, 1);
}

// Without TIME's release, both TIME and LEFT presses are ignored until TIME, LEFT or RIGHT is
// released. GAME B's flag is separate and clears only on its own release, even across a change of
// mode.
TEST(Buttons, LostReleaseBlocksOnlyUntilTheNextRelease) {
    Rig rig;
    rig.enter(core::mode_time_1);
    press(rig, time_button); // its release never arrives
    EXPECT_EQ(rig.unit.game_mode, core::mode_time_2);
    press(rig, time_button);
    press(rig, left);
    EXPECT_EQ(rig.unit.game_mode, core::mode_time_2);
    release(rig, right); // any of the three clears it
    press(rig, time_button);
    EXPECT_EQ(rig.unit.game_mode, core::mode_alarm);

    press(rig, game_b); // its release never arrives either
    EXPECT_EQ(rig.unit.game_mode, core::mode_game_b_ready);
    rig.enter(core::mode_time_1);
    press(rig, game_b);
    EXPECT_EQ(rig.unit.game_mode, core::mode_time_1);
    release(rig, game_b);
    press(rig, game_b);
    EXPECT_EQ(rig.unit.game_mode, core::mode_game_b_ready);
}

// Positions run from 1 to 3, and a press at an edge stays put; with the hero inactive nothing
// moves. Both hero pictures are lit only at the position the hero ends on.
TEST(Buttons, HeroMovesOnePositionPerPressWithinTheEdges) {
    struct Case {
        int from;
        const Button& button;
        bool active;
        int to;
    };
    const Case cases[] = {
        {1, left, true, 1},  {2, left, true, 1},  {3, left, true, 2},  {1, right, true, 2},
        {2, right, true, 3}, {3, right, true, 3}, {2, left, false, 2}, {2, right, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.button.name << " from " << c.from << (c.active ? "" : " inactive"));
        Rig rig;
        rig.unit.hero_active = c.active;
        rig.unit.hero_pos = c.from;
        // Shows the hero at its start, so the test also proves that the old position is cleared.
        rig.screen.Vid_Show_Hero(c.from, 1);
        press(rig, c.button);
        EXPECT_EQ(rig.unit.hero_pos, c.to);
        for (int position = 1; position <= 3; ++position) {
            EXPECT_EQ(rig.lit(*rig.screen.hero_elements[position][1]), position == c.to);
            EXPECT_EQ(rig.lit(*rig.screen.hero_elements[position][2]), position == c.to);
        }
        EXPECT_TRUE(rig.player.played.empty()) << "a move plays no sound";
    }
}

// In a ready mode LEFT turns off the sound and its panel picture and leaves the hero where it is.
// It also sets the start timer to 100 ms without enabling it.
TEST(Buttons, LeftInAReadyModeSilencesTheGameAndShortensItsStart) {
    Rig rig;
    rig.enter(core::mode_time_1);
    press(rig, game_a);
    press(rig, left);
    EXPECT_FALSE(rig.lit(E::im_panel_sound));
    EXPECT_FALSE(rig.unit.sound_on);
    EXPECT_EQ(rig.unit.hero_pos, 2) << "the hero does not move before the game";
    EXPECT_EQ(rig.unit.timers().interval(TimerId::Timer_Game_Start), 100);
    EXPECT_FALSE(rig.unit.timers().enabled(TimerId::Timer_Game_Start));
    release(rig, left);
    press(rig, left);
    EXPECT_FALSE(rig.unit.sound_on);
    release(rig, left);

    // The next ready mode turns the sound on again.
    rig.enter(core::mode_time_1);
    // GAME A's release clears its held flag, which would otherwise block GAME B's press.
    release(rig, game_a);
    press(rig, game_b);
    EXPECT_TRUE(rig.unit.sound_on);
    EXPECT_TRUE(rig.lit(E::im_panel_sound));
    // The new ready mode restores the 3100 ms start.
    EXPECT_EQ(rig.unit.timers().interval(TimerId::Timer_Game_Start), 3100);
}

} // namespace
