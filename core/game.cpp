#include "core/unit.h"

namespace core {

namespace {

struct LevelRow {
    int first_n, last_n;
    int value;
};

// Indexed by the score modulo 1000. The rows cover every multiple of 10 that a score can be; a value
// between two rows matches none and leaves the level as it was.
constexpr LevelRow items_a[] = {{0, 30, 1}, {40, 490, 2}, {500, 990, 5}};
constexpr LevelRow items_b[] = {{0, 30, 1}, {40, 490, 3}, {500, 990, 5}};
constexpr LevelRow interval_a[] = {
    {0, 90, 310}, {100, 190, 285}, {200, 290, 270}, {300, 590, 255}, {600, 990, 215}};
constexpr LevelRow interval_b[] = {
    {0, 90, 285}, {100, 290, 250}, {300, 490, 225}, {500, 690, 210}, {700, 990, 185}};

template <std::size_t rows> const LevelRow* row_for(const LevelRow (&table)[rows], int n) {
    for (const LevelRow& row : table) {
        if (n >= row.first_n && n <= row.last_n) return &row;
    }
    return nullptr;
}

int preceding_lane(int lane) {
    return lane == 1 ? 3 : lane - 1;
}
int following_lane(int lane) {
    return lane == 3 ? 1 : lane + 1;
}

} // namespace

void Unit::start_game() {
    score = 0;
    miss_count = 0;
    lcd_.Vid_Show_Panel_Miss(0);
    Gam_Set_Level();
    lane_items = {};
    lane_got = {};
    Snd_Play(Sample::start);
    // The ready mode's picture stays until the start delay ends; the delay is the one the ready mode left.
    timers_.set_enabled(TimerId::Timer_Game_Start, true);
}

void Unit::Gam_Set_Level() {
    if (game_mode != mode_game_a && game_mode != mode_game_b) return;
    int n = score;
    while (n > 999)
        n -= 1000;
    const bool game_a = game_mode == mode_game_a;
    if (const LevelRow* row = game_a ? row_for(items_a, n) : row_for(items_b, n)) max_items = row->value;
    if (const LevelRow* row = game_a ? row_for(interval_a, n) : row_for(interval_b, n)) {
        timers_.set_interval(TimerId::Timer_Game, row->value);
    }
}

void Unit::Timer_Game_StartTimer() {
    lcd_.Vid_Show_Panel_Score(score, true);
    hero_active = true;
    lane_cursor = 1;
    timers_.set_enabled(TimerId::Timer_Game, true);
    timers_.set_enabled(TimerId::Timer_Game_Start, false);
}

// Judges the item that reached step 6 at the previous tick. Returns the missed lane, or 0.
int Unit::judge_step_six() {
    int missed = 0;
    for (int lane = 1; lane <= 3; ++lane) {
        if (lane_items[lane][6] == 1 && lane != hero_pos) {
            lane_items[lane][6] = 0;
            missed = lane;
        }
    }
    if (missed == 0 && lane_items[hero_pos][6] == 1) {
        hero_active = false;
        lcd_.Vid_Show_Hero(hero_pos, 2);
        got_step = 1;
        timers_.set_interval(TimerId::Timer_Got, 50);
        timers_.set_enabled(TimerId::Timer_Got, true);
        lane_items[hero_pos][6] = 2;
        // The catch sequence counts the catch and lets the tick run again.
        timers_.set_enabled(TimerId::Timer_Game, false);
    }
    return missed;
}

// Moves the lane one step down and decides on a new item at its top. Returns the items now in the lane.
int Unit::advance_lane(int lane) {
    auto& cells = lane_items[lane];
    for (int step = 6; step >= 2; --step)
        cells[step] = cells[step - 1];
    cells[1] = 0;
    int items_on_screen = 0;
    for (int l = 1; l <= 3; ++l) {
        for (int step = 1; step <= 6; ++step)
            items_on_screen += lane_items[l][step] == 1;
    }
    if (random_.next(2) == 1) cells[1] = 1;
    if (items_on_screen == 0) cells[1] = 1;
    // Items in a lane keep two steps apart, and no two ticks in a row bring an item.
    if (cells[2] == 1) cells[1] = 0;
    if (lane_items[preceding_lane(lane)][1] == 1) cells[1] = 0;
    if (items_on_screen >= max_items) cells[1] = 0;
    int in_lane = 0;
    for (int step = 1; step <= 6; ++step)
        in_lane += cells[step] == 1;
    return in_lane;
}

void Unit::count_miss(int lane) {
    hero_active = false;
    Gam_Stop_All_Timers();
    lcd_.show(*lcd_.miss_elements[lane], true);
    ++miss_count;
    miss_step = 1;
    const TimerId sequence = miss_count >= 3 ? TimerId::Timer_Game_Over : TimerId::Timer_Reprise;
    timers_.set_interval(sequence, 1);
    timers_.set_enabled(sequence, true);
}

void Unit::redraw_lanes() {
    for (int lane = 1; lane <= 3; ++lane) {
        for (int step = 1; step <= 6; ++step)
            lcd_.show(*lcd_.item_elements[lane][step], lane_items[lane][step] != 0);
        lcd_.show(*lcd_.got_elements[lane], lane_got[lane] == 1);
    }
    lcd_.show(*lcd_.hero_elements[lane_cursor][4], false);
    lcd_.Vid_Show_Item_Top(item_top_phase);
}

void Unit::Timer_GameTimer() {
    const int lane = lane_cursor;
    if (lane_got[lane] == 1) lane_got[lane] = 0;
    if (lane_items[lane][6] == 2) {
        lane_items[lane][6] = 0;
        lane_got[lane] = 1;
    }
    const int missed = judge_step_six();
    int items_in_lane = 0;
    if (missed == 0) items_in_lane = advance_lane(lane);

    if (missed != 0) {
        count_miss(missed);
    } else {
        lane_cursor = following_lane(lane);
        item_top_phase = item_top_phase >= 6 ? 3 : item_top_phase + 1;
    }
    redraw_lanes();
    if (missed != 0) {
        Snd_Play(Sample::miss);
    } else if (items_in_lane > 0) {
        Snd_Play(Sample::move);
    }
    Gam_Set_Level();
}

} // namespace core
