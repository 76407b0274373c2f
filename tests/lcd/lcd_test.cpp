/*
 * Tests the Lcd model of the game screen: designed element places and starting visibility, the
 * lookup tables from digit, hero, item and miss slots to elements, and the score, glyph, hero,
 * item-top and miss operations. It also checks the revision counter, which grows only on a real
 * change, and the stacking order. Digit glyphs get pictures tagged with their number, so shown()
 * can read back which glyph a position copied. Elements are visited by casting each index from 0
 * to element_count-1 to ElementId.
 */
#include "lcd/lcd.h"
#include "lcd/stacking.h"
#include "tests/support/glyph_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using lcd::ElementId;
using E = lcd::ElementId;

// Inverse of index_of. The loops below rely on every index from 0 to element_count-1 naming an
// element.
ElementId at(int index) {
    return static_cast<ElementId>(index);
}

// Glyphs form one index run from im_panel_number_0 to im_panel_number_small_9; they are picture
// sources, not shown segments.
bool is_glyph(ElementId id) {
    return lcd::index_of(id) >= lcd::index_of(E::im_panel_number_0) &&
           lcd::index_of(id) <= lcd::index_of(E::im_panel_number_small_9);
}

bool is_digit_position(ElementId id) {
    return lcd::index_of(id) >= lcd::index_of(E::im_panel_digit_pos_1) &&
           lcd::index_of(id) <= lcd::index_of(E::im_panel_digit_pos_5);
}

// The segments, indicators and digit positions of the screen (the glyphs are only picture sources).
std::vector<ElementId> lcd_segments() {
    std::vector<ElementId> ids;
    // Any glyph whose index falls in the run from im_panel_game_a to im_item_top_3_5 is skipped.
    for (int i = lcd::index_of(E::im_panel_game_a); i <= lcd::index_of(E::im_item_top_3_5); ++i)
        if (!is_glyph(at(i))) ids.push_back(at(i));
    return ids;
}

// Collects every lit element, buttons and backgrounds included, so comparisons also catch changes
// outside the screen.
std::set<ElementId> lit_elements(const lcd::Lcd& screen) {
    std::set<ElementId> lit;
    for (int i = 0; i < lcd::element_count; ++i)
        if (screen.is_lit(at(i))) lit.insert(at(i));
    return lit;
}

class LcdTest : public ::testing::Test {
  protected:
    LcdTest() {
        // Glyph g gets a picture tagged g, for g from 0 to 19. digit_glyphs holds the normal
        // glyphs at 0 to 9 and the small ones after them, as slot 18 being the small 8 shows.
        for (int g = 0; g <= 19; ++g)
            screen.element(*screen.digit_glyphs[g]).picture = test_support::glyph_picture(g);
    }

    // The glyph number a digit position shows, or -1 when it is blank.
    int shown(int position) const {
        // digit_positions is indexed from 1; slot 0 is empty.
        const lcd::Picture& picture = screen.element(*screen.digit_positions[position]).picture;
        return picture ? test_support::glyph_of(picture) : -1;
    }

    // Reads positions 1 to 5 from left to right.
    std::array<int, 5> panel() const { return {shown(1), shown(2), shown(3), shown(4), shown(5)}; }

    lcd::Lcd screen;
};

