/*
 * Checks the timing and display of core::Unit's games (start, catch, miss, game over, high score,
 * bonus and level) by driving the Rig's virtual time with run_for and reading the screen through
 * digits() and lit(). Each test builds a fresh Rig, so the fake clock, random source, recording
 * player and memory store begin empty. Expected moments are written as sums of the sequence steps,
 * so a change to any step duration shows up as a shifted due time or sample timestamp. Sounds are
 * checked as (sample, moment) pairs, because the recording player stamps each play with the unit's
 * timer time.
 */
#include "play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using core::Sample;
using core::TimerId;
using core_test::Played;
using core_test::Rig;
using E = lcd::ElementId;

// A number as the digit positions show it: right-aligned on positions 1 to 4, position 5 blank.
std::string score_digits(int value) {
    // Pads on the left to four characters and adds the blank fifth position, so 470 gives " 470 "
    // and 0 gives "   0 ". The value must have at most four characters, or the subtraction wraps.
    const std::string number = std::to_string(value);
    return std::string(4 - number.size(), ' ') + number + " ";
}

// Both ends are inclusive, so passing the same moment twice picks out the sounds of that single
// millisecond.
std::vector<Played> played_between(const Rig& rig, std::int64_t from, std::int64_t to) {
    std::vector<Played> result;
    for (const Played& p : rig.player.played) {
        if (p.at >= from && p.at <= to) result.push_back(p);
    }
    return result;
}

// With sound the ready screen lasts 3100 ms, silent only 100 ms. The first tick then comes one
// game interval later, 310 ms in game A and 285 in game B, so game B with sound ticks first at
// 3385.
TEST(Game, StartDelayKeepsTheReadyScreenThenTheFirstTickBringsAnItem) {
    const struct {
        int mode;
        bool sound;
        std::int64_t delay;
        int interval;
    } cases[] = {{core::mode_game_a, true, 3100, 310},
                 {core::mode_game_a, false, 100, 310},
                 {core::mode_game_b, true, 3100, 285},
                 {core::mode_game_b, false, 100, 285}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.sound ? " with sound" : " silent"));
        Rig rig;
        // With ScriptedRandom every draw now returns 0, which never brings a random item. The item
        // seen after the first tick therefore comes from the empty-screen rule.
        rig.random.fixed = 0;
        // Both slots are set so that the ready screen shows 470 whichever game is chosen.
        rig.unit.hiscore_a = rig.unit.hiscore_b = 470;
        core_test::start_game(rig, c.mode, c.sound);
        EXPECT_EQ(rig.unit.game_mode, c.mode);
        EXPECT_EQ(rig.lit(E::im_panel_sound), c.sound);

        // One millisecond before the delay ends, the ready screen, with its high score and pose,
        // must still be up.
        rig.run_for(c.delay - 1);
        EXPECT_EQ(rig.digits(), " 470 ");
        EXPECT_TRUE(rig.lit(E::im_item_top_2_4));
        EXPECT_FALSE(rig.unit.hero_active);

        rig.run_for(1);
        EXPECT_EQ(rig.digits(), "   0 ");
        EXPECT_TRUE(rig.unit.hero_active);
        EXPECT_FALSE(rig.unit.timers().enabled(TimerId::Timer_Game_Start));
        // The game timer is armed from the moment play starts, not from the button press.
        EXPECT_EQ(rig.unit.timers().due(TimerId::Timer_Game), c.delay + c.interval);

        rig.run_for(c.interval);
        EXPECT_TRUE(rig.lit(E::im_item_1_1));
        EXPECT_EQ(rig.unit.lane_cursor, 2);
        EXPECT_TRUE(rig.lit(E::im_item_top_2_5)) << "the figure moves from pose 5 to 6";
        const std::vector<Played> expected =
            c.sound ? std::vector<Played>{{Sample::start, 0}, {Sample::move, c.delay + c.interval}}
                    : std::vector<Played>{};
        EXPECT_EQ(rig.player.played, expected);
    }
}

// Game A with no random items: the first item comes down lane 1 and reaches step 6 at tick 16,
// at 3100 + 16 * 310 ms, and is judged at tick 17, at 8370 ms.
constexpr std::int64_t judging_tick = 8370;

