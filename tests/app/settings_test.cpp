/*
 * Tests the stored-setting helpers in app::settings: strict decimal parsing of stored texts,
 * readers that fall back to a default, the table of eleven stored names with their defaults, and
 * the high-score comparison.
 */
#include "app/settings.h"

#include "tests/input/fakes.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <set>
#include <string>

namespace {

using app::settings::parse_decimal;

// A sign and leading zeros are accepted. Spaces, hex, fractions, trailing characters and any value
// outside the int range give nothing rather than a wrapped number.
TEST(SettingsTest, StoredTextsReadAsDecimalIntegersOrNothing) {
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"0", 0},
        {"42", 42},
        {"-1", -1},
        {"+5", 5},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"+-1", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"0x10", std::nullopt},
        {"$10", std::nullopt},
        {"2.5", std::nullopt},
        {"39.0", std::nullopt},
        {"12x", std::nullopt},
        {"loud", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parse_decimal(c.text), c.value) << '"' << c.text << '"';
}

// A missing or unparsable text yields the default. read_boolean counts any nonzero stored value as
// true, and an absent Skin reads as its default of -1.
TEST(SettingsTest, AMissingOrGarbledValueReadsAsItsDefault) {
    EXPECT_EQ(app::settings::read_integer(std::nullopt, -1), -1);
    EXPECT_EQ(app::settings::read_integer("abc", 39), 39);
    EXPECT_EQ(app::settings::read_integer("7", 39), 7);

    input_test::MemoryBindingStore store({{"SplashScreen", 2}, {"FullscreenMode", 0}});
    EXPECT_TRUE(app::settings::read_boolean(store, core::stored::splash_screen)) << "2 is true";
    EXPECT_FALSE(app::settings::read_boolean(store, core::stored::fullscreen_mode));
    EXPECT_EQ(app::settings::read(store, core::stored::skin), -1);
}

// The values of the per-user store, as both front ends name them and read them when absent.
TEST(SettingsTest, TheElevenValuesAndTheirDefaults) {
    // Compared position by position, so the order of all is part of what is checked.
    const std::pair<const char*, int> expected[] = {
        {"FullscreenMode", 1}, {"Key1", 2},       {"Key2", 3},         {"Key3", 4},
        {"Key4", 39},          {"Key5", 40},      {"HiScore1", 0},     {"HiScore2", 0},
        {"Skin", -1},          {"SoundMode", -1}, {"SplashScreen", 1},
    };
    ASSERT_EQ(app::settings::all.size(), std::size(expected));
    // Collecting the names in a set catches two entries that share one name.
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(app::settings::all[i].name, expected[i].first);
        EXPECT_EQ(app::settings::all[i].default_value, expected[i].second) << expected[i].first;
        names.insert(app::settings::all[i].name);
    }
    EXPECT_EQ(names.size(), std::size(expected));
}

// Only an offer strictly above the stored score is written. An equal or lower offer keeps the
// stored score, and negative scores follow the same rule.
TEST(SettingsTest, AHighScoreIsOnlyEverRaised) {
    const struct {
        int stored, offered, kept;
        bool written;
    } cases[] = {
        {0, 10, 10, true},  {10, 10, 10, false},       {10, 9, 10, false},
        {-5, -4, -4, true}, {1500, 1200, 1500, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(app::settings::raises_high_score(c.stored, c.offered), c.written)
            << c.stored << " " << c.offered;
        EXPECT_EQ(app::settings::kept_high_score(c.stored, c.offered), c.kept)
            << c.stored << " " << c.offered;
    }
}

} // namespace
