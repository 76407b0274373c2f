/*
 * Draws the clock and the date on the unit's five glyph positions from the current local time.
 * Each is drawn by its own timer callback, which sets that timer's interval back to 1000 on every
 * run. A leading tens digit of 0 is blanked, and the fifth glyph is always cleared.
 */
#include "core/unit.h"

namespace core {

using lcd::ElementId;

void Unit::show_glyph_or_blank(int position, bool shown, int glyph) {
    lcd_.show_glyph(position, shown ? glyph : lcd::no_glyph);
}

void Unit::Timer_ClockTimer() {
    const LocalTime time = clock_.now();
    int hour = time.hour;
    const bool afternoon = hour > 11;
    if (afternoon) hour -= 12;
    lcd_.show(ElementId::im_panel_time_am, !afternoon);
    lcd_.show(ElementId::im_panel_time_pm, afternoon);
    // Hour 0 shows as 12 AM and hour 12 as 12 PM. Hour 15 shows as 3 PM, with a blank first glyph.
    if (hour == 0) hour = 12;
    show_glyph_or_blank(1, hour > 9, hour / 10);
    lcd_.show_glyph(2, hour % 10);
    lcd_.show_glyph(3, time.minute / 10);
    lcd_.show_glyph(4, time.minute % 10);
    lcd_.show_glyph(5, lcd::no_glyph);
    timers_.set_interval(TimerId::Timer_Clock, 1000);
}

void Unit::Timer_DateTimer() {
    const LocalTime date = clock_.now();
    show_glyph_or_blank(1, date.month > 9, date.month / 10);
    lcd_.show_glyph(2, date.month % 10);
    show_glyph_or_blank(3, date.day > 9, date.day / 10);
    lcd_.show_glyph(4, date.day % 10);
    lcd_.show_glyph(5, lcd::no_glyph);
    timers_.set_interval(TimerId::Timer_Date, 1000);
}

} // namespace core
