#pragma once
// The simulated handheld unit: its state, its mode machine, its button actions, its watch displays and
// its games. Everything it does is a reaction to a button action or a tick of one of its timers;
// it reaches the world outside only through the interfaces it is given when it is made.

#include "core/ports.h"
#include "core/scheduler.h"
#include "lcd/lcd.h"

#include <array>

namespace core {

inline constexpr int mode_startup = 0;
inline constexpr int mode_time_1 = 1;
inline constexpr int mode_time_2 = 2;
inline constexpr int mode_alarm = 3;
inline constexpr int mode_date = 4;
inline constexpr int mode_chrono = 5;
inline constexpr int mode_game_a_ready = 6;
inline constexpr int mode_game_b_ready = 7;
inline constexpr int mode_game_a = 8;
inline constexpr int mode_game_b = 9;
inline constexpr int mode_game_over = 10;

class Unit {
  public:
    Unit(lcd::Lcd& screen, LocalClock& clock, RandomSource& random, SamplePlayer& player, Store& store);
    // The timers' handlers point back at this object.
    Unit(const Unit&) = delete;
    Unit& operator=(const Unit&) = delete;

    Scheduler& timers() { return timers_; }
    const Scheduler& timers() const { return timers_; }

    // Modes
    void Gam_Set_Mode();
    void Gam_Stop_All_Timers();
    void Timer_StartupTimer();

    // Button actions; any of them may come in any mode and in any order.
    void Inp_game_a_down();
    void Inp_game_a_up();
    void Inp_game_b_down();
    void Inp_game_b_up();
    void Inp_time_down();
    void Inp_time_up();
    void Inp_left_down();
    void Inp_left_up();
    void Inp_right_down();
    void Inp_right_up();

    // Watch
    void Timer_ClockTimer();
    void Timer_DateTimer();

    // Game play
    void Gam_Set_Level();
    void Timer_Game_StartTimer();
    void Timer_GameTimer();

    // The catch, miss, bonus and game-over sequences
    void Timer_GotTimer();
    void Timer_RepriseTimer();
    void Timer_BonusTimer();
    void Timer_Game_OverTimer();

    void Snd_Play(Sample sample);

    int game_mode = mode_startup;
    int score = 0;
    int hiscore_a = 0;
    int hiscore_b = 0;
    int miss_count = 0;
    int hero_pos = 0;
    bool sound_on = false;
    bool held_shared = false;
    bool held_game_a = false;
    bool held_game_b = false;
    bool hero_active = false;
    int lane_cursor = 0;
    int item_top_phase = 0;
    int max_items = 0;
    int got_step = 0;
    int bonus_step = 0;
    int miss_step = 0;
    // Indexed [lane 1..3][step 1..6] and [lane 1..3]; index 0 is unused.
    std::array<std::array<int, 7>, 4> lane_items{};
    std::array<int, 4> lane_got{};

  private:
    void enter_ready_mode(lcd::ElementId indicator, int hiscore);
    void start_game();
    int judge_step_six();
    int advance_lane(int lane);
    void count_miss(int lane);
    void redraw_lanes();
    void store_hiscore();
    void show_bonus_pose(lcd::ElementId hidden, lcd::ElementId shown);
    void move_hero(int step);
    void show_glyph_or_blank(int position, bool shown, int glyph);

    lcd::Lcd& lcd_;
    LocalClock& clock_;
    RandomSource& random_;
    SamplePlayer& player_;
    Store& store_;
    Scheduler timers_;
};

} // namespace core