TEST(LcdDesign, ElementsStartAtTheirDesignedPlaces) {
    struct Case {
        ElementId id;
        int left, top, width, height;
    };
    const Case cases[] = {
        {E::im_panel_game_a, 108, 409, 19, 9},
        {E::im_panel_time_colon, 157, 425, 4, 9},
        {E::im_panel_digit_pos_5, 188, 423, 10, 16},
        {E::im_panel_miss_3, 199, 442, 11, 11},
        {E::im_hero_2_4, 142, 550, 1, 1},
        {E::im_hero_3_6, 175, 506, 11, 8},
        {E::im_item_1_1, 137, 456, 7, 6},
        {E::im_item_2_4, 157, 479, 10, 10},
        {E::im_item_3_6, 189, 493, 12, 10},
        {E::im_item_3_miss, 188, 530, 16, 19},
        {E::im_item_top_3_5, 200, 454, 4, 5},
        {E::im_panel_number_0, 0, 632, 11, 18},
        {E::im_panel_number_7, 112, 632, 11, 18},
        {E::im_panel_number_small_9, 144, 656, 10, 16},
        {E::im_background, 0, 0, 314, 683},
        {E::im_background_screen_top, 96, 400, 120, 160},
        {E::btn_time_down, 218, 342, 41, 25},
        {E::btn_right_top, 204, 592, 50, 40},
        {E::btn_set_top, 56, 342, 41, 25},
        {E::im_backdrop, 0, 0, lcd::designed_client_width, lcd::designed_client_height},
        {E::im_backdrop_logo, 0, 0, 64, 64},
        {E::btn_game_menu_top, 0, 0, 36, 32},
    };
    const lcd::Lcd screen;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(lcd::element_name(c.id)));
        const lcd::Element& e = screen.element(c.id);
        EXPECT_EQ(e.left, c.left);
        EXPECT_EQ(e.top, c.top);
        EXPECT_EQ(e.width, c.width);
        EXPECT_EQ(e.height, c.height);
    }
}

TEST(LcdDesign, ScreenStartsDarkWithoutPictures) {
    const lcd::Lcd screen;
    // Only the unit background, the screen overlay and the six top button pictures start lit.
    // Every segment, every down picture and the backdrop start dark.
    const std::set<ElementId> designed_visible = {
        E::im_background,  E::im_background_screen_top,
        E::btn_game_a_top, E::btn_game_b_top,
        E::btn_time_top,   E::btn_left_top,
        E::btn_right_top,  E::btn_set_top,
    };
    EXPECT_EQ(lit_elements(screen), designed_visible);
    for (int i = 0; i < lcd::element_count; ++i) {
        EXPECT_FALSE(screen.element(at(i)).picture) << lcd::element_name(at(i));
        // Every element has a place of its own (the one-pixel hero markers included).
        EXPECT_GT(screen.element(at(i)).width, 0) << lcd::element_name(at(i));
    }
}

TEST(LcdDesign, TablesAddressTheirElements) {
    const lcd::Lcd screen;
    // Tables are 1-based with slot 0 empty. Rows shorter than the table leave their tail slots
    // empty: hero 1 after 4, hero 2 at 6, and item top 1 after 3.
    EXPECT_FALSE(screen.digit_positions[0]);
    EXPECT_EQ(screen.digit_positions[5], E::im_panel_digit_pos_5);
    EXPECT_EQ(screen.digit_glyphs[0], E::im_panel_number_0);
    EXPECT_EQ(screen.digit_glyphs[9], E::im_panel_number_9);
    EXPECT_EQ(screen.digit_glyphs[18], E::im_panel_number_small_8);
    EXPECT_EQ(screen.miss_marks[3], E::im_panel_miss_3);
    EXPECT_EQ(screen.hero_elements[1][4], E::im_hero_1_4);
    EXPECT_EQ(screen.hero_elements[2][1], E::im_hero_2_1);
    EXPECT_EQ(screen.hero_elements[3][6], E::im_hero_3_6);
    EXPECT_FALSE(screen.hero_elements[1][5]);
    EXPECT_FALSE(screen.hero_elements[2][6]);
    EXPECT_EQ(screen.item_elements[1][6], E::im_item_1_6);
    EXPECT_EQ(screen.item_elements[2][1], E::im_item_2_1);
    EXPECT_EQ(screen.item_elements[3][4], E::im_item_3_4);
    EXPECT_EQ(screen.got_elements[2], E::im_item_2_got);
    EXPECT_EQ(screen.miss_elements[3], E::im_item_3_miss);
    EXPECT_EQ(screen.top_elements[1][3], E::im_item_top_1_3);
    EXPECT_EQ(screen.top_elements[2][1], E::im_item_top_2_1);
    EXPECT_EQ(screen.top_elements[3][5], E::im_item_top_3_5);
    EXPECT_FALSE(screen.top_elements[1][4]);
    EXPECT_FALSE(screen.top_elements[1][5]);

    // Each of the 71 segments is reachable through exactly one table entry.
    std::multiset<ElementId> addressed;
    const auto add = [&](const auto& table) {
        for (const auto& slot : table)
            if (slot) addressed.insert(*slot);
    };
    add(screen.digit_positions);
    add(screen.miss_marks);
    add(screen.got_elements);
    add(screen.miss_elements);
    // Row 0 of the two-level tables is added too, so an element placed there would also be
    // counted.
    for (int i = 0; i <= 3; ++i) {
        add(screen.hero_elements[i]);
        add(screen.item_elements[i]);
        add(screen.top_elements[i]);
    }
    const std::vector<ElementId> segments = lcd_segments();
    std::multiset<ElementId> expected(segments.begin(), segments.end());
    for (int i = lcd::index_of(E::im_panel_game_a); i <= lcd::index_of(E::im_panel_bell); ++i)
        expected.erase(at(i)); // the indicators are lit one by one, not through a table
    EXPECT_EQ(addressed, expected);
}

