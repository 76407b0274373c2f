#include "core/stored_values.h"
#include "core/unit.h"

namespace core {

using lcd::ElementId;

void Unit::Timer_GotTimer() {
    switch (got_step) {
    case 1:
        lcd_.Vid_Show_Hero(hero_pos, 2);
        Snd_Play(Sample::got);
        score += 10;
        // The thousands are counted before the score wraps, so 10000 brings a bonus too.
        if (score % 1000 != 0) {
            lcd_.show(*lcd_.hero_elements[hero_pos][4], true);
            hero_active = true;
            timers_.set_enabled(TimerId::Timer_Game, true);
            timers_.set_interval(TimerId::Timer_Got, 100);
        } else {
            hero_active = false;
            Gam_Stop_All_Timers();
            bonus_step = hero_pos;
            timers_.set_interval(TimerId::Timer_Bonus, 375);
            timers_.set_enabled(TimerId::Timer_Bonus, true);
        }
        if (score > 9999) score -= 10000;
        lcd_.Vid_Show_Panel_Score(score, true);
        break;
    case 2:
        // The hero stands where a move since the catch took it.
        for (int position = 1; position <= 3; ++position)
            lcd_.Vid_Show_Hero(position, position == hero_pos ? 1 : 0);
        timers_.set_enabled(TimerId::Timer_Got, false);
        break;
    default:
        break;
    }
    ++got_step;
}

void Unit::Timer_RepriseTimer() {
    // The figure at the top of the screen waves while the miss mark waits; poses for steps 2 to 7.
    constexpr int poses[] = {7, 8, 7, 9, 7, 10};
    switch (miss_step) {
    case 1:
        Snd_Play(Sample::miss);
        timers_.set_interval(TimerId::Timer_Reprise, 140);
        break;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
        lcd_.Vid_Show_Item_Top(poses[miss_step - 2]);
        Snd_Play(Sample::move);
        timers_.set_interval(TimerId::Timer_Reprise, miss_step == 2 ? 375 : 500);
        break;
    case 8:
        lcd_.Vid_Show_Panel_Miss(miss_count);
        item_top_phase = 5;
        lcd_.Vid_Show_Item_Top(5);
        // The next tick shows pose 5 again and the play cycle goes on from there.
        item_top_phase = 4;
        lcd_.Vid_Show_All_Item_Miss(false);
        hero_active = true;
        timers_.set_enabled(TimerId::Timer_Game, true);
        timers_.set_enabled(TimerId::Timer_Reprise, false);
        break;
    default:
        break;
    }
    ++miss_step;
}

// Another copy of the program may have stored a higher score since this one read the high scores: that
// score is kept, and the ready screen shows it from now on.
void Unit::store_hiscore() {
    if (game_mode == mode_game_a)
        hiscore_a = store_.raise_integer(stored::high_scores[0].name, score, hiscore_a);
    if (game_mode == mode_game_b)
        hiscore_b = store_.raise_integer(stored::high_scores[1].name, score, hiscore_b);
}

void Unit::Timer_Game_OverTimer() {
    switch (miss_step) {
    case 1:
        Snd_Play(Sample::miss);
        timers_.set_interval(TimerId::Timer_Game_Over, 140);
        break;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7: {
        lcd_.Vid_Show_Item_Top(miss_step % 2 == 0 ? 1 : 2);
        Snd_Play(Sample::move);
        const int next = miss_step == 2 ? 375 : miss_step == 7 ? 530 : 500;
        timers_.set_interval(TimerId::Timer_Game_Over, next);
        break;
    }
    case 8:
        lcd_.Vid_Show_Panel_Miss(miss_count);
        Snd_Play(Sample::gameover);
        // Without the closing tune there is nothing to wait for.
        timers_.set_interval(TimerId::Timer_Game_Over, sound_on ? 4200 : 100);
        break;
    case 9:
        store_hiscore();
        game_mode = mode_game_over;
        Gam_Set_Mode();
        timers_.set_interval(TimerId::Timer_Game_Over, 30000);
        break;
    case 10:
        game_mode = mode_time_1;
        Gam_Set_Mode();
        timers_.set_enabled(TimerId::Timer_Game_Over, false);
        break;
    default:
        break;
    }
    ++miss_step;
}

void Unit::show_bonus_pose(ElementId hidden, ElementId shown) {
    lcd_.show(hidden, false);
    lcd_.show(shown, true);
}

void Unit::Timer_BonusTimer() {
    switch (bonus_step) {
    case 1:
    case 2:
        // The hero walks to the right-hand position, where the bonus dance takes place.
        lcd_.Vid_Show_Hero(hero_pos, 0);
        ++hero_pos;
        lcd_.Vid_Show_Hero(hero_pos, 1);
        Snd_Play(Sample::move);
        break;
    case 3:
        lcd_.show(ElementId::im_hero_3_2, false);
        show_bonus_pose(ElementId::im_hero_3_3, ElementId::im_hero_3_5);
        Snd_Play(Sample::move);
        timers_.set_interval(TimerId::Timer_Bonus, 500);
        break;
    case 4:
    case 6:
    case 8:
        show_bonus_pose(ElementId::im_hero_3_5, ElementId::im_hero_3_6);
        Snd_Play(Sample::move);
        if (bonus_step == 8) timers_.set_interval(TimerId::Timer_Bonus, 1000);
        break;
    case 5:
    case 7:
        show_bonus_pose(ElementId::im_hero_3_6, ElementId::im_hero_3_5);
        Snd_Play(Sample::move);
        break;
    case 9:
        lcd_.show(ElementId::im_hero_3_6, false);
        lcd_.Vid_Show_Hero(hero_pos, 0);
        hero_pos = 2;
        lcd_.Vid_Show_Hero(2, 1);
        item_top_phase = 5;
        lcd_.Vid_Show_Item_Top(5);
        item_top_phase = 4;
        Gam_Set_Level();
        lane_items = {};
        lane_got = {};
        lcd_.Vid_Show_All_Item(false);
        lane_cursor = 1;
        hero_active = true;
        timers_.set_enabled(TimerId::Timer_Game, true);
        timers_.set_enabled(TimerId::Timer_Bonus, false);
        break;
    default:
        break;
    }
    ++bonus_step;
}

} // namespace core
