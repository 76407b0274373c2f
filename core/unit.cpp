/*
 * Connects each TimerId to its Unit handler and runs the mode machine. Button actions and
 * sequences change modes by setting game_mode and then calling Gam_Set_Mode. Gam_Set_Mode draws
 * that mode's screen and arms the timers the mode needs. Most modes first stop every timer, so no
 * tick from the mode being left can arrive afterwards. Startup lights every element until
 * Timer_Startup moves to time 1. A ready mode prepares the screen and the start delay, and
 * start_game later enables that delay. Sound goes through Snd_Play, which plays nothing while
 * sound_on is false.
 */
#include "core/unit.h"

namespace core {

using lcd::ElementId;

Unit::Unit(lcd::Lcd& screen, LocalClock& clock, RandomSource& random, SamplePlayer& player, Store& store)
    : lcd_(screen), clock_(clock), random_(random), player_(player), store_(store) {
    timers_.set_handler(TimerId::Timer_Startup, [this] { Timer_StartupTimer(); });
    timers_.set_handler(TimerId::Timer_Clock, [this] { Timer_ClockTimer(); });
    timers_.set_handler(TimerId::Timer_Date, [this] { Timer_DateTimer(); });
    timers_.set_handler(TimerId::Timer_Game_Start, [this] { Timer_Game_StartTimer(); });
    timers_.set_handler(TimerId::Timer_Game, [this] { Timer_GameTimer(); });
    timers_.set_handler(TimerId::Timer_Got, [this] { Timer_GotTimer(); });
    timers_.set_handler(TimerId::Timer_Reprise, [this] { Timer_RepriseTimer(); });
    timers_.set_handler(TimerId::Timer_Game_Over, [this] { Timer_Game_OverTimer(); });
    timers_.set_handler(TimerId::Timer_Bonus, [this] { Timer_BonusTimer(); });
}

void Unit::Gam_Stop_All_Timers() {
    // Disabling leaves each interval as it was, so a later enabling reuses it; for example,
    // Timer_Game resumes at the level interval Gam_Set_Level last set.
    for (int i = 0; i < timer_count; ++i)
        timers_.set_enabled(static_cast<TimerId>(i), false);
}

void Unit::Gam_Set_Mode() {
    switch (game_mode) {
    case mode_startup:
        lcd_.Vid_Show_All(true);
        // The full-screen startup picture stays for 30000 ms unless a button leaves startup first.
        timers_.set_interval(TimerId::Timer_Startup, 30000);
        timers_.set_enabled(TimerId::Timer_Startup, true);
        break;
    case mode_time_1:
        Gam_Stop_All_Timers();
        lcd_.Vid_Show_All(false);
        lcd_.show(ElementId::im_panel_time_1, true);
        lcd_.show(ElementId::im_panel_time_colon, true);
        // The clock's first tick comes 1 ms after time 1 is entered.
        timers_.set_interval(TimerId::Timer_Clock, 1);
        timers_.set_enabled(TimerId::Timer_Clock, true);
        break;
    case mode_time_2:
        // The clock of time 1 keeps running and keeps drawing the time under the other indicator.
        lcd_.show(ElementId::im_panel_time_1, false);
        lcd_.show(ElementId::im_panel_time_2, true);
        break;
    case mode_alarm:
        Gam_Stop_All_Timers();
        lcd_.Vid_Show_All(false);
        lcd_.show(ElementId::im_panel_alarm, true);
        lcd_.show(ElementId::im_panel_time_am, true);
        lcd_.show(ElementId::im_panel_time_colon, true);
        // No timer runs in this mode; the score panel shows the fixed value 1200.
        lcd_.Vid_Show_Panel_Score(1200, true);
        break;
    case mode_date:
        Gam_Stop_All_Timers();
        lcd_.Vid_Show_All(false);
        lcd_.show(ElementId::im_panel_date, true);
        lcd_.show(ElementId::im_panel_time_colon, true);
        timers_.set_interval(TimerId::Timer_Date, 1);
        timers_.set_enabled(TimerId::Timer_Date, true);
        break;
    case mode_chrono:
        Gam_Stop_All_Timers();
        lcd_.Vid_Show_All(false);
        lcd_.show(ElementId::im_panel_chrono, true);
        lcd_.show(ElementId::im_panel_time_colon, true);
        // Chrono shows glyph 0 at positions 1 to 4 and glyph 10 at position 5, and starts no
        // timer.
        for (int position = 1; position <= 4; ++position)
            lcd_.show_glyph(position, 0);
        lcd_.show_glyph(5, 10);
        break;
    case mode_game_a_ready:
        enter_ready_mode(ElementId::im_panel_game_a, hiscore_a);
        break;
    case mode_game_b_ready:
        enter_ready_mode(ElementId::im_panel_game_b, hiscore_b);
        break;
    case mode_game_a:
    case mode_game_b:
        // Reached when GAME A or GAME B is released in its ready mode.
        start_game();
        break;
    default:
        // The game-over mode keeps the last game's screen as it is.
        break;
    }
}

void Unit::enter_ready_mode(ElementId indicator, int hiscore) {
    Gam_Stop_All_Timers();
    lcd_.Vid_Show_All(false);
    lcd_.show(indicator, true);
    lcd_.Vid_Show_Panel_Score(hiscore, true);
    // Each ready mode turns sound back on, so a silent start chosen with the left button lasts
    // only one game.
    sound_on = true;
    lcd_.show(ElementId::im_panel_sound, true);
    hero_pos = 2;
    lcd_.Vid_Show_Hero(2, 1);
    item_top_phase = 5;
    lcd_.Vid_Show_Item_Top(5);
    // The interval is only set here; Timer_Game_Start stays disabled until start_game enables it,
    // so the game begins 3100 ms after the release unless the left button shortened the delay.
    timers_.set_interval(TimerId::Timer_Game_Start, 3100);
}

void Unit::Timer_StartupTimer() {
    game_mode = mode_time_1;
    Gam_Set_Mode();
    timers_.set_enabled(TimerId::Timer_Startup, false);
}

void Unit::Snd_Play(Sample sample) {
    // While sound_on is false, the sample is dropped, not queued.
    if (sound_on) player_.play(sample);
}

} // namespace core
