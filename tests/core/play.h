#pragma once
// Ways to play the unit in tests: starting a game, walking the hero, and players that aim well or badly.

#include "fakes.h"

#include <climits>
#include <cstdint>
#include <functional>

namespace core_test {

inline void tap_left(core::Unit& unit) {
    unit.Inp_left_down();
    unit.Inp_left_up();
}

inline void tap_right(core::Unit& unit) {
    unit.Inp_right_down();
    unit.Inp_right_up();
}

inline void walk_hero_to(core::Unit& unit, int lane) {
    while (unit.hero_active && unit.hero_pos < lane)
        tap_right(unit);
    while (unit.hero_active && unit.hero_pos > lane)
        tap_left(unit);
}

// From the time of day: holds GAME A (or GAME B), switches the sound off if asked and releases it.
// The game's start delay begins at the moment this returns.
inline void start_game(Rig& rig, int game_mode, bool sound = true) {
    rig.enter(core::mode_time_1);
    const bool game_b = game_mode == core::mode_game_b;
    game_b ? rig.unit.Inp_game_b_down() : rig.unit.Inp_game_a_down();
    if (!sound) tap_left(rig.unit);
    game_b ? rig.unit.Inp_game_b_up() : rig.unit.Inp_game_a_up();
}

// The lane whose item the next judgement will be about, or 0 while no item is on its way.
inline int next_lane_to_judge(const core::Unit& unit) {
    int best_lane = 0;
    int best_ticks = INT_MAX;
    for (int lane = 1; lane <= 3; ++lane) {
        if (unit.lane_items[lane][6] == 1) return lane;
        const int first_turn = (lane - unit.lane_cursor + 3) % 3;
        for (int step = 5; step >= 1; --step) {
            if (unit.lane_items[lane][step] != 1) continue;
            const int ticks = first_turn + 3 * (5 - step);
            if (ticks < best_ticks) {
                best_ticks = ticks;
                best_lane = lane;
            }
            break;
        }
    }
    return best_lane;
}

// Stands under the next item to be judged.
inline void play_perfectly(core::Unit& unit) {
    if (const int lane = next_lane_to_judge(unit)) walk_hero_to(unit, lane);
}

// Stands beside the next item to be judged.
inline void play_badly(core::Unit& unit) {
    if (const int lane = next_lane_to_judge(unit)) walk_hero_to(unit, lane == 2 ? 1 : 2);
}

// Runs the unit one due moment at a time up to `until`, letting the player act after each.
inline void play_until(
    Rig& rig, std::int64_t until, const std::function<void(core::Unit&)>& player,
    const std::function<bool()>& done = [] { return false; }) {
    while (!done()) {
        const auto due = rig.unit.timers().next_due();
        if (!due || *due > until) {
            rig.unit.timers().advance_to(until);
            return;
        }
        rig.unit.timers().advance_to(*due);
        player(rig.unit);
    }
}

} // namespace core_test
