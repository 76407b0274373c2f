/*
 * Tests app::KeySettings, which keeps one chosen row for each of the five key lists on top of
 * loaded input::KeyBindings. Lists that share a row are marked, and accept refuses to store or
 * apply anything while any mark stands. Each test loads bindings from an in-memory store through
 * Loaded, builds KeySettings from them, drives choose and step, then reads row, marked,
 * can_accept, or what accept left in the store and the bindings.
 */
#include "app/key_settings.h"

#include "tests/input/fakes.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

namespace {

using app::KeySettings;
using input_test::MemoryBindingStore;

// The row a list reports when it holds no key; the cases use it both as a choice and as an
// expected row.
constexpr int empty = KeySettings::no_row;

// Bindings loaded from a store holding the given values; with nothing stored the lists read as
// rows 2, 3, 4, 39 and 40, the stored defaults.
struct Loaded {
    explicit Loaded(std::map<std::string, int> stored = {}) : store(std::move(stored)) {
        bindings.Key_Load_Bindings(store);
    }
    MemoryBindingStore store;
    input::KeyBindings bindings;
};

// Gathers marked for lists 1 to 5 at index list minus one, so a whole pattern is compared in one
// expectation.
std::array<bool, 5> marks(const KeySettings& keys) {
    std::array<bool, 5> marked{};
    for (int list = 1; list <= 5; ++list)
        marked[static_cast<std::size_t>(list - 1)] = keys.marked(list);
    return marked;
}

// Two lists with no key are marked like any other pair, but a single empty list is not; rows 45
// and -1 both read as no key.
TEST(KeySettingsTest, ListsThatShareAKeyAreMarkedAndBlockAccepting) {
    struct MarkCase {
        const char* what;
        std::array<int, 5> rows;
        std::array<bool, 5> marked;
    };
    // Applied one after another to the same lists, so a mark that outlives its duplicate shows.
    const MarkCase cases[] = {
        {"GAME B takes LEFT's key", {2, 39, 4, 39, 40}, {false, true, false, true, false}},
        {"GAME B takes another key", {2, 5, 4, 39, 40}, {false, false, false, false, false}},
        {"three lists on one key", {2, 2, 2, 39, 40}, {true, true, true, false, false}},
        {"one of the three changes", {2, 2, 7, 39, 40}, {true, true, false, false, false}},
        {"two pairs", {5, 5, 6, 6, 44}, {true, true, true, true, false}},
        {"all five on one key", {43, 43, 43, 43, 43}, {true, true, true, true, true}},
        {"one empty list", {empty, 3, 4, 39, 40}, {false, false, false, false, false}},
        {"two empty lists", {empty, 3, 4, empty, 40}, {true, false, false, true, false}},
        {"a row past the table empties its list", {45, 3, 4, -1, 40}, {true, false, false, true, false}},
        {"all different again", {1, 36, 37, 41, 44}, {false, false, false, false, false}},
    };
    // One KeySettings serves every case and accept runs after each, so a case that passes also
    // stores its rows before the next begins.
    Loaded loaded;
    KeySettings keys(loaded.bindings);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int list = 1; list <= 5; ++list)
            keys.choose(list, c.rows[static_cast<std::size_t>(list - 1)]);
        EXPECT_EQ(marks(keys), c.marked);
        const bool any = c.marked != std::array<bool, 5>{};
        EXPECT_EQ(keys.can_accept(), !any);
        EXPECT_EQ(keys.accept(loaded.bindings, loaded.store), !any);
    }
}

// A stored 0 and a stored 99 both read as no key, and the two empty lists then count as sharing
// one.
TEST(KeySettingsTest, TheListsShowTheBindingsAndAChoiceWithoutARowShowsEmpty) {
    Loaded loaded({{"Key3", 0}, {"Key5", 99}});
    const KeySettings keys(loaded.bindings);
    EXPECT_EQ(keys.row(1), 2);
    EXPECT_EQ(keys.row(4), 39);
    EXPECT_EQ(keys.row(3), empty);
    EXPECT_EQ(keys.row(5), empty);
    EXPECT_EQ(marks(keys), (std::array<bool, 5>{false, false, true, false, true}));
    EXPECT_FALSE(keys.can_accept());
}

