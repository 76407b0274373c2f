#pragma once
// The rules of the unit that hold between any two of its ticks, whatever was pressed: checked after every
// step of the core's long simulated plays and of the main window's random runs.

#include "core/unit.h"

#include <gtest/gtest.h>

namespace test_support {

inline void expect_unit_invariants(const core::Unit& unit) {
    using core::TimerId;
    EXPECT_EQ(unit.score % 10, 0);
    EXPECT_GE(unit.score, 0);
    EXPECT_LT(unit.score, 10000);
    EXPECT_GE(unit.miss_count, 0);
    EXPECT_LE(unit.miss_count, 3);
    const auto& timers = unit.timers();
    int sequences = 0;
    for (const TimerId id :
         {TimerId::Timer_Got, TimerId::Timer_Reprise, TimerId::Timer_Bonus, TimerId::Timer_Game_Over})
        sequences += timers.enabled(id);
    EXPECT_LE(sequences, 1) << "one timed sequence at a time";
    if (timers.enabled(TimerId::Timer_Game)) {
        // Play goes on during a catch, never during a miss, a bonus or the game's end.
        EXPECT_FALSE(timers.enabled(TimerId::Timer_Reprise));
        EXPECT_FALSE(timers.enabled(TimerId::Timer_Bonus));
        EXPECT_FALSE(timers.enabled(TimerId::Timer_Game_Over));
    }
}

} // namespace test_support