TEST(Game, CatchScoresTenAndLeavesTheItemAndItsGotPictureForTheirTurns) {
    Rig rig;
    rig.random.fixed = 0;
    core_test::start_game(rig, core::mode_game_a);
    rig.run_for(3100);
    core_test::walk_hero_to(rig.unit, 1);
    // run_for takes a duration, so subtracting now() turns the absolute moment into a duration.
    // The same form is used wherever the test aims at a fixed moment.
    rig.run_for(judging_tick - 1 - rig.now());
    EXPECT_TRUE(rig.lit(E::im_item_1_6));

    // The catch only marks the item with 2 and stops the game timer. The score stays at 0 until
    // the got step 50 ms later.
    rig.run_for(1);
    EXPECT_EQ(rig.unit.lane_items[1][6], 2);
    EXPECT_TRUE(rig.lit(E::im_hero_1_3)) << "catch pose";
    EXPECT_FALSE(rig.lit(E::im_hero_1_2));
    EXPECT_FALSE(rig.unit.hero_active);
    EXPECT_FALSE(rig.unit.timers().enabled(TimerId::Timer_Game));
    EXPECT_EQ(rig.digits(), "   0 ");

    rig.run_for(50);
    EXPECT_EQ(rig.unit.score, 10);
    EXPECT_EQ(rig.digits(), "  10 ");
    EXPECT_TRUE(rig.lit(E::im_hero_1_4));
    EXPECT_TRUE(rig.unit.hero_active);
    // The next tick is counted from the end of the 50 ms step, not from the catch: 8370 + 50 + 310
    // = 8730.
    EXPECT_EQ(rig.unit.timers().due(TimerId::Timer_Game), judging_tick + 50 + 310);
    EXPECT_EQ(played_between(rig, judging_tick + 1, judging_tick + 50),
              (std::vector<Played>{{Sample::got, judging_tick + 50}}));

    rig.run_for(100);
    EXPECT_TRUE(rig.lit(E::im_hero_1_2)) << "normal pose again";
    EXPECT_FALSE(rig.lit(E::im_hero_1_3));
    EXPECT_FALSE(rig.unit.timers().enabled(TimerId::Timer_Got));

    // At that point now is judging_tick + 150, so 210 ms more lands exactly on the tick at
    // judging_tick + 360.
    rig.run_for(310 - 100); // next tick, lane 3: the caught item stays, the cursor comes to lane 1
    EXPECT_TRUE(rig.lit(E::im_item_1_6));
    EXPECT_FALSE(rig.lit(E::im_hero_1_4));
    rig.run_for(310); // lane 1: the caught item turns into the got picture
    EXPECT_FALSE(rig.lit(E::im_item_1_6));
    EXPECT_TRUE(rig.lit(E::im_item_1_got));
    rig.run_for(2 * 310);
    EXPECT_TRUE(rig.lit(E::im_item_1_got));
    rig.run_for(310); // lane 1 again
    EXPECT_FALSE(rig.lit(E::im_item_1_got));
    EXPECT_EQ(rig.unit.score, 10);
}

