/*
 * Checks input::KeyBindings against a MemoryBindingStore. Loading reads the choices Key1 to Key5,
 * writes each back and turns each into a key code, store_choices replaces them, and hint builds
 * each button's text from the bound keys. A choice is a row from 1 to 44; any other number is kept
 * as stored but binds code 0.
 */
#include "input/key_bindings.h"

#include "fakes.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using input::KeyBindings;
using input_test::MemoryBindingStore;
using lcd::ElementId;

std::array<int, 5> choices_of(const KeyBindings& bindings) {
    std::array<int, 5> choices{};
    for (std::size_t n = 0; n < 5; ++n)
        choices[n] = bindings.key_binding[n].key_choice;
    return choices;
}

std::array<int, 5> codes_of(const KeyBindings& bindings) {
    std::array<int, 5> codes{};
    for (std::size_t n = 0; n < 5; ++n)
        codes[n] = bindings.key_binding[n].key_code;
    return codes;
}

struct LoadCase {
    const char* what;
    std::map<std::string, int> stored;
    std::array<int, 5> choices;
    std::array<int, 5> codes;
};

// Choices 1 to 10 give '0' to '9' (codes 48 to 57), and 11 to 36 give 'A' to 'Z' (65 to 90). 37 to
// 40 give the up, down, left and right arrows, and 41 to 44 give Alt, Ctrl, Shift and space. A
// choice missing from the store takes its default, as in the last two cases.
const LoadCase load_cases[] = {
    {"empty store: digits 1, 2, 3, left and right arrow", {}, {2, 3, 4, 39, 40}, {49, 50, 51, 37, 39}},
    {"the arrow rows run up, down, left, right",
     {{"Key1", 37}, {"Key2", 38}, {"Key3", 39}, {"Key4", 40}, {"Key5", 44}},
     {37, 38, 39, 40, 44},
     {38, 40, 37, 39, 32}},
    {"first and last rows, Alt, Ctrl and Shift",
     {{"Key1", 1}, {"Key2", 36}, {"Key3", 41}, {"Key4", 42}, {"Key5", 43}},
     {1, 36, 41, 42, 43},
     {48, 90, 18, 17, 16}},
    {"choices outside 1..44 are kept but bind no key",
     {{"Key1", 0}, {"Key2", 45}, {"Key3", -7}, {"Key5", 2147483647}},
     {0, 45, -7, 39, 2147483647},
     {0, 0, 0, 37, 0}},
    {"one key chosen twice is kept as it is",
     {{"Key1", 11}, {"Key4", 11}},
     {11, 3, 4, 11, 40},
     {65, 50, 51, 65, 39}},
};

TEST(KeyBindings, LoadingReadsEachChoiceWritesItBackAndTakesItsCode) {
    for (const auto& c : load_cases) {
        SCOPED_TRACE(c.what);
        MemoryBindingStore store(c.stored);
        KeyBindings bindings;
        bindings.Key_Load_Bindings(store);
        EXPECT_EQ(choices_of(bindings), c.choices);
        EXPECT_EQ(codes_of(bindings), c.codes);
        const std::map<std::string, int> written{{"Key1", c.choices[0]},
                                                 {"Key2", c.choices[1]},
                                                 {"Key3", c.choices[2]},
                                                 {"Key4", c.choices[3]},
                                                 {"Key5", c.choices[4]}};
        EXPECT_EQ(store.values, written);
        // Even the case with all five stored costs five writes.
        EXPECT_EQ(store.writes, 5);
    }
}

TEST(KeyBindings, StoringChoicesOutside1To44UnbindsAKeyThatWasBound) {
    MemoryBindingStore store;
    KeyBindings bindings;
    bindings.Key_Load_Bindings(store);
    // Key1 becomes 0 and Key4 becomes 27, the row of 'Q' (code 81); the stored values follow.
    bindings.store_choices({0, 3, 4, 27, 40}, store);
    EXPECT_EQ(codes_of(bindings), (std::array<int, 5>{0, 50, 51, 81, 39}));
    EXPECT_EQ(store.values.at("Key1"), 0);
    EXPECT_EQ(store.values.at("Key4"), 27);
    EXPECT_EQ(bindings.hint(ElementId::btn_game_a_top), "click to start game A (no key is set)");
    EXPECT_EQ(bindings.hint(ElementId::btn_left_top), "click or press 'Q'");
}

TEST(KeyBindings, TheTableNamesEachKeyAsItsTextBetweenApostrophesUpToTheLetters) {
    // Rows 0 to 35 hold choices 1 to 36, the digits and the letters.
    for (std::size_t row = 0; row < 36; ++row)
        EXPECT_EQ(input::key_names[row], "'" + std::string(input::selectable_keys[row].text) + "'");
}

TEST(KeyBindings, HintsNameTheBoundKeysOrSayThatNoKeyIsSet) {
    struct HintCase {
        std::map<std::string, int> stored;
        ElementId element;
        std::string_view hint;
    };
    // Digits and letters are named bare, arrows and Shift with ' key' after them, and the space
    // bar as 'spacebar'. An unbound button says no key is set, SET reads 'button disabled'
    // whatever is bound, and an element that is no button gets an empty hint.
    const HintCase cases[] = {
        {{}, ElementId::btn_game_a_top, "click or press '1' to start game A"},
        {{}, ElementId::btn_game_b_top, "click or press '2' to start game B"},
        {{}, ElementId::btn_time_top, "click or press '3' to switch mode"},
        {{}, ElementId::btn_set_top, "button disabled"},
        {{}, ElementId::btn_left_top, "click or press 'left arrow' key"},
        {{}, ElementId::btn_right_top, "click or press 'right arrow' key"},
        {{}, ElementId::im_background, ""},
        {{{"Key3", 43}}, ElementId::btn_time_top, "click or press 'shift' key to switch mode"},
        {{{"Key2", 44}}, ElementId::btn_game_b_top, "click or press 'spacebar' to start game B"},
        {{{"Key1", 37}}, ElementId::btn_game_a_top, "click or press 'up arrow' key to start game A"},
        {{{"Key1", 0}}, ElementId::btn_game_a_top, "click to start game A (no key is set)"},
        {{{"Key3", 45}}, ElementId::btn_time_top, "click to switch mode (no key is set)"},
        {{{"Key5", -1}}, ElementId::btn_right_top, "click (no key is set)"},
        {{{"Key5", -1}}, ElementId::btn_set_top, "button disabled"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(lcd::element_name(c.element));
        MemoryBindingStore store(c.stored);
        KeyBindings bindings;
        bindings.Key_Load_Bindings(store);
        EXPECT_EQ(bindings.hint(c.element), c.hint);
    }
}

} // namespace
