/*
 * Tests core::Scheduler, the timer set that runs on virtual time. The Logged helper gives every
 * timer a handler that records its id and the scheduler's time, so tests compare a list of ticks.
 * advance_to fires each due tick at its own due time, in time order, with ties broken by TimerId
 * order. catch_up_to instead fires each overdue timer once at the current time. The tests also
 * cover when a change of interval or enabled flag restarts a count, handlers that change timers,
 * no re-entry, and intervals below one.
 */
#include "core/scheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using core::Scheduler;
using core::TimerId;
using Tick = std::pair<TimerId, std::int64_t>;

// A scheduler whose every handler notes which timer ticked and when.
struct Logged {
    Scheduler timers;
    std::vector<Tick> log;

    Logged() {
        for (int i = 0; i < core::timer_count; ++i) {
            const auto id = static_cast<TimerId>(i);
            // The handlers capture this, so a Logged must stay where it was built; a copy would
            // still log into the original.
            timers.set_handler(id, [this, id] { log.emplace_back(id, timers.now()); });
        }
    }
    // Interval first, then enabling, so the count runs from the current time: started at 1000 with
    // 300, the first tick is at 1300.
    void start(TimerId id, int interval) {
        timers.set_interval(id, interval);
        timers.set_enabled(id, true);
    }
};

TEST(Scheduler, TimersStartDisabledWithIntervalOne) {
    Logged s;
    for (int i = 0; i < core::timer_count; ++i) {
        EXPECT_FALSE(s.timers.enabled(static_cast<TimerId>(i)));
        EXPECT_EQ(s.timers.interval(static_cast<TimerId>(i)), 1);
    }
    EXPECT_EQ(s.timers.next_due(), std::nullopt);
    s.timers.advance_to(10000);
    EXPECT_TRUE(s.log.empty());
}

TEST(Scheduler, JumpPlaysEveryTickInTimeOrderAtItsOwnDueTime) {
    Logged s;
    // Moving to 1000 first makes the counts start there: Game due 1300 and Clock due 2000.
    s.timers.advance_to(1000);
    s.start(TimerId::Timer_Game, 300);
    s.start(TimerId::Timer_Clock, 1000);
    EXPECT_EQ(s.timers.next_due(), 1300);
    s.timers.advance_to(2500);
    // Game ticks every 300 from 1000 (1300, 1600, 1900, 2200, 2500), and Clock's 2000 falls
    // between 1900 and 2200.
    const std::vector<Tick> expected = {
        {TimerId::Timer_Game, 1300},  {TimerId::Timer_Game, 1600}, {TimerId::Timer_Game, 1900},
        {TimerId::Timer_Clock, 2000}, {TimerId::Timer_Game, 2200}, {TimerId::Timer_Game, 2500},
    };
    EXPECT_EQ(s.log, expected);
    EXPECT_EQ(s.timers.now(), 2500);
    // 2500 + 300; Clock is next due at 3000.
    EXPECT_EQ(s.timers.next_due(), 2800);
}

TEST(Scheduler, TimersDueTogetherFireInTimerOrderWhateverTheOrderOfEnabling) {
    Logged s;
    s.start(TimerId::Timer_Bonus, 100);
    s.start(TimerId::Timer_Got, 100);
    s.start(TimerId::Timer_Startup, 100);
    s.start(TimerId::Timer_Game, 50); // due again at 100 too
    s.timers.advance_to(100);
    // At 100 the order is Startup, Game, Got, Bonus, which is TimerId order even though Bonus was
    // enabled first.
    const std::vector<Tick> expected = {{TimerId::Timer_Game, 50},
                                        {TimerId::Timer_Startup, 100},
                                        {TimerId::Timer_Game, 100},
                                        {TimerId::Timer_Got, 100},
                                        {TimerId::Timer_Bonus, 100}};
    EXPECT_EQ(s.log, expected);
}

TEST(Scheduler, OnlyARealChangeOfIntervalOrFlagRestartsTheCount) {
    Logged s;
    s.start(TimerId::Timer_Game, 300); // due 300
    s.timers.advance_to(200);
    s.timers.set_interval(TimerId::Timer_Game, 300); // same interval: still due 300
    s.timers.set_enabled(TimerId::Timer_Game, true); // already enabled: still due 300
    EXPECT_EQ(s.timers.due(TimerId::Timer_Game), 300);
    // A real change counts from now: 200 + 250 = 450.
    s.timers.set_interval(TimerId::Timer_Game, 250); // different: restarts from 200
    EXPECT_EQ(s.timers.due(TimerId::Timer_Game), 450);

    // A disabled timer keeps its new interval and counts it from the moment it is enabled.
    s.timers.set_enabled(TimerId::Timer_Game, false);
    s.timers.set_interval(TimerId::Timer_Game, 100);
    // A disabled timer has no due time at all.
    EXPECT_EQ(s.timers.due(TimerId::Timer_Game), std::nullopt);
    s.timers.advance_to(1000);
    EXPECT_TRUE(s.log.empty());
    // Enabled at 1000 with interval 100, so the one tick is at 1100.
    s.timers.set_enabled(TimerId::Timer_Game, true);
    s.timers.advance_to(1100);
    EXPECT_EQ(s.log, (std::vector<Tick>{{TimerId::Timer_Game, 1100}}));
}

