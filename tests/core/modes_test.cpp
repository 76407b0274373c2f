/*
 * Checks the unit's screen modes through the test Rig. Each test enters a mode and runs time
 * forward in milliseconds, then compares the lit LCD elements, the digit text and the set of
 * enabled timers against expected values. The two helpers turn the unit's state into vectors, so
 * gtest compares whole lists and prints what differs. The cases cover the start-up test's 30 s and
 * its early end, each mode's screen drawn over the fully lit start-up screen, ready mode's
 * preparation of a game, game over leaving things as they are, and the sound flag.
 */
#include "fakes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using core::TimerId;
using core_test::Rig;
using E = lcd::ElementId;

// Lists the enabled timers in TimerId order, so an equality check also proves that no other timer
// runs.
std::vector<TimerId> enabled_timers(const core::Unit& unit) {
    std::vector<TimerId> enabled;
    for (int i = 0; i < core::timer_count; ++i) {
        if (unit.timers().enabled(static_cast<TimerId>(i))) enabled.push_back(static_cast<TimerId>(i));
    }
    return enabled;
}

// Every element of the LCD that is lit, besides the digit positions.
std::vector<E> lit_segments(const Rig& rig) {
    std::vector<E> lit;
    // Walks element indices in enumeration order, so every expected vector must list its elements
    // in that same order.
    for (int i = lcd::index_of(E::im_panel_game_a); i <= lcd::index_of(E::im_item_top_3_5); ++i) {
        const auto id = static_cast<E>(i);
        // The digit positions are left to digits(), which checks them as text.
        if (i >= lcd::index_of(E::im_panel_digit_pos_1) && i <= lcd::index_of(E::im_panel_digit_pos_5))
            continue;
        if (rig.lit(id)) lit.push_back(id);
    }
    return lit;
}

TEST(Modes, StartupTestLightsEverythingForThirtySecondsThenShowsTheTime) {
    Rig rig;
    rig.clock.time.hour = 8;
    rig.clock.time.minute = 41;
    rig.enter(core::mode_startup);
    EXPECT_TRUE(rig.lit(E::im_panel_bell));
    EXPECT_TRUE(rig.lit(E::im_hero_3_6));
    EXPECT_EQ(rig.digits(), "8888(8)");
    EXPECT_EQ(enabled_timers(rig.unit), std::vector<TimerId>{TimerId::Timer_Startup});

    // 29999 ms in, the test is still running; the one further millisecond below reaches exactly
    // 30000 and ends it.
    rig.run_for(29999);
    EXPECT_EQ(rig.unit.game_mode, core::mode_startup);
    EXPECT_TRUE(rig.lit(E::im_panel_bell));
    rig.run_for(1);
    EXPECT_EQ(rig.unit.game_mode, core::mode_time_1);
    // The time digits are checked only after one more millisecond, once the clock timer has had a
    // tick in time 1.
    rig.run_for(1);
    EXPECT_EQ(rig.digits(), " 841 ");
    const std::vector<E> expected = {E::im_panel_time_1, E::im_panel_time_am, E::im_panel_time_colon};
    EXPECT_EQ(lit_segments(rig), expected);
    EXPECT_EQ(enabled_timers(rig.unit), std::vector<TimerId>{TimerId::Timer_Clock});
}

TEST(Modes, GameButtonDuringStartupShowsTheTimeAndEndsTheTest) {
    Rig rig;
    rig.clock.time.hour = 15;
    rig.clock.time.minute = 2;
    rig.enter(core::mode_startup);
    rig.run_for(10000);
    // The press alone ends the test, ten seconds early, without waiting for the release.
    rig.unit.Inp_game_a_down();
    EXPECT_EQ(rig.unit.game_mode, core::mode_time_1);
    rig.run_for(1);
    EXPECT_EQ(rig.digits(), " 302 ");
    rig.unit.Inp_game_a_up();
    EXPECT_EQ(rig.unit.game_mode, core::mode_time_1) << "the release of that press starts no game";

    // The ended test must not come back when its 30 s are over.
    rig.unit.Inp_time_down();
    rig.unit.Inp_time_up();
    rig.unit.Inp_time_down();
    rig.unit.Inp_time_up();
    // Two TIME presses step from time 1 through time 2 into alarm.
    EXPECT_EQ(rig.unit.game_mode, core::mode_alarm);
    // 60 s is well past the 20 s the start-up test had left, so still being in alarm shows that
    // its timer was stopped.
    rig.run_for(60000);
    EXPECT_EQ(rig.unit.game_mode, core::mode_alarm);
    EXPECT_EQ(rig.digits(), "1200 ");
}