TEST_F(LcdTest, PanelScoreShowsTheLastFourDigitsRightAligned) {
    constexpr int blank = -1;
    struct Case {
        int value;
        bool lit;
        std::array<int, 5> expected;
    };
    // The last four digits are written right-aligned into positions 1 to 4 without leading zeros,
    // and position 5 is always blank. For example, 10010 keeps 10, giving 1 and 0 in positions 3
    // and 4, and 123456 keeps 3456. With lit false every position is blank.
    const Case cases[] = {
        {0, true, {blank, blank, blank, 0, blank}},
        {5, true, {blank, blank, blank, 5, blank}},
        {10, true, {blank, blank, 1, 0, blank}},
        {999, true, {blank, 9, 9, 9, blank}},
        {1000, true, {1, 0, 0, 0, blank}},
        {1200, true, {1, 2, 0, 0, blank}},
        {9999, true, {9, 9, 9, 9, blank}},
        {10000, true, {blank, blank, blank, 0, blank}},
        {10010, true, {blank, blank, 1, 0, blank}},
        {123456, true, {3, 4, 5, 6, blank}},
        {1234, false, {blank, blank, blank, blank, blank}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << (c.lit ? " lit" : " dark"));
        screen.Vid_Show_All(true); // every position holds a glyph, the small 8 included
        // Filling every position first shows that the score call blanks the positions it does not
        // use.
        screen.Vid_Show_Panel_Score(c.value, c.lit);
        EXPECT_EQ(panel(), c.expected);
    }
}

TEST_F(LcdTest, ShowGlyphCopiesTheHandleAndLeavesVisibilityAlone) {
    // show_glyph copies the glyph's picture as it is at the call and does not light the position,
    // which stays dark in a fresh screen.
    screen.show_glyph(2, 7);
    EXPECT_EQ(shown(2), 7);
    EXPECT_FALSE(screen.is_lit(E::im_panel_digit_pos_2));

    // A later change to the glyph reaches the position only when it is shown again.
    screen.element(E::im_panel_number_7).picture = test_support::glyph_picture(70);
    EXPECT_EQ(shown(2), 7);
    screen.show_glyph(2, 7);
    EXPECT_EQ(shown(2), 70);

    screen.show_glyph(5, 13);
    EXPECT_EQ(shown(5), 13);
    // Positions are independent: blanking position 2 with no_glyph leaves glyph 13 at position 5.
    screen.show_glyph(2, lcd::no_glyph);
    EXPECT_EQ(shown(2), -1);
    EXPECT_EQ(shown(5), 13);
}