// Rows run from 1 to 44 and step clamps at both ends; from no key it reaches row 1 going right but
// stays empty going left.
TEST(KeySettingsTest, LeftAndRightStepOneRowAndStopAtTheEnds) {
    const struct {
        int from, by, to;
    } steps[] = {
        {5, +1, 6},   {5, -1, 4}, {1, -1, 1},     {44, +1, 44},
        {43, +1, 44}, {2, -1, 1}, {empty, +1, 1}, {empty, -1, empty},
    };
    Loaded loaded;
    KeySettings keys(loaded.bindings);
    for (const auto& s : steps) {
        keys.choose(2, s.from);
        EXPECT_EQ(keys.step(2, s.by), s.to) << s.from << " by " << s.by;
        EXPECT_EQ(keys.row(2), s.to);
    }
}

TEST(KeySettingsTest, AcceptingStoresTheRowsAndMakesThemTheBindings) {
    Loaded loaded({{"Key3", 0}});
    KeySettings keys(loaded.bindings);
    keys.choose(1, 11);
    keys.choose(3, 36);
    keys.choose(4, 44);
    // Accept writes all five lists, so the count grows by five even though Key2 and Key5 keep
    // their rows 3 and 40.
    const int writes_before = loaded.store.writes;
    ASSERT_TRUE(keys.accept(loaded.bindings, loaded.store));
    EXPECT_EQ(loaded.store.writes, writes_before + 5) << "unchanged lists are written again";
    const std::map<std::string, int> stored{
        {"Key1", 11}, {"Key2", 3}, {"Key3", 36}, {"Key4", 44}, {"Key5", 40}};
    EXPECT_EQ(loaded.store.values, stored);
    // Binding 0 now carries key code 65 from row 11, binding 3 carries 32 from row 44, and the
    // hints follow the new keys.
    EXPECT_EQ(loaded.bindings.key_binding[0].key_code, 65);
    EXPECT_EQ(loaded.bindings.key_binding[3].key_code, 32);
    EXPECT_EQ(loaded.bindings.hint(lcd::ElementId::btn_game_a_top), "click or press 'A' to start game A");
}

TEST(KeySettingsTest, AnEmptyListStoresZeroWhichBindsNoKey) {
    Loaded loaded({{"Key3", 0}, {"Key5", 99}});
    KeySettings keys(loaded.bindings);
    keys.choose(5, 36);
    ASSERT_TRUE(keys.accept(loaded.bindings, loaded.store));
    // List 3 was empty from the start and stays so: it is stored as 0, gets key code 0, and its
    // hint names no key.
    EXPECT_EQ(loaded.store.values.at("Key3"), 0);
    EXPECT_EQ(loaded.store.values.at("Key5"), 36);
    EXPECT_EQ(loaded.bindings.key_binding[2].key_code, 0);
    EXPECT_EQ(loaded.bindings.hint(lcd::ElementId::btn_time_top), "click to switch mode (no key is set)");
}

TEST(KeySettingsTest, RefusedChoicesChangeNothing) {
    Loaded loaded;
    KeySettings keys(loaded.bindings);
    // Row 39 is list 4's default, so list 2 duplicates it; accept must then leave the store and
    // list 2's binding at row 3.
    keys.choose(2, 39);
    const int writes_before = loaded.store.writes;
    EXPECT_FALSE(keys.accept(loaded.bindings, loaded.store));
    EXPECT_EQ(loaded.store.writes, writes_before);
    EXPECT_EQ(loaded.bindings.key_binding[1].key_choice, 3);
}

} // namespace
