/*
 * Turns button presses and releases into mode changes and hero moves. Each down action first shows
 * its button's pressed picture, then does nothing more while that button is already held. GAME A
 * and GAME B each have their own held flag; TIME, left and right share one, so while one of those
 * three is held, a press of another only shows its picture. From startup, GAME A or GAME B goes to
 * time 1. From a watch display or game over, they go to their ready mode, and the game itself
 * starts when the same button is released.
 */
#include "core/unit.h"

namespace core {

using lcd::ElementId;

namespace {
// The watch displays and the held final screen of a game, where GAME A, GAME B and TIME change the mode.
bool in_watch_or_game_over(int mode) {
    // The watch modes are the consecutive values 1 to 5, and game over is 10.
    return (mode >= mode_time_1 && mode <= mode_chrono) || mode == mode_game_over;
}
} // namespace

void Unit::Inp_game_a_down() {
    lcd_.show(ElementId::btn_game_a_down, true);
    // A repeated down without an up between, such as a key's auto-repeat, stops here.
    if (held_game_a) return;
    held_game_a = true;
    if (game_mode == mode_startup) {
        game_mode = mode_time_1;
        Gam_Set_Mode();
    } else if (in_watch_or_game_over(game_mode)) {
        game_mode = mode_game_a_ready;
        Gam_Set_Mode();
    }
}

void Unit::Inp_game_a_up() {
    lcd_.show(ElementId::btn_game_a_down, false);
    held_game_a = false;
    // Only the ready mode of this button starts a game on release, so releasing GAME B in game A's
    // ready mode does nothing.
    if (game_mode == mode_game_a_ready) {
        game_mode = mode_game_a;
        Gam_Set_Mode();
    }
}

void Unit::Inp_game_b_down() {
    lcd_.show(ElementId::btn_game_b_down, true);
    if (held_game_b) return;
    held_game_b = true;
    if (game_mode == mode_startup) {
        game_mode = mode_time_1;
        Gam_Set_Mode();
    } else if (in_watch_or_game_over(game_mode)) {
        game_mode = mode_game_b_ready;
        Gam_Set_Mode();
    }
}

void Unit::Inp_game_b_up() {
    lcd_.show(ElementId::btn_game_b_down, false);
    held_game_b = false;
    if (game_mode == mode_game_b_ready) {
        game_mode = mode_game_b;
        Gam_Set_Mode();
    }
}

void Unit::Inp_time_down() {
    lcd_.show(ElementId::btn_time_down, true);
    if (held_shared) return;
    held_shared = true;
    if (game_mode == mode_startup || in_watch_or_game_over(game_mode)) {
        // Each press steps to the next watch display. From chrono (5), 6 is past 5 and wraps to
        // time 1. From startup (0), the next mode is time 1. From game over (10), 11 wraps to time
        // 1.
        game_mode = game_mode + 1 > mode_chrono ? mode_time_1 : game_mode + 1;
        Gam_Set_Mode();
    }
}

void Unit::Inp_time_up() {
    lcd_.show(ElementId::btn_time_down, false);
    held_shared = false;
}

void Unit::Inp_left_down() {
    lcd_.show(ElementId::btn_left_down, true);
    if (held_shared) return;
    held_shared = true;
    // The mode stays the same here; start_game later enables Timer_Game_Start with this 100 ms
    // interval in place of the ready mode's 3100 ms.
    if (game_mode == mode_game_a_ready || game_mode == mode_game_b_ready) {
        // The game that follows is silent and starts after a short delay instead of the start tune.
        lcd_.show(ElementId::im_panel_sound, false);
        sound_on = false;
        timers_.set_interval(TimerId::Timer_Game_Start, 100);
    }
    // Called in every mode; move_hero does nothing unless a game has the hero active.
    move_hero(-1);
}

void Unit::Inp_left_up() {
    lcd_.show(ElementId::btn_left_down, false);
    held_shared = false;
}

void Unit::Inp_right_down() {
    lcd_.show(ElementId::btn_right_down, true);
    if (held_shared) return;
    held_shared = true;
    move_hero(+1);
}

void Unit::Inp_right_up() {
    lcd_.show(ElementId::btn_right_down, false);
    held_shared = false;
}

void Unit::move_hero(int step) {
    const int target = hero_pos + step;
    // Positions run from 1 to 3 with no wrap-around. For example, at position 1 a step of -1 gives
    // 0 and is ignored.
    if (!hero_active || target < 1 || target > 3) return;
    lcd_.Vid_Show_Hero(hero_pos, 0);
    hero_pos = target;
    lcd_.Vid_Show_Hero(hero_pos, 1);
}

} // namespace core
