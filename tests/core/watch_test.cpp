/*
 * Checks the watch screens: the time of day in twelve-hour form with am or pm lit, and the date as
 * month then day. Each case builds a fresh Rig, sets the fake clock's fields, enters the mode and
 * runs one millisecond so that the first tick draws. Later steps change the clock and show that
 * the display follows it only on the next tick of the 1000 ms timer.
 */
#include "fakes.h"

#include <gtest/gtest.h>

namespace {

using core_test::Rig;
using E = lcd::ElementId;

struct ClockCase {
    int hour;
    int minute;
    const char* digits;
    bool pm;
};

TEST(Watch, TimeOfDayInTwelveHourForm) {
    const ClockCase cases[] = {
        {0, 5, "1205 ", false},  {0, 0, "1200 ", false},  {1, 0, " 100 ", false},  {9, 59, " 959 ", false},
        {10, 0, "1000 ", false}, {11, 9, "1109 ", false}, {12, 30, "1230 ", true}, {13, 7, " 107 ", true},
        {21, 45, " 945 ", true}, {22, 0, "1000 ", true},  {23, 59, "1159 ", true},
    };
    for (const ClockCase& c : cases) {
        Rig rig;
        rig.clock.time.hour = c.hour;
        rig.clock.time.minute = c.minute;
        rig.enter(core::mode_time_1);
        rig.run_for(1);
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
        EXPECT_EQ(rig.digits(), c.digits);
        EXPECT_EQ(rig.lit(E::im_panel_time_pm), c.pm);
        EXPECT_EQ(rig.lit(E::im_panel_time_am), !c.pm);
        EXPECT_TRUE(rig.lit(E::im_panel_time_colon));
    }
}

TEST(Watch, DateShowsMonthThenDay) {
    const struct {
        int month;
        int day;
        const char* digits;
    } cases[] = {{3, 5, " 3 5 "}, {12, 25, "1225 "}, {10, 1, "10 1 "}, {1, 31, " 131 "}};
    for (const auto& c : cases) {
        Rig rig;
        rig.clock.time.month = c.month;
        rig.clock.time.day = c.day;
        rig.enter(core::mode_date);
        EXPECT_EQ(rig.digits(), "     ") << "blank until the first tick";
        rig.run_for(1);
        EXPECT_EQ(rig.digits(), c.digits);
        EXPECT_TRUE(rig.lit(E::im_panel_date));
        EXPECT_FALSE(rig.lit(E::im_panel_time_am));
        EXPECT_FALSE(rig.lit(E::im_panel_time_pm));
    }
}

TEST(Watch, TimeFollowsTheClockEverySecondAlsoUnderTimeTwo) {
    Rig rig;
    rig.clock.time.hour = 11;
    rig.clock.time.minute = 59;
    rig.enter(core::mode_time_1);
    rig.run_for(1);
    EXPECT_EQ(rig.digits(), "1159 ");

    rig.unit.Inp_time_down();
    rig.unit.Inp_time_up();
    EXPECT_EQ(rig.unit.game_mode, core::mode_time_2);
    // Only the time 1 and time 2 marks change; the digits wait for the next tick.
    EXPECT_EQ(rig.digits(), "1159 ") << "switching to time 2 does not redraw";
    EXPECT_TRUE(rig.lit(E::im_panel_time_2));
    EXPECT_FALSE(rig.lit(E::im_panel_time_1));

    rig.clock.time.hour = 12;
    rig.clock.time.minute = 0;
    // The last tick was at 1 ms and the interval is 1000, so at 1000 ms the old time still shows
    // and the redraw comes at 1001.
    rig.run_for(999);
    EXPECT_EQ(rig.digits(), "1159 ");
    rig.run_for(1);
    EXPECT_EQ(rig.digits(), "1200 ");
    EXPECT_TRUE(rig.lit(E::im_panel_time_pm));
    EXPECT_EQ(rig.unit.timers().interval(core::TimerId::Timer_Clock), 1000);
}

TEST(Watch, DateFollowsTheCalendar) {
    Rig rig;
    rig.clock.time.month = 12;
    rig.clock.time.day = 31;
    rig.enter(core::mode_date);
    rig.run_for(1);
    rig.clock.time.month = 1;
    rig.clock.time.day = 1;
    // Like the time, the date is read again on the tick 1000 ms after the first one.
    rig.run_for(1000);
    EXPECT_EQ(rig.digits(), " 1 1 ");
}

} // namespace