TEST(Game, MissShowsItsMarkAboutThreeSecondsLaterAndPlayResumes) {
    Rig rig;
    rig.random.fixed = 0;
    core_test::start_game(rig, core::mode_game_a); // the hero stays in lane 2
    // Nothing moves the hero, so the lane 1 item finds no one under it at the judging tick.
    rig.run_for(judging_tick - rig.now());
    EXPECT_EQ(rig.unit.miss_count, 1);
    EXPECT_TRUE(rig.lit(E::im_item_1_miss));
    EXPECT_FALSE(rig.lit(E::im_item_1_6));
    EXPECT_FALSE(rig.lit(E::im_panel_miss_1));
    EXPECT_FALSE(rig.unit.hero_active);
    EXPECT_EQ(rig.unit.lane_cursor, 2) << "a miss tick leaves the cursor";
    EXPECT_FALSE(rig.unit.timers().enabled(TimerId::Timer_Game));

    core_test::tap_left(rig.unit); // the hero cannot move during the sequence
    EXPECT_EQ(rig.unit.hero_pos, 2);

    // That is 1 ms, then 140, 375 and five 500 ms steps, 3016 ms in all, so the mark falls at
    // 11386. Each step boundary matches a move sound in the expected list.
    const std::int64_t mark = judging_tick + 1 + 140 + 375 + 5 * 500;
    rig.run_for(mark - 1 - rig.now());
    EXPECT_FALSE(rig.lit(E::im_panel_miss_1));
    EXPECT_TRUE(rig.lit(E::im_item_top_3_2) && rig.lit(E::im_item_top_3_5)) << "pose 10 before the mark";
    rig.run_for(1);
    EXPECT_TRUE(rig.lit(E::im_panel_miss_1));
    EXPECT_FALSE(rig.lit(E::im_item_1_miss));
    EXPECT_TRUE(rig.lit(E::im_item_top_2_4)) << "pose 5";
    EXPECT_TRUE(rig.unit.hero_active);
    EXPECT_FALSE(rig.unit.timers().enabled(TimerId::Timer_Reprise));
    const std::vector<Played> expected = {
        {Sample::miss, judging_tick},        {Sample::miss, judging_tick + 1},
        {Sample::move, judging_tick + 141},  {Sample::move, judging_tick + 516},
        {Sample::move, judging_tick + 1016}, {Sample::move, judging_tick + 1516},
        {Sample::move, judging_tick + 2016}, {Sample::move, judging_tick + 2516},
    };
    EXPECT_EQ(played_between(rig, judging_tick, mark), expected);

    rig.run_for(310);
    // The miss tick left the cursor on 2, so the first tick after the sequence serves lane 2 and
    // moves the cursor on to 3.
    EXPECT_EQ(rig.unit.lane_cursor, 3) << "play goes on with lane 2";
    EXPECT_TRUE(rig.lit(E::im_item_top_2_4)) << "pose 5 again";
    EXPECT_EQ(rig.unit.miss_count, 1);
}

TEST(Game, ThirdMissEndsTheGameAndTheTimeOfDayReturnsThirtySecondsLater) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "with sound" : "silent");
        // No fixed value is set, so items come from the generator seeded with 7, and the game is
        // reproducible.
        Rig rig(7);
        rig.clock.time.hour = 18;
        rig.clock.time.minute = 30;
        core_test::start_game(rig, core::mode_game_b, sound);
        core_test::play_until(rig, 600000, core_test::play_badly, [&] { return rig.unit.miss_count == 3; });
        ASSERT_EQ(rig.unit.miss_count, 3);
        const std::int64_t miss = rig.now();
        EXPECT_TRUE(rig.lit(E::im_panel_miss_2));
        EXPECT_FALSE(rig.lit(E::im_panel_miss_3));

        // The third miss uses four 500 ms steps and then a 530 ms step before the mark, 3046 ms in
        // all, instead of the five 500 ms steps of an earlier miss.
        const std::int64_t mark = miss + 1 + 140 + 375 + 4 * 500 + 530;
        rig.run_for(mark - 1 - rig.now());
        EXPECT_FALSE(rig.lit(E::im_panel_miss_3));
        rig.run_for(1);
        EXPECT_TRUE(rig.lit(E::im_panel_miss_3));
        const std::vector<Played> closing =
            sound ? std::vector<Played>{{Sample::gameover, mark}} : std::vector<Played>{};
        EXPECT_EQ(played_between(rig, mark, mark), closing);

        // The final screen waits 4200 ms with sound, 100 ms silent, before the mode changes to
        // game over.
        const std::int64_t over = mark + (sound ? 4200 : 100);
        rig.run_for(over - 1 - rig.now());
        rig.unit.Inp_time_down(); // still the game: TIME does nothing
        rig.unit.Inp_time_up();
        EXPECT_EQ(rig.unit.game_mode, core::mode_game_b);
        rig.run_for(1);
        EXPECT_EQ(rig.unit.game_mode, core::mode_game_over);
        EXPECT_TRUE(rig.lit(E::im_panel_miss_3)) << "the final screen stays";
        EXPECT_EQ(rig.digits(), "   0 ");

        // Game over is held for exactly 30000 ms. The time of day is drawn one millisecond after
        // the mode change, and 18:30 reads " 630 ".
        rig.run_for(30000 - 1);
        EXPECT_EQ(rig.unit.game_mode, core::mode_game_over);
        rig.run_for(1);
        EXPECT_EQ(rig.unit.game_mode, core::mode_time_1);
        rig.run_for(1);
        EXPECT_EQ(rig.digits(), " 630 ");
        EXPECT_FALSE(rig.lit(E::im_panel_miss_3));
        EXPECT_EQ(rig.unit.timers().next_due(), rig.now() + 1000) << "only the clock runs";
    }
}

