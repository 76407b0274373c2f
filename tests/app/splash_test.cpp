/*
 * Tests app::Splash, which takes the skin names, a list of sound entries and the StoredChoices
 * read from the store, and restores a row in each list from the stored values. Play is available
 * while both rows point at an entry with a text. The splash is skipped at once when the stored
 * splash flag is off and both rows were restored. The desktop and page lists map the same stored
 * SoundMode to different rows.
 */
#include "app/splash.h"

#include "tests/input/fakes.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace {

using app::Splash;
using app::StoredChoices;

// The row value for a list with nothing chosen.
constexpr int none = Splash::no_row;
const std::vector<std::string> two_skins = {"Midnight", "Coral"};
// Its second skin has an empty name, so it can be chosen but keeps Play unavailable.
const std::vector<std::string> second_unnamed = {"Midnight", ""};
const std::vector<std::string> no_skins;
const std::span<const app::SoundEntry> desktop = app::desktop_sound_entries;
const std::span<const app::SoundEntry> page = app::page_sound_entries;

// A stored Skin n selects row n minus one only when n runs from 1 to the skin count. On the
// desktop a SoundMode picks its own row. On the page, SoundMode 0 and 1 both pick the browser row,
// 2 picks no sound, and 3 restores nothing. The unnamed-skin cases show that starting at once does
// not wait for Play to be available.
TEST(SplashTest, StoredChoicesAreRestoredAndDecideTheStartAtOnce) {
    const struct {
        const char* what;
        std::vector<std::string> skins;
        std::span<const app::SoundEntry> entries;
        StoredChoices stored;
        int skin, sound;
        bool available, at_once;
    } cases[] = {
        {"first run", two_skins, desktop, {}, none, none, false, false},
        {"a skin, no output", two_skins, desktop, {2, -1, true}, 1, none, false, false},
        {"a skin and an output, splash on", two_skins, desktop, {1, 1, true}, 0, 1, true, false},
        {"both, splash off", two_skins, desktop, {2, 2, false}, 1, 2, true, true},
        {"Skin 3 of two skins, splash off", two_skins, desktop, {3, 0, false}, none, 0, false, false},
        {"Skin 0", two_skins, desktop, {0, 0, false}, none, 0, false, false},
        {"SoundMode 3", two_skins, desktop, {1, 3, false}, 0, none, false, false},
        {"SoundMode -1, splash off", two_skins, desktop, {1, -1, false}, 0, none, false, false},
        {"no skins at all", no_skins, desktop, {1, 0, false}, none, 0, false, false},
        {"a skin with no name", second_unnamed, desktop, {2, 0, true}, 1, 0, false, false},
        {"a skin with no name, splash off", second_unnamed, desktop, {2, 0, false}, 1, 0, false, true},
        {"the page: its browser sound", two_skins, page, {1, 0, true}, 0, 0, true, false},
        {"the page: the desktop's second output", two_skins, page, {1, 1, false}, 0, 0, true, true},
        {"the page: no sound", two_skins, page, {2, 2, false}, 1, 1, true, true},
        {"the page: SoundMode 3", two_skins, page, {1, 3, true}, 0, none, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Splash splash(c.skins, c.entries, c.stored);
        EXPECT_EQ(splash.skin_row(), c.skin);
        EXPECT_EQ(splash.sound_row(), c.sound);
        EXPECT_EQ(splash.splash_at_start, c.stored.splash);
        EXPECT_EQ(splash.play_available(), c.available);
        EXPECT_EQ(splash.start_at_once(), c.at_once);
    }
}

// Rows past either list's end, such as skin 2 of two or sound 3 of three, count as no entry.
TEST(SplashTest, PlayIsAvailableWhileBothListsShowAnEntryWithAText) {
    Splash splash(second_unnamed, desktop, {});
    const struct {
        int skin, sound;
        bool available;
    } choices[] = {{0, none, false}, {0, 1, true},  {1, 1, false}, {none, 2, false},
                   {0, 2, true},     {2, 2, false}, {0, 3, false}};
    for (const auto& c : choices) {
        splash.choose_skin(c.skin);
        splash.choose_sound(c.sound);
        EXPECT_EQ(splash.play_available(), c.available) << c.skin << " " << c.sound;
    }
}

TEST(SplashTest, PlayTakesTheSkinFromOneAndTheOutputOfTheEntry) {
    Splash splash(two_skins, page, {});
    // With nothing chosen the skin index is 0 and the text is empty; otherwise the index is the
    // row plus one, so row 1 gives 2.
    EXPECT_EQ(splash.skin_index(), 0);
    EXPECT_EQ(splash.sound_text(), "");
    splash.choose_skin(1);
    splash.choose_sound(0);
    EXPECT_EQ(splash.skin_index(), 2);
    EXPECT_EQ(splash.sound_text(), "Browser sound (Web Audio)");
    // The page's browser entry reports the direct_sound output.
    EXPECT_EQ(splash.sound_output(), sound::SoundOutput::direct_sound);
    splash.choose_sound(1);
    EXPECT_EQ(splash.sound_text(), "(no sound)");
    EXPECT_EQ(splash.sound_output(), sound::SoundOutput::none);
}

// An empty store gives -1, -1 and true, the defaults of Skin, SoundMode and SplashScreen.
TEST(SplashTest, TheStoredChoicesAreReadWithTheirDefaults) {
    const input_test::MemoryBindingStore empty;
    const StoredChoices first = StoredChoices::read(empty);
    EXPECT_EQ(first.skin, -1);
    EXPECT_EQ(first.sound, -1);
    EXPECT_TRUE(first.splash);
    const input_test::MemoryBindingStore stored({{"Skin", 2}, {"SoundMode", 1}, {"SplashScreen", 0}});
    const StoredChoices read = StoredChoices::read(stored);
    EXPECT_EQ(read.skin, 2);
    EXPECT_EQ(read.sound, 1);
    EXPECT_FALSE(read.splash);
}

TEST(SplashTest, TheDesktopsListIsTheThreeOutputsInTheirStoredOrder) {
    ASSERT_EQ(desktop.size(), 3u);
    EXPECT_EQ(desktop[0].text, "Microsoft DirectSound");
    EXPECT_EQ(desktop[1].text, "Windows MultiMedia");
    EXPECT_EQ(desktop[2].text, "(no sound)");
    // Each desktop entry's output equals its position, so a stored SoundMode names both the row
    // and the output.
    for (std::size_t i = 0; i < desktop.size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(desktop[i].output), i);
    EXPECT_EQ(app::splash_version_line(), "Version 5.00 * Multi-skin System, Final *");
}

} // namespace