TEST(Scheduler, HandlerMayChangeItsOwnTimerAndOthers) {
    Scheduler timers;
    std::vector<Tick> log;
    int reprise_ticks = 0;
    // A sequence in the style of the miss sequence: 1, then 140, then 375, then it hands over to the game
    // tick.
    timers.set_handler(TimerId::Timer_Reprise, [&] {
        log.emplace_back(TimerId::Timer_Reprise, timers.now());
        ++reprise_ticks;
        if (reprise_ticks == 1) timers.set_interval(TimerId::Timer_Reprise, 140);
        if (reprise_ticks == 2) timers.set_interval(TimerId::Timer_Reprise, 375);
        if (reprise_ticks == 3) {
            timers.set_enabled(TimerId::Timer_Game, true);
            timers.set_enabled(TimerId::Timer_Reprise, false);
        }
    });
    timers.set_handler(TimerId::Timer_Game, [&] {
        log.emplace_back(TimerId::Timer_Game, timers.now());
        // Setting 200 again on later ticks is no change, so they stay 200 apart: 816, 1016, 1216,
        // 1416, while 1616 lies past 1500.
        timers.set_interval(TimerId::Timer_Game, 200); // from its own handler: next tick 200 later
    });
    // Set while disabled, so its 300 counts from the moment the reprise handler enables it: 516 +
    // 300 = 816.
    timers.set_interval(TimerId::Timer_Game, 300);
    timers.set_enabled(TimerId::Timer_Reprise, true);
    timers.advance_to(1500);
    const std::vector<Tick> expected = {{TimerId::Timer_Reprise, 1},   {TimerId::Timer_Reprise, 141},
                                        {TimerId::Timer_Reprise, 516}, {TimerId::Timer_Game, 816},
                                        {TimerId::Timer_Game, 1016},   {TimerId::Timer_Game, 1216},
                                        {TimerId::Timer_Game, 1416}};
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(timers.enabled(TimerId::Timer_Reprise));
}

TEST(Scheduler, HandlerIsNeverReentered) {
    Scheduler timers;
    int depth = 0;
    int deepest = 0;
    int ticks = 0;
    timers.set_handler(TimerId::Timer_Game, [&] {
        ++depth;
        ++ticks;
        deepest = std::max(deepest, depth);
        timers.advance_to(timers.now() + 1000); // ignored while a handler runs
        timers.catch_up_to(timers.now() + 1000);
        --depth;
    });
    timers.set_interval(TimerId::Timer_Game, 10);
    timers.set_enabled(TimerId::Timer_Game, true);
    // Ticks at 10, 20 and 30 give 3, and the nested calls moved nothing, so now is 35.
    timers.advance_to(35);
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(timers.now(), 35);
}

TEST(Scheduler, LateDriverFiresEachOverdueTimerOnceInDueOrder) {
    Logged s;
    s.start(TimerId::Timer_Clock, 1000); // due 1000
    s.start(TimerId::Timer_Game, 300);   // due 300
    // Game, due at 300, fires before Clock, due at 1000, and each fires just once, at 5000.
    s.timers.catch_up_to(5000);
    const std::vector<Tick> expected = {{TimerId::Timer_Game, 5000}, {TimerId::Timer_Clock, 5000}};
    EXPECT_EQ(s.log, expected);
    // Late by several intervals: the count starts again from now.
    EXPECT_EQ(s.timers.due(TimerId::Timer_Game), 5300);
    EXPECT_EQ(s.timers.due(TimerId::Timer_Clock), 6000);

    // Late by less than one interval: the timer keeps its beat.
    s.timers.catch_up_to(5320);
    EXPECT_EQ(s.timers.due(TimerId::Timer_Game), 5600);
    // On time: nothing is due, nothing fires, and the time moves on.
    s.log.clear();
    s.timers.catch_up_to(5400);
    EXPECT_TRUE(s.log.empty());
    EXPECT_EQ(s.timers.now(), 5400);
}

TEST(Scheduler, IntervalBelowOneNeverTicks) {
    Logged s;
    // Enabled with interval 0, it has no due time and never fires, whether driven by advance_to or
    // catch_up_to.
    s.start(TimerId::Timer_Game, 0);
    EXPECT_EQ(s.timers.next_due(), std::nullopt);
    s.timers.advance_to(1000);
    s.timers.catch_up_to(2000);
    EXPECT_TRUE(s.log.empty());
    s.timers.set_interval(TimerId::Timer_Game, 100);
    // The new interval counts from the current 2000.
    EXPECT_EQ(s.timers.due(TimerId::Timer_Game), 2100);
}

} // namespace
