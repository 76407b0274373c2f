/*
 * Holds the picture elements of the unit's screen and main window, and turns game-level show calls
 * into changes of visibility and picture on them. The constructor places every element at its
 * designed rectangle, makes the unit's picture and released buttons visible, and fills slot
 * tables. These tables map the game's numbering, from 1, to element ids: digit positions, glyphs,
 * heroes, items, tops and miss marks. All Vid_Show_* methods and show_glyph go through show,
 * show_slot or the picture compare, and these bump revision_ only when something actually changes.
 */
#include "lcd/lcd.h"

#include <utility>

namespace lcd {

namespace {

using E = ElementId;

// The id that comes `by` places after first. The slot tables built with it require each family of
// ids to be declared consecutively.
constexpr ElementId offset(ElementId first, int by) {
    return static_cast<ElementId>(index_of(first) + by);
}

// One row of designed_layout: an element and its rectangle before any skin is applied.
struct Placement {
    ElementId id;
    int left, top, width, height;
};

// Where every element sits before a skin is applied. Digit glyphs and items follow below as formulas.
constexpr Placement designed_layout[] = {
    {E::im_panel_game_a, 108, 409, 19, 9},
    {E::im_panel_game_b, 108, 418, 19, 8},
    {E::im_panel_time_1, 133, 409, 10, 9},
    {E::im_panel_time_2, 152, 409, 12, 9},
    {E::im_panel_alarm, 168, 409, 15, 8},
    {E::im_panel_date, 182, 409, 17, 8},
    {E::im_panel_chrono, 197, 409, 14, 8},
    {E::im_panel_time_am, 198, 421, 13, 8},
    {E::im_panel_time_pm, 199, 430, 11, 9},
    {E::im_panel_time_colon, 157, 425, 4, 9},
    {E::im_panel_sound, 108, 427, 9, 11},
    {E::im_panel_bell, 117, 428, 11, 11},
    {E::im_panel_digit_pos_1, 131, 421, 11, 18},
    {E::im_panel_digit_pos_2, 145, 421, 11, 18},
    {E::im_panel_digit_pos_3, 161, 421, 11, 18},
    {E::im_panel_digit_pos_4, 175, 421, 11, 18},
    {E::im_panel_digit_pos_5, 188, 423, 10, 16},
    {E::im_panel_miss_1, 175, 442, 11, 11},
    {E::im_panel_miss_2, 186, 442, 11, 11},
    {E::im_panel_miss_3, 199, 442, 11, 11},
    {E::im_hero_1_1, 118, 504, 23, 28},
    {E::im_hero_1_2, 114, 517, 10, 9},
    {E::im_hero_1_3, 112, 509, 9, 8},
    {E::im_hero_1_4, 104, 550, 1, 1},
    {E::im_hero_2_1, 142, 505, 23, 27},
    {E::im_hero_2_2, 158, 518, 10, 9},
    {E::im_hero_2_3, 161, 510, 10, 8},
    {E::im_hero_2_4, 142, 550, 1, 1},
    {E::im_hero_3_1, 182, 504, 25, 29},
    {E::im_hero_3_2, 194, 515, 10, 6},
    {E::im_hero_3_3, 198, 507, 5, 7},
    {E::im_hero_3_4, 200, 550, 1, 1},
    {E::im_hero_3_5, 176, 512, 14, 7},
    {E::im_hero_3_6, 175, 506, 11, 8},
    {E::im_item_1_got, 104, 487, 14, 18},
    {E::im_item_2_got, 168, 480, 16, 11},
    {E::im_item_3_got, 199, 491, 14, 10},
    {E::im_item_1_miss, 111, 533, 18, 17},
    {E::im_item_2_miss, 150, 533, 18, 16},
    {E::im_item_3_miss, 188, 530, 16, 19},
    {E::im_item_top_1_1, 111, 447, 17, 21},
    {E::im_item_top_1_2, 125, 449, 8, 5},
    {E::im_item_top_1_3, 110, 444, 17, 11},
    {E::im_item_top_2_1, 140, 447, 17, 20},
    {E::im_item_top_2_2, 146, 443, 5, 7},
    {E::im_item_top_2_3, 142, 447, 6, 7},
    {E::im_item_top_2_4, 140, 453, 6, 5},
    {E::im_item_top_2_5, 154, 457, 5, 5},
    {E::im_item_top_3_1, 176, 455, 15, 21},
    {E::im_item_top_3_2, 193, 459, 15, 17},
    {E::im_item_top_3_3, 194, 457, 6, 5},
    {E::im_item_top_3_4, 204, 456, 4, 3},
    {E::im_item_top_3_5, 200, 454, 4, 5},
    // The rest of the main window.
    {E::im_backdrop, 0, 0, designed_client_width, designed_client_height},
    {E::im_backdrop_logo, 0, 0, 64, 64},
    {E::im_background, 0, 0, 314, 683},
    {E::im_background_screen_top, 96, 400, 120, 160},
    {E::btn_game_a_top, 109, 342, 41, 25},
    {E::btn_game_a_down, 109, 342, 41, 25},
    {E::btn_game_b_top, 164, 342, 41, 25},
    {E::btn_game_b_down, 164, 342, 41, 25},
    {E::btn_time_top, 218, 342, 41, 25},
    {E::btn_time_down, 218, 342, 41, 25},
    {E::btn_left_top, 60, 592, 50, 40},
    {E::btn_left_down, 60, 592, 50, 40},
    {E::btn_right_top, 204, 592, 50, 40},
    {E::btn_right_down, 204, 592, 50, 40},
    {E::btn_set_top, 56, 342, 41, 25},
    {E::btn_game_menu_background, 0, 0, 36, 32},
    {E::btn_game_menu_top, 0, 0, 36, 32},
};

// One step's rectangle for a falling item. The constructor lays out the six steps of each lane
// consecutively from im_item_1_1.
struct ItemPlace {
    int left, top, width, height;
};

// [step - 1][lane - 1]
constexpr ItemPlace designed_items[6][3] = {
    {{137, 456, 7, 6}, {156, 459, 6, 6}, {163, 460, 6, 6}},
    {{133, 460, 7, 6}, {157, 464, 7, 7}, {168, 464, 7, 6}},
    {{128, 466, 7, 8}, {157, 470, 9, 9}, {172, 469, 8, 8}},
    {{124, 473, 7, 8}, {157, 479, 10, 10}, {178, 476, 9, 8}},
    {{120, 481, 9, 9}, {158, 489, 11, 9}, {186, 483, 11, 9}},
    {{116, 493, 12, 11}, {162, 496, 12, 12}, {189, 493, 12, 10}},
};

// The unit's picture, the screen overlay and the released buttons are part of the window as designed;
// everything else appears only when lit, pressed, or switched on by the skin for full-screen mode.
constexpr ElementId designed_visible[] = {
    E::im_background,  E::im_background_screen_top,
    E::btn_game_a_top, E::btn_game_b_top,
    E::btn_time_top,   E::btn_left_top,
    E::btn_right_top,  E::btn_set_top,
};

// The twelve panel words and marks that Vid_Show_All switches together.
constexpr ElementId indicators[] = {
    E::im_panel_game_a,  E::im_panel_game_b,     E::im_panel_time_1, E::im_panel_time_2,
    E::im_panel_alarm,   E::im_panel_date,       E::im_panel_chrono, E::im_panel_time_am,
    E::im_panel_time_pm, E::im_panel_time_colon, E::im_panel_sound,  E::im_panel_bell,
};

// The lit item-top elements of phases 1..10 as [group][sub-element]; phase 0 lights none.
struct TopPair {
    int group, sub;
};
// Each phase lists two pairs. {0, 0} matches no group in Vid_Show_Item_Top, so phase 0 lights
// nothing and phase 7 lights only group 3's first element.
constexpr TopPair top_phases[11][2] = {
    {{0, 0}, {0, 0}}, {{1, 1}, {1, 2}}, {{1, 1}, {1, 3}}, {{2, 1}, {2, 2}},
    {{2, 1}, {2, 3}}, {{2, 1}, {2, 4}}, {{2, 1}, {2, 5}}, {{3, 1}, {0, 0}},
    {{3, 2}, {3, 3}}, {{3, 2}, {3, 4}}, {{3, 2}, {3, 5}},
};

// Glyph numbers index digit_glyphs: 0..9 are the large digits and 10..19 the small ones, so
// small_glyph(8) is 18.
constexpr int large_glyph(int digit) {
    return digit;
}
constexpr int small_glyph(int digit) {
    return 10 + digit;
}

} // namespace

Lcd::Lcd() {
    for (const Placement& p : designed_layout) {
        Element& e = element(p.id);
        e.left = p.left;
        e.top = p.top;
        e.width = p.width;
        e.height = p.height;
    }
    // The glyph elements sit in a row, 16 apart. Large 3 is at left 48, top 632; small 3 is at
    // left 48, top 656. They start hidden, and show_glyph reads their pictures.
    for (int d = 0; d <= 9; ++d) {
        Element& large = element(offset(E::im_panel_number_0, d));
        large = Element{false, nullptr, 16 * d, 632, 11, 18};
        Element& small = element(offset(E::im_panel_number_small_0, d));
        small = Element{false, nullptr, 16 * d, 656, 10, 16};
    }
    for (int step = 1; step <= 6; ++step) {
        for (int lane = 1; lane <= 3; ++lane) {
            const ItemPlace& p = designed_items[step - 1][lane - 1];
            // Lane-major order: lane 2, step 4 is im_item_1_1 plus (2 - 1) * 6 + 4 - 1 = 9.
            element(offset(E::im_item_1_1, (lane - 1) * 6 + step - 1)) =
                Element{false, nullptr, p.left, p.top, p.width, p.height};
        }
    }
    for (ElementId id : designed_visible)
        element(id).visible = true;

    // The slot tables are indexed from 1, as the game counts. Index 0 and any unused sub-index
    // stay empty, and show_slot skips empty slots.
    for (int k = 1; k <= 5; ++k)
        digit_positions[k] = offset(E::im_panel_digit_pos_1, k - 1);
    // Glyphs 10..19 run on from im_panel_number_0, so im_panel_number_small_0 must directly follow
    // im_panel_number_9 in the id order.
    for (int g = 0; g <= 19; ++g)
        digit_glyphs[g] = offset(E::im_panel_number_0, g);
    for (int i = 1; i <= 3; ++i) {
        miss_marks[i] = offset(E::im_panel_miss_1, i - 1);
        got_elements[i] = offset(E::im_item_1_got, i - 1);
        miss_elements[i] = offset(E::im_item_1_miss, i - 1);
    }
    // Index 0 is a placeholder, so p counts from 1. Heroes 1 and 2 have four sub-elements and hero
    // 3 has six; the item tops have three, five and five.
    const ElementId hero_first[4] = {{}, E::im_hero_1_1, E::im_hero_2_1, E::im_hero_3_1};
    const int hero_subs[4] = {0, 4, 4, 6};
    const ElementId top_first[4] = {{}, E::im_item_top_1_1, E::im_item_top_2_1, E::im_item_top_3_1};
    const int top_subs[4] = {0, 3, 5, 5};
    for (int p = 1; p <= 3; ++p) {
        for (int s = 1; s <= hero_subs[p]; ++s)
            hero_elements[p][s] = offset(hero_first[p], s - 1);
        for (int s = 1; s <= 6; ++s)
            item_elements[p][s] = offset(E::im_item_1_1, (p - 1) * 6 + s - 1);
        for (int s = 1; s <= top_subs[p]; ++s)
            top_elements[p][s] = offset(top_first[p], s - 1);
    }
}

void Lcd::show(ElementId id, bool lit) {
    Element& e = element(id);
    // Only a real change bumps revision_, so repeating the same state leaves it unchanged.
    if (e.visible != lit) {
        e.visible = lit;
        ++revision_;
    }
}

void Lcd::show_slot(const Slot& slot, bool lit) {
    if (slot) show(*slot, lit);
}

void Lcd::show_glyph(int position, int glyph) {
    // An out-of-range position, or one without a slot, is ignored and not recorded.
    if (position < 1 || position > 5 || !digit_positions[position]) return;
    // The glyph is remembered even when its picture is still null, so show_glyphs_again can apply
    // it again with whatever pictures the glyph elements hold then.
    shown_glyphs_[position] = glyph;
    Picture picture;
    // Any glyph outside 0..19 gives a null picture, which blanks the position.
    if (glyph >= 0 && glyph <= 19 && digit_glyphs[glyph]) picture = element(*digit_glyphs[glyph]).picture;
    Element& target = element(*digit_positions[position]);
    // Pictures are compared by shared handle, so setting the same picture again is no change.
    if (target.picture != picture) {
        target.picture = std::move(picture);
        ++revision_;
    }
}

void Lcd::show_glyphs_again() {
    // Positions never given a glyph are skipped.
    for (int k = 1; k <= 5; ++k)
        if (const auto glyph = shown_glyphs_[k]) show_glyph(k, *glyph);
}

void Lcd::Vid_Show_All(bool lit) {
    for (ElementId id : indicators)
        show(id, lit);
    // The digit positions stay visible whether lit or not; their glyphs are what blank or show the
    // digits.
    for (int k = 1; k <= 5; ++k)
        show_slot(digit_positions[k], true);
    Vid_Show_Panel_Score(8888, lit);
    // This must follow the score call, which blanks position 5. Lit, the panel reads 8888 with a
    // small 8 after it.
    show_glyph(5, lit ? small_glyph(8) : no_glyph);
    // A count of 3 lights all three miss marks, and 0 lights none.
    Vid_Show_Panel_Miss(lit ? 3 : 0);
    Vid_Show_All_Hero(lit);
    Vid_Show_All_Item(lit);
    Vid_Show_All_Item_Miss(lit);
    Vid_Show_All_Item_Got(lit);
    Vid_Show_All_Item_Top(lit);
}

void Lcd::Vid_Show_All_Hero(bool lit) {
    for (const auto& row : hero_elements)
        for (const Slot& slot : row)
            show_slot(slot, lit);
}

void Lcd::Vid_Show_All_Item(bool lit) {
    for (const auto& row : item_elements)
        for (const Slot& slot : row)
            show_slot(slot, lit);
}

void Lcd::Vid_Show_All_Item_Got(bool lit) {
    for (const Slot& slot : got_elements)
        show_slot(slot, lit);
}

void Lcd::Vid_Show_All_Item_Miss(bool lit) {
    for (const Slot& slot : miss_elements)
        show_slot(slot, lit);
}

void Lcd::Vid_Show_All_Item_Top(bool lit) {
    for (const auto& row : top_elements)
        for (const Slot& slot : row)
            show_slot(slot, lit);
}

void Lcd::Vid_Show_Hero(int position, int state) {
    // Out-of-range positions or states change nothing.
    if (position < 1 || position > 3 || state < 0 || state > 2) return;
    const auto& hero = hero_elements[position];
    // State 0 hides the hero. State 1 shows the first element with the second, and state 2 shows
    // it with the third. Sub-elements 4 and up are left as they were.
    show_slot(hero[1], state != 0);
    show_slot(hero[2], state == 1);
    show_slot(hero[3], state == 2);
}

void Lcd::Vid_Show_Item_Top(int phase) {
    // Out-of-range phases change nothing. Otherwise every top slot of groups 1 to 3 is set: it is
    // lit only if one of the phase's two pairs names it, and group 1's empty slots 4 and 5 are
    // skipped.
    if (phase < 0 || phase > 10) return;
    for (int g = 1; g <= 3; ++g) {
        for (int s = 1; s <= 5; ++s) {
            bool lit = false;
            for (const TopPair& pair : top_phases[phase])
                lit = lit || (pair.group == g && pair.sub == s);
            show_slot(top_elements[g][s], lit);
        }
    }
}

void Lcd::Vid_Show_Panel_Score(int value, bool lit) {
    // Values of 10000 and more keep their last four digits: 12345 shows 2345, and 10000 shows 0.
    const int n = value >= 10000 ? value % 10000 : value;
    // Unlit, all five positions are blanked, whatever the value.
    if (!lit) {
        for (int k = 1; k <= 5; ++k)
            show_glyph(k, no_glyph);
        return;
    }
    // Leading zeros are blanked and the last digit always shows: 7 lights position 4 alone, and
    // 305 lights positions 2, 3 and 4 with 3, 0 and 5.
    show_glyph(1, n > 999 ? large_glyph(n / 1000 % 10) : no_glyph);
    show_glyph(2, n > 99 ? large_glyph(n / 100 % 10) : no_glyph);
    show_glyph(3, n > 9 ? large_glyph(n / 10 % 10) : no_glyph);
    show_glyph(4, large_glyph(n % 10));
    show_glyph(5, no_glyph);
}

void Lcd::Vid_Show_Panel_Miss(int count) {
    // Marks light from the first: a count of 2 lights marks 1 and 2, a count above 3 lights all
    // three, and a count below 1 lights none.
    for (int i = 1; i <= 3; ++i)
        show_slot(miss_marks[i], i <= count);
}

} // namespace lcd
