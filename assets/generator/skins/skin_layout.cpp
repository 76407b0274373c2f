// The designed layout of every skin-described element. The first shipped skin uses it as it stands;
// the second one scales the screen part of it.

#include "skins/skin_art.h"

#include <array>

namespace skin_art {

using lcd::ElementId;

namespace {

// Ties one element to its rectangle in designed-layout pixels, given as x, y, width and height.
struct Placed {
    ElementId id;
    QRect rect;
};

// Items: lane by lane, steps 1 (top) to 6 (beside the basket keeper).
constexpr std::array<std::array<QRect, 6>, 3> item_rects{{
    {{{137, 456, 7, 6},
      {133, 460, 7, 6},
      {128, 466, 7, 8},
      {124, 473, 7, 8},
      {120, 481, 9, 9},
      {116, 493, 12, 11}}},
    {{{156, 459, 6, 6},
      {157, 464, 7, 7},
      {157, 470, 9, 9},
      {157, 479, 10, 10},
      {158, 489, 11, 9},
      {162, 496, 12, 12}}},
    {{{163, 460, 6, 6},
      {168, 464, 7, 6},
      {172, 469, 8, 8},
      {178, 476, 9, 8},
      {186, 483, 11, 9},
      {189, 493, 12, 10}}},
}};

// Searched in order by designed_rect, so an id listed twice would resolve to its first entry.
const std::array<Placed, 66> fixed_rects{{
    {ElementId::im_background, {0, 0, 314, 683}},
    {ElementId::im_background_screen_top, {96, 400, 120, 160}},
    {ElementId::btn_game_a_down, {109, 342, 41, 25}},
    {ElementId::btn_game_a_top, {109, 342, 41, 25}},
    {ElementId::btn_game_b_down, {164, 342, 41, 25}},
    {ElementId::btn_game_b_top, {164, 342, 41, 25}},
    {ElementId::btn_time_down, {218, 342, 41, 25}},
    {ElementId::btn_time_top, {218, 342, 41, 25}},
    {ElementId::btn_set_top, {56, 342, 41, 25}},
    {ElementId::btn_left_down, {60, 592, 50, 40}},
    {ElementId::btn_left_top, {60, 592, 50, 40}},
    {ElementId::btn_right_down, {204, 592, 50, 40}},
    {ElementId::btn_right_top, {204, 592, 50, 40}},
    {ElementId::im_panel_game_a, {108, 409, 19, 9}},
    {ElementId::im_panel_game_b, {108, 418, 19, 8}},
    {ElementId::im_panel_time_1, {133, 409, 10, 9}},
    {ElementId::im_panel_time_2, {152, 409, 12, 9}},
    {ElementId::im_panel_alarm, {168, 409, 15, 8}},
    {ElementId::im_panel_date, {182, 409, 17, 8}},
    {ElementId::im_panel_chrono, {197, 409, 14, 8}},
    {ElementId::im_panel_time_am, {198, 421, 13, 8}},
    {ElementId::im_panel_time_pm, {199, 430, 11, 9}},
    {ElementId::im_panel_time_colon, {157, 425, 4, 9}},
    {ElementId::im_panel_sound, {108, 427, 9, 11}},
    {ElementId::im_panel_bell, {117, 428, 11, 11}},
    {ElementId::im_panel_digit_pos_1, {131, 421, 11, 18}},
    {ElementId::im_panel_digit_pos_2, {145, 421, 11, 18}},
    {ElementId::im_panel_digit_pos_3, {161, 421, 11, 18}},
    {ElementId::im_panel_digit_pos_4, {175, 421, 11, 18}},
    {ElementId::im_panel_digit_pos_5, {188, 423, 10, 16}},
    {ElementId::im_panel_miss_1, {175, 442, 11, 11}},
    {ElementId::im_panel_miss_2, {186, 442, 11, 11}},
    {ElementId::im_panel_miss_3, {199, 442, 11, 11}},
    {ElementId::im_hero_1_1, {118, 504, 23, 28}},
    {ElementId::im_hero_1_2, {114, 517, 10, 9}},
    {ElementId::im_hero_1_3, {112, 509, 9, 8}},
    {ElementId::im_hero_1_4, {104, 550, 1, 1}},
    {ElementId::im_hero_2_1, {142, 505, 23, 27}},
    {ElementId::im_hero_2_2, {158, 518, 10, 9}},
    {ElementId::im_hero_2_3, {161, 510, 10, 8}},
    {ElementId::im_hero_2_4, {142, 550, 1, 1}},
    {ElementId::im_hero_3_1, {182, 504, 25, 29}},
    {ElementId::im_hero_3_2, {194, 515, 10, 6}},
    {ElementId::im_hero_3_3, {198, 507, 5, 7}},
    {ElementId::im_hero_3_4, {200, 550, 1, 1}},
    {ElementId::im_hero_3_5, {176, 512, 14, 7}},
    {ElementId::im_hero_3_6, {175, 506, 11, 8}},
    {ElementId::im_item_1_got, {104, 487, 14, 18}},
    {ElementId::im_item_2_got, {168, 480, 16, 11}},
    {ElementId::im_item_3_got, {199, 491, 14, 10}},
    {ElementId::im_item_1_miss, {111, 533, 18, 17}},
    {ElementId::im_item_2_miss, {150, 533, 18, 16}},
    {ElementId::im_item_3_miss, {188, 530, 16, 19}},
    {ElementId::im_item_top_1_1, {111, 447, 17, 21}},
    {ElementId::im_item_top_1_2, {125, 449, 8, 5}},
    {ElementId::im_item_top_1_3, {110, 444, 17, 11}},
    {ElementId::im_item_top_2_1, {140, 447, 17, 20}},
    {ElementId::im_item_top_2_2, {146, 443, 5, 7}},
    {ElementId::im_item_top_2_3, {142, 447, 6, 7}},
    {ElementId::im_item_top_2_4, {140, 453, 5, 5}},
    {ElementId::im_item_top_2_5, {154, 457, 5, 5}},
    {ElementId::im_item_top_3_1, {176, 455, 15, 21}},
    {ElementId::im_item_top_3_2, {193, 459, 15, 17}},
    {ElementId::im_item_top_3_3, {194, 457, 6, 5}},
    {ElementId::im_item_top_3_4, {204, 456, 4, 3}},
    {ElementId::im_item_top_3_5, {200, 454, 4, 5}},
}};

// Each first index starts a run: ten large glyphs, ten small glyphs and eighteen falling items.
constexpr int first_item = lcd::index_of(ElementId::im_item_1_1);
constexpr int first_large_glyph = lcd::index_of(ElementId::im_panel_number_0);
constexpr int first_small_glyph = lcd::index_of(ElementId::im_panel_number_small_0);

} // namespace

// The computed runs are checked before the table. Glyph n lies at x = 16 n, on row 632 for large
// glyphs or row 656 for small ones, so large glyph 3 is {48, 632, 11, 18}. Items are read lane by
// lane from item_rects. An id found nowhere gets an empty QRect.
QRect designed_rect(ElementId id) {
    const int index = lcd::index_of(id);
    if (index >= first_large_glyph && index < first_large_glyph + 10)
        return {16 * (index - first_large_glyph), 632, 11, 18};
    if (index >= first_small_glyph && index < first_small_glyph + 10)
        return {16 * (index - first_small_glyph), 656, 10, 16};
    if (index >= first_item && index < first_item + 18)
        return item_rects[static_cast<std::size_t>((index - first_item) / 6)]
                         [static_cast<std::size_t>((index - first_item) % 6)];
    for (const Placed& p : fixed_rects)
        if (p.id == id) return p.rect;
    return {};
}

bool is_digit_glyph(ElementId id) {
    const int index = lcd::index_of(id);
    // A single span from the first large glyph to the tenth small glyph. It matches
    // designed_rect's two glyph runs only while the small run directly follows the large run.
    return index >= first_large_glyph && index < first_small_glyph + 10;
}

bool is_digit_position(ElementId id) {
    return id >= ElementId::im_panel_digit_pos_1 && id <= ElementId::im_panel_digit_pos_5;
}

bool is_lcd_element(ElementId id) {
    // Relies on the enum placing all screen elements, from the panel labels through Zendra's
    // frames, in one run; backgrounds and buttons fall outside it.
    return id >= ElementId::im_panel_game_a && id <= ElementId::im_item_top_3_5;
}

bool is_button(ElementId id) {
    return id >= ElementId::btn_game_a_down && id <= ElementId::btn_right_top;
}

QImage clickable_area(QSize size) {
    // The result is a fully transparent ARGB image of the requested size.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

} // namespace skin_art