struct ScreenCase {
    int mode;
    std::vector<E> lit;
    const char* digits;
    std::vector<TimerId> timers;
};

TEST(Modes, EachModeDrawsItsOwnScreenAndRunsOnlyItsTimer) {
    // The date's digits stay blank because its timer has not ticked yet; the ready screens show
    // hiscore_a and hiscore_b as set below.
    const ScreenCase cases[] = {
        {core::mode_alarm, {E::im_panel_alarm, E::im_panel_time_am, E::im_panel_time_colon}, "1200 ", {}},
        {core::mode_chrono, {E::im_panel_chrono, E::im_panel_time_colon}, "0000(0)", {}},
        {core::mode_date, {E::im_panel_date, E::im_panel_time_colon}, "     ", {TimerId::Timer_Date}},
        {core::mode_game_a_ready,
         {E::im_panel_game_a, E::im_panel_sound, E::im_hero_2_1, E::im_hero_2_2, E::im_item_top_2_1,
          E::im_item_top_2_4},
         " 470 ",
         {}},
        {core::mode_game_b_ready,
         {E::im_panel_game_b, E::im_panel_sound, E::im_hero_2_1, E::im_hero_2_2, E::im_item_top_2_1,
          E::im_item_top_2_4},
         "9990 ",
         {}},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.mode);
        // From the busiest screen there is: the start-up test.
        Rig rig;
        rig.unit.hiscore_a = 470;
        rig.unit.hiscore_b = 9990;
        // Entering start-up first lights every element, so any element that a mode fails to clear
        // shows up in lit_segments.
        rig.enter(core::mode_startup);
        rig.enter(c.mode);
        EXPECT_EQ(lit_segments(rig), c.lit);
        EXPECT_EQ(rig.digits(), c.digits);
        EXPECT_EQ(enabled_timers(rig.unit), c.timers);
    }
}

TEST(Modes, ReadyModeMakesAGameReadyWithSound) {
    Rig rig;
    rig.unit.sound_on = false;
    rig.enter(core::mode_time_1);
    // A different interval beforehand shows that ready mode sets 3100 itself and leaves the timer
    // disabled.
    rig.unit.timers().set_interval(TimerId::Timer_Game_Start, 100);
    rig.enter(core::mode_game_b_ready);
    EXPECT_TRUE(rig.unit.sound_on);
    EXPECT_EQ(rig.unit.hero_pos, 2);
    EXPECT_EQ(rig.unit.item_top_phase, 5);
    EXPECT_EQ(rig.unit.timers().interval(TimerId::Timer_Game_Start), 3100);
    EXPECT_FALSE(rig.unit.timers().enabled(TimerId::Timer_Game_Start));
    EXPECT_FALSE(rig.unit.hero_active);
}

TEST(Modes, GameOverModeKeepsTheScreenAndTheTimers) {
    Rig rig;
    rig.enter(core::mode_startup);
    // An unchanged revision after the switch means game over drew nothing.
    const auto revision = rig.screen.revision();
    rig.enter(core::mode_game_over);
    EXPECT_EQ(rig.screen.revision(), revision);
    EXPECT_TRUE(rig.unit.timers().enabled(TimerId::Timer_Startup));
}

TEST(Sound, PlaysOnlyWhileSoundIsOnForTheGame) {
    Rig rig;
    // sound_on is not set yet, so this sample is not played.
    rig.unit.Snd_Play(core::Sample::move);
    EXPECT_TRUE(rig.player.played.empty());
    rig.unit.sound_on = true;
    rig.unit.Snd_Play(core::Sample::got);
    // The same sample twice gives two plays.
    rig.unit.Snd_Play(core::Sample::got);
    EXPECT_EQ(rig.player.played.size(), 2u);
}

} // namespace