TEST(Game, ButtonsLeaveTheHeldFinalScreenAtOnce) {
    for (const bool time_button : {true, false}) {
        Rig rig(3);
        core_test::start_game(rig, core::mode_game_a, false);
        core_test::play_until(rig, 600000, core_test::play_badly,
                              [&] { return rig.unit.game_mode == core::mode_game_over; });
        // 10000 ms is well inside the 30000 ms hold, so the button acts on the held screen.
        rig.run_for(10000);
        if (time_button) {
            rig.unit.Inp_time_down();
            EXPECT_EQ(rig.unit.game_mode, core::mode_time_1);
        } else {
            rig.unit.Inp_game_a_down();
            EXPECT_EQ(rig.unit.game_mode, core::mode_game_a_ready);
        }
        const int mode = rig.unit.game_mode;
        // 60000 ms is past the moment the held screen would have given way, so the mode would
        // change if that timer were still armed.
        rig.run_for(60000);
        EXPECT_EQ(rig.unit.game_mode, mode) << "the ended sequence does not come back";
    }
}

// `stored`: what another copy of the program left in the store meanwhile (-1: nothing stored).
TEST(Game, HighScoreIsStoredOnlyWhenItBeatsTheStoredOne) {
    const struct {
        int mode;
        int before;
        int stored;
        int final_score;
        const char* key;
        bool written;
        int after;
    } cases[] = {
        {core::mode_game_a, 0, -1, 20, "HiScore1", true, 20},
        {core::mode_game_a, 20, -1, 20, "HiScore1", false, 20},
        {core::mode_game_a, 30, -1, 20, "HiScore1", false, 30},
        {core::mode_game_b, 100, -1, 990, "HiScore2", true, 990},
        {core::mode_game_b, 990, -1, 990, "HiScore2", false, 990},
        {core::mode_game_a, 0, 40, 20, "HiScore1", false, 40},
        {core::mode_game_a, 0, 40, 50, "HiScore1", true, 50},
        {core::mode_game_b, 0, 990, 990, "HiScore2", false, 990},
        {core::mode_game_a, 40, 0, 20, "HiScore1", true, 20}, // the other copy reset the high scores
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.key << " " << c.before << ", stored " << c.stored << ", then " << c.final_score);
        Rig rig;
        // References let one loop body serve both games: it writes the slot of the game played and
        // checks that the other slot stays 0.
        int& hiscore = c.mode == core::mode_game_a ? rig.unit.hiscore_a : rig.unit.hiscore_b;
        const int& other = c.mode == core::mode_game_a ? rig.unit.hiscore_b : rig.unit.hiscore_a;
        hiscore = c.before;
        // Writing straight into the map stands for another copy having stored a value. Without
        // this, the key is absent from the map.
        if (c.stored >= 0) rig.store.values[c.key] = c.stored;
        core_test::start_game(rig, c.mode, false);
        // The score is set after the silent 100 ms start, because the start shows "   0 ", and the
        // game then ends with this score.
        rig.run_for(100);
        rig.unit.score = c.final_score;
        core_test::play_until(rig, 600000, core_test::play_badly,
                              [&] { return rig.unit.game_mode == core::mode_game_over; });
        EXPECT_EQ(hiscore, c.after);
        EXPECT_EQ(other, 0);
        // MemoryStore counts every write, so exactly one write means the unit wrote only the key
        // of the game played, and only when the score beat the stored value.
        EXPECT_EQ(rig.store.writes, c.written ? 1 : 0);
        // The check is skipped when nothing was stored or written, since operator[] would insert a
        // 0 entry for the missing key.
        if (c.written || c.stored >= 0) {
            EXPECT_EQ(rig.store.values[c.key], c.after);
        }
        // The next ready mode of that game shows the high score.
        c.mode == core::mode_game_a ? rig.unit.Inp_game_a_down() : rig.unit.Inp_game_b_down();
        EXPECT_EQ(rig.digits(), score_digits(c.after));
    }
}