TEST_F(LcdTest, ShowAllLightsEverySegmentButTheGlyphs) {
    screen.Vid_Show_All(true);
    for (ElementId id : lcd_segments())
        EXPECT_TRUE(screen.is_lit(id)) << lcd::element_name(id);
    for (int g = 0; g <= 19; ++g)
        EXPECT_FALSE(screen.is_lit(*screen.digit_glyphs[g]));
    // Positions 1 to 4 copy the normal 8, and position 5 copies the small 8, glyph 18.
    EXPECT_EQ(panel(), (std::array<int, 5>{8, 8, 8, 8, 18}));
    // Nothing outside the screen changes.
    EXPECT_FALSE(screen.is_lit(E::btn_game_a_down));
    EXPECT_FALSE(screen.is_lit(E::im_backdrop));
    EXPECT_TRUE(screen.is_lit(E::im_background));
}

TEST_F(LcdTest, ShowAllDarkLeavesBlankVisibleDigitPositions) {
    for (bool first_lit : {true, false}) {
        SCOPED_TRACE(first_lit ? "after all lit" : "from the start");
        lcd::Lcd fresh;
        // Both starts are checked: dark straight after construction, and dark after everything was
        // lit. Swapping in a new Lcd resets the fixture screen, whose glyph pictures are set again
        // because a new Lcd has none.
        std::swap(screen, fresh);
        for (int g = 0; g <= 19; ++g)
            screen.element(*screen.digit_glyphs[g]).picture = test_support::glyph_picture(g);
        if (first_lit) screen.Vid_Show_All(true);
        screen.Vid_Show_All(false);
        for (ElementId id : lcd_segments())
            EXPECT_EQ(screen.is_lit(id), is_digit_position(id)) << lcd::element_name(id);
        for (int g = 0; g <= 19; ++g)
            EXPECT_FALSE(screen.is_lit(*screen.digit_glyphs[g]));
        EXPECT_EQ(panel(), (std::array<int, 5>{-1, -1, -1, -1, -1}));
    }
}

TEST_F(LcdTest, GroupOperationsReachExactlyTheirGroup) {
    struct Case {
        const char* name;
        std::function<void(lcd::Lcd&, bool)> operation;
        ElementId first, last;
    };
    const Case cases[] = {
        {"hero", &lcd::Lcd::Vid_Show_All_Hero, E::im_hero_1_1, E::im_hero_3_6},
        {"items", &lcd::Lcd::Vid_Show_All_Item, E::im_item_1_1, E::im_item_3_6},
        {"caught", &lcd::Lcd::Vid_Show_All_Item_Got, E::im_item_1_got, E::im_item_3_got},
        {"missed", &lcd::Lcd::Vid_Show_All_Item_Miss, E::im_item_1_miss, E::im_item_3_miss},
        {"item top", &lcd::Lcd::Vid_Show_All_Item_Top, E::im_item_top_1_1, E::im_item_top_3_5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected set is the current lit set plus the group's whole index run, so the
        // operation must light that run and touch nothing else. Switching it off must give back
        // exactly the set from before.
        std::set<ElementId> expected = lit_elements(screen);
        for (int i = lcd::index_of(c.first); i <= lcd::index_of(c.last); ++i)
            expected.insert(at(i));
        const std::set<ElementId> before = lit_elements(screen);
        c.operation(screen, true);
        EXPECT_EQ(lit_elements(screen), expected);
        c.operation(screen, false);
        EXPECT_EQ(lit_elements(screen), before);
    }
}

TEST_F(LcdTest, HeroStatesSetOnlyTheFirstThreeSubElements) {
    struct Case {
        int state;
        bool start_lit;
        std::array<bool, 3> expected; // sub-elements 1..3
    };
    // State 0 darkens sub-elements 1 to 3, state 1 lights 1 and 2, and state 2 lights 1 and 3.
    // States 3 and -1 leave them as Vid_Show_All_Hero set them.
    const Case cases[] = {
        {0, true, {false, false, false}},  {1, false, {true, true, false}}, {1, true, {true, true, false}},
        {2, false, {true, false, true}},   {2, true, {true, false, true}},  {3, true, {true, true, true}},
        {3, false, {false, false, false}}, {-1, true, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << (c.start_lit ? " from lit" : " from dark"));
        screen.Vid_Show_All_Hero(c.start_lit);
        // Recorded so that states outside 0 to 2 can be shown to leave the revision unchanged.
        const std::uint64_t revision = screen.revision();
        screen.Vid_Show_Hero(2, c.state);
        for (int s = 1; s <= 3; ++s)
            EXPECT_EQ(screen.is_lit(*screen.hero_elements[2][s]), c.expected[s - 1]) << "sub-element " << s;
        // Sub-element 4 of hero 2 and every element of heroes 1 and 3 keep the start state; empty
        // table slots are skipped.
        EXPECT_EQ(screen.is_lit(E::im_hero_2_4), c.start_lit);
        for (int p : {1, 3}) {
            for (int s = 1; s <= 6; ++s) {
                if (screen.hero_elements[p][s]) {
                    EXPECT_EQ(screen.is_lit(*screen.hero_elements[p][s]), c.start_lit);
                }
            }
        }
        if (c.state < 0 || c.state > 2) {
            EXPECT_EQ(screen.revision(), revision);
        }
    }
}

TEST_F(LcdTest, ItemTopPhasesLightOneGroupPose) {
    const std::vector<ElementId> phases[] = {
        {},
        {E::im_item_top_1_1, E::im_item_top_1_2},
        {E::im_item_top_1_1, E::im_item_top_1_3},
        {E::im_item_top_2_1, E::im_item_top_2_2},
        {E::im_item_top_2_1, E::im_item_top_2_3},
        {E::im_item_top_2_1, E::im_item_top_2_4},
        {E::im_item_top_2_1, E::im_item_top_2_5},
        {E::im_item_top_3_1},
        {E::im_item_top_3_2, E::im_item_top_3_3},
        {E::im_item_top_3_2, E::im_item_top_3_4},
        {E::im_item_top_3_2, E::im_item_top_3_5},
    };
    const std::set<ElementId> untouched = lit_elements(screen);
    for (int phase = 0; phase <= 10; ++phase) {
        SCOPED_TRACE(testing::Message() << "phase " << phase);
        // All top elements are lit first, so the result shows that a phase darkens every other top
        // element as well as lighting its pose. Phase 0 leaves them all dark.
        screen.Vid_Show_All_Item_Top(true);
        screen.Vid_Show_Item_Top(phase);
        std::set<ElementId> expected = untouched;
        expected.insert(phases[phase].begin(), phases[phase].end());
        EXPECT_EQ(lit_elements(screen), expected);
    }

    // Phase 8 after phase 5 leaves only phase 8's pose, not the two combined.
    screen.Vid_Show_Item_Top(5);
    screen.Vid_Show_Item_Top(8);
    std::set<ElementId> expected = untouched;
    expected.insert({E::im_item_top_3_2, E::im_item_top_3_3});
    EXPECT_EQ(lit_elements(screen), expected);

    // Phases outside 0 to 10 change nothing, not even the revision.
    for (int outside : {11, -1, 100}) {
        const std::uint64_t revision = screen.revision();
        screen.Vid_Show_Item_Top(outside);
        EXPECT_EQ(lit_elements(screen), expected) << "phase " << outside;
        EXPECT_EQ(screen.revision(), revision);
    }
}

TEST_F(LcdTest, PanelMissLightsMarksUpToTheCount) {
    struct Case {
        int count;
        std::array<bool, 3> expected;
    };
    // Counts at or below 0 light no mark, and counts of 3 or more light all three; in between,
    // marks 1 to count are lit. Each case is run from all marks dark and again from all lit.
    const Case cases[] = {
        {-1, {false, false, false}}, {0, {false, false, false}}, {1, {true, false, false}},
        {2, {true, true, false}},    {3, {true, true, true}},    {5, {true, true, true}},
    };
    for (bool start_lit : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "count " << c.count);
            screen.Vid_Show_Panel_Miss(start_lit ? 3 : 0);
            screen.Vid_Show_Panel_Miss(c.count);
            for (int i = 1; i <= 3; ++i)
                EXPECT_EQ(screen.is_lit(*screen.miss_marks[i]), c.expected[i - 1]) << "mark " << i;
        }
    }
}