// Puts an item at step 6 of the lane with the hero under it, so that the next tick (400 ms after
// the game started) catches it with the score at `score`. Returns the moment of the catch.
std::int64_t arrange_catch(Rig& rig, int lane, int score) {
    core_test::start_game(rig, core::mode_game_a, true);
    rig.run_for(3100);
    core_test::walk_hero_to(rig.unit, lane);
    // Marking step 6 with 1 puts an item that has not been judged yet right above the hero.
    rig.unit.lane_items[lane][6] = 1;
    rig.unit.lane_cursor = lane == 3 ? 1 : lane + 1; // the judged lane's own turn is past
    rig.unit.score = score;
    // One interval after the 3100 ms start delay gives the tick that judges the lane, at 3410 ms.
    rig.run_for(310);
    EXPECT_EQ(rig.unit.lane_items[lane][6], 2);
    return rig.now();
}

TEST(Bonus, ThousandPointsStartTheBonusWithTheScoreShownAtOnce) {
    Rig rig;
    rig.random.fixed = 0;
    const std::int64_t caught = arrange_catch(rig, 2, 990);
    // 990 + 10 reaches 1000, so the 50 ms got step starts the bonus. The 1000 is already on the
    // display, and neither the game nor the got timer is running.
    rig.run_for(50);
    EXPECT_EQ(rig.digits(), "1000 ");
    EXPECT_FALSE(rig.unit.hero_active);
    EXPECT_FALSE(rig.unit.timers().enabled(TimerId::Timer_Game));
    EXPECT_FALSE(rig.unit.timers().enabled(TimerId::Timer_Got));
    EXPECT_EQ(rig.unit.timers().due(TimerId::Timer_Bonus), caught + 50 + 375);
    EXPECT_FALSE(rig.lit(E::im_hero_2_4)) << "no catch marker before a bonus";
}

TEST(Bonus, LastsOneStepLongerForEveryPositionLeftOfTheRightEdge) {
    for (const int lane : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "from position " << lane);
        Rig rig;
        rig.random.fixed = 0;
        const std::int64_t start = arrange_catch(rig, lane, 1990) + 50;
        // Steps 1 and 2 take 375 ms each, the dance 375 + 5 * 500, the last pose 1000.
        const std::int64_t end = start + 375 * (3 - lane) + 375 + 5 * 500 + 1000;
        rig.run_for(end - 1 - rig.now());
        EXPECT_EQ(rig.unit.hero_pos, 3);
        EXPECT_TRUE(rig.lit(E::im_hero_3_1));
        EXPECT_TRUE(rig.lit(E::im_hero_3_6));
        EXPECT_FALSE(rig.lit(E::im_hero_3_5));
        EXPECT_TRUE(rig.unit.timers().enabled(TimerId::Timer_Bonus));
        EXPECT_EQ(played_between(rig, start + 1, end).size(), static_cast<std::size_t>(9 - lane));

        rig.run_for(1);
        EXPECT_FALSE(rig.unit.timers().enabled(TimerId::Timer_Bonus));
        EXPECT_EQ(rig.unit.hero_pos, 2);
        for (const E id : {E::im_hero_3_1, E::im_hero_3_5, E::im_hero_3_6, E::im_item_1_6, E::im_item_2_6,
                           E::im_item_3_6}) {
            EXPECT_FALSE(rig.lit(id));
        }
        EXPECT_TRUE(rig.lit(E::im_hero_2_2));
        // The whole array is compared, including the index-0 row and column that the lane and step
        // loops never use.
        EXPECT_EQ(rig.unit.lane_items, (std::array<std::array<int, 7>, 4>{}));
        EXPECT_EQ(rig.unit.max_items, 1);
        EXPECT_EQ(rig.unit.timers().due(TimerId::Timer_Game), end + 310) << "back to the slowest speed";
        // The 1990 + 10 catch is kept, and the bonus adds nothing to it.
        EXPECT_EQ(rig.unit.score, 2000);
        EXPECT_EQ(rig.unit.miss_count, 0);

        rig.run_for(310);
        EXPECT_TRUE(rig.lit(E::im_item_1_1)) << "an empty screen gets an item in lane 1";
        EXPECT_TRUE(rig.lit(E::im_item_top_2_4));
    }
}