TEST_F(LcdTest, RevisionGrowsOnlyWhenSomethingChanges) {
    struct Case {
        const char* name;
        std::function<void(lcd::Lcd&)> change;
    };
    // Each change picks the opposite of what is shown now, so it alters the screen from the state
    // earlier cases left. The flag is toggled, position 1 gets glyph 3 only if it is blank, and
    // the score is 12 or 3 depending on whether position 4 holds a picture.
    const Case cases[] = {
        {"flag", [](lcd::Lcd& s) { s.show(E::im_panel_alarm, !s.is_lit(E::im_panel_alarm)); }},
        {"picture",
         [](lcd::Lcd& s) { s.show_glyph(1, s.element(E::im_panel_digit_pos_1).picture ? -1 : 3); }},
        {"score",
         [](lcd::Lcd& s) {
             s.Vid_Show_Panel_Score(s.element(E::im_panel_digit_pos_4).picture ? 12 : 3, true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::uint64_t before = screen.revision();
        c.change(screen);
        EXPECT_GT(screen.revision(), before);
    }

    // Repeating what is already shown changes nothing on the screen.
    screen.Vid_Show_All(true);
    screen.Vid_Show_Panel_Score(1234, true);
    const std::uint64_t settled = screen.revision();
    screen.Vid_Show_Panel_Score(1234, true);
    screen.show_glyph(5, lcd::no_glyph);
    screen.show(E::im_panel_sound, true);
    screen.Vid_Show_All_Hero(true);
    screen.Vid_Show_All_Item(true);
    screen.Vid_Show_Panel_Miss(3);
    EXPECT_EQ(screen.revision(), settled);
}

TEST(LcdStacking, EveryElementOnceWithTheScreenBetweenUnitAndOverlay) {
    // The set size equals element_count, so no element is listed twice in the element_count
    // entries read below.
    std::set<ElementId> seen(lcd::stacking_order.begin(), lcd::stacking_order.end());
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(lcd::element_count));

    // level maps each element's index to its position in stacking_order, lowest first.
    std::array<int, lcd::element_count> level{};
    for (int i = 0; i < lcd::element_count; ++i)
        level[static_cast<std::size_t>(lcd::index_of(lcd::stacking_order[static_cast<std::size_t>(i)]))] = i;
    const auto level_of = [&](ElementId id) { return level[static_cast<std::size_t>(lcd::index_of(id))]; };

    EXPECT_EQ(lcd::stacking_order.front(), E::im_backdrop);
    EXPECT_EQ(lcd::stacking_order.back(), E::btn_game_menu_top);
    // Every screen segment lies above the unit background and below the screen overlay picture.
    for (ElementId id : lcd_segments()) {
        EXPECT_GT(level_of(id), level_of(E::im_background)) << lcd::element_name(id);
        EXPECT_LT(level_of(id), level_of(E::im_background_screen_top)) << lcd::element_name(id);
    }
    // Each button's down picture sits below its top picture, and the menu background below the
    // menu button.
    for (auto [below, above] :
         {std::pair{E::btn_game_a_down, E::btn_game_a_top}, std::pair{E::btn_game_b_down, E::btn_game_b_top},
          std::pair{E::btn_time_down, E::btn_time_top}, std::pair{E::btn_left_down, E::btn_left_top},
          std::pair{E::btn_right_down, E::btn_right_top},
          std::pair{E::btn_game_menu_background, E::btn_game_menu_top}})
        EXPECT_LT(level_of(below), level_of(above)) << lcd::element_name(below);
}

} // namespace