TEST(Bonus, TenThousandShowsZeroAndTheGameGoesOnFromThere) {
    Rig rig;
    // With the score at 9990 the catch wraps it to 0, and the bonus still starts, just as at 1000.
    arrange_catch(rig, 3, 9990);
    rig.run_for(50);
    EXPECT_EQ(rig.unit.score, 0);
    EXPECT_EQ(rig.digits(), "   0 ");
    EXPECT_TRUE(rig.unit.timers().enabled(TimerId::Timer_Bonus));

    core_test::play_until(rig, rig.now() + 600000, core_test::play_perfectly,
                          [&] { return rig.unit.score == 20; });
    EXPECT_EQ(rig.digits(), "  20 ");
    core_test::play_until(rig, rig.now() + 600000, core_test::play_badly,
                          [&] { return rig.unit.game_mode == core::mode_game_over; });
    // The wrapped score, 20, is what the unit keeps and stores as the high score, not the 10000
    // reached before the wrap.
    EXPECT_EQ(rig.unit.hiscore_a, 20);
    EXPECT_EQ(rig.store.values["HiScore1"], 20);
}

// A score between the rows (never a multiple of 10) leaves the level as it was: in a fresh rig the
// timer's first interval, 1, and no item limit.
TEST(Level, SpeedAndItemLimitFollowTheScoreWithinEachThousand) {
    const struct {
        int mode;
        int score;
        int interval;
        int items;
    } cases[] = {
        {core::mode_game_a, 0, 310, 1},    {core::mode_game_a, 30, 310, 1},
        {core::mode_game_a, 40, 310, 2},   {core::mode_game_a, 90, 310, 2},
        {core::mode_game_a, 100, 285, 2},  {core::mode_game_a, 190, 285, 2},
        {core::mode_game_a, 200, 270, 2},  {core::mode_game_a, 290, 270, 2},
        {core::mode_game_a, 300, 255, 2},  {core::mode_game_a, 490, 255, 2},
        {core::mode_game_a, 500, 255, 5},  {core::mode_game_a, 590, 255, 5},
        {core::mode_game_a, 600, 215, 5},  {core::mode_game_a, 990, 215, 5},
        {core::mode_game_a, 1000, 310, 1}, {core::mode_game_a, 9990, 215, 5},
        {core::mode_game_b, 0, 285, 1},    {core::mode_game_b, 30, 285, 1},
        {core::mode_game_b, 40, 285, 3},   {core::mode_game_b, 90, 285, 3},
        {core::mode_game_b, 100, 250, 3},  {core::mode_game_b, 290, 250, 3},
        {core::mode_game_b, 300, 225, 3},  {core::mode_game_b, 490, 225, 3},
        {core::mode_game_b, 500, 210, 5},  {core::mode_game_b, 690, 210, 5},
        {core::mode_game_b, 700, 185, 5},  {core::mode_game_b, 990, 185, 5},
        {core::mode_game_b, 3040, 285, 3}, {core::mode_game_a, 35, 310, 0},
        {core::mode_game_a, 95, 1, 2},     {core::mode_game_a, 995, 1, 0},
        {core::mode_game_b, 295, 1, 3},    {core::mode_game_b, 2695, 1, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " score " << c.score);
        Rig rig;
        rig.unit.game_mode = c.mode;
        rig.unit.score = c.score;
        rig.unit.Gam_Set_Level();
        EXPECT_EQ(rig.unit.timers().interval(TimerId::Timer_Game), c.interval);
        EXPECT_EQ(rig.unit.max_items, c.items);
    }
    // Outside a game the level is left alone.
    Rig rig;
    // In game B a score of 700 would give an interval of 185 and five items. In game over mode
    // neither setting changes.
    rig.unit.game_mode = core::mode_game_over;
    rig.unit.score = 700;
    rig.unit.Gam_Set_Level();
    EXPECT_EQ(rig.unit.timers().interval(TimerId::Timer_Game), 1);
    EXPECT_EQ(rig.unit.max_items, 0);
}

} // namespace
