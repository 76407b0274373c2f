/*
 * Checks how the configuration file becomes a skin list and manual settings. Anything missing
 * takes a default, and the Skins count is bounded and read with the INI integer rules. Folder
 * values always end in a delimiter, and the file is found in a folder whatever the case of its
 * name.
 */
#include "skin/config_file.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

namespace {

skin::SkinList skins_from(std::string_view text) {
    return skin::read_skin_list(skin::IniFile::parse(text));
}

TEST(ConfigFile, EmptyFileDeclaresTwoDefaultSkinsAndTheDefaultManual) {
    const auto list = skins_from("");
    ASSERT_EQ(list.skin_count, 2);
    ASSERT_EQ(list.skin_list.size(), 2u);
    // Entries are numbered from 1, as the [SkinN] sections are, and each default path carries its
    // own number.
    for (int n = 1; n <= 2; ++n) {
        const skin::skin_entry& entry = list.entry(n);
        EXPECT_EQ(entry.path, "Graphics\\Skin" + std::to_string(n) + "\\");
        EXPECT_EQ(entry.name, "Nameless Skin");
        EXPECT_EQ(entry.skin_file, "Skin.ini");
        EXPECT_EQ(entry.preview, "SkinPreview.png");
    }
    const auto manual = skin::read_manual_settings(skin::IniFile::parse(""));
    EXPECT_EQ(manual.manual_dir, "Graphics\\Manual\\");
    EXPECT_EQ(manual.manual_width, 640);
    EXPECT_EQ(manual.manual_height, 430);
}

// A Skins value that is no integer falls back to 2, one below zero becomes 0 and one above 99
// becomes 99. $3 and 0x3 are read as hexadecimal.
TEST(ConfigFile, SkinsCountsHowManySectionsAreRead) {
    const struct {
        const char* skins;
        int count;
    } cases[] = {
        {"3", 3}, {"$3", 3}, {"0x3", 3}, {"three", 2}, {"", 2}, {"0", 0}, {"-4", 0}, {"99", 99}, {"150", 99},
    };
    for (const auto& c : cases) {
        const auto list = skins_from(std::string("[Common]\nSkins=") + c.skins + "\n");
        EXPECT_EQ(list.skin_count, c.count) << "Skins=" << c.skins;
        EXPECT_EQ(list.skin_list.size(), static_cast<std::size_t>(c.count)) << "Skins=" << c.skins;
    }
}

// A backslash is added unless the value already ends in a backslash or a slash. Quotes are
// stripped first, so the delimiter goes after the quoted text, and an empty Path becomes a lone
// backslash.
TEST(ConfigFile, PathAlwaysEndsInADelimiter) {
    const struct {
        const char* line;
        const char* path;
    } cases[] = {
        {"Path=Graphics\\Alpha", "Graphics\\Alpha\\"},
        {"Path=Graphics\\Alpha\\", "Graphics\\Alpha\\"},
        {"Path=Graphics/Alpha/", "Graphics/Alpha/"},
        {"Path=", "\\"},
        {"Path=\"Graphics\\With Space\"", "Graphics\\With Space\\"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(skins_from(std::string("[Skin1]\n") + c.line + "\n").entry(1).path, c.path) << c.line;

    const auto manual = skin::read_manual_settings(skin::IniFile::parse("[Manual]\nManualDir=Pages\n"));
    EXPECT_EQ(manual.manual_dir, "Pages\\");
}

// Section and key names match in any case, and an empty Name stays empty rather than taking the
// default. Skins 3 and 4 have no section and get numbered defaults, while [Skin5] lies beyond the
// count of 4 and is never read.
TEST(ConfigFile, ReadsDeclaredSkinsOnly) {
    const auto list =
        skins_from("[Common]\nSkins=4\n"
                   "[skin1]\npath=Graphics\\Neon\nNAME=Neon\nskinfile=neon.ini\nskinpreviewimg=n.png\n"
                   "[Skin2]\nName=\n"
                   "[Skin5]\nName=Never read\n");
    ASSERT_EQ(list.skin_count, 4);
    EXPECT_EQ(list.entry(1).path, "Graphics\\Neon\\");
    EXPECT_EQ(list.entry(1).name, "Neon");
    EXPECT_EQ(list.entry(1).skin_file, "neon.ini");
    EXPECT_EQ(list.entry(1).preview, "n.png");
    EXPECT_EQ(list.entry(2).name, "");
    EXPECT_EQ(list.entry(4).path, "Graphics\\Skin4\\");
    EXPECT_EQ(list.entry(4).name, "Nameless Skin");
}

TEST(ConfigFile, ReadsManualSettings) {
    const auto manual = skin::read_manual_settings(
        skin::IniFile::parse("[Manual]\nManualDir=Docs\\Pages\\\nManualHeight=$200\nManualWidth=wide\n"));
    EXPECT_EQ(manual.manual_dir, "Docs\\Pages\\");
    // $200 is hexadecimal for 512, and the unreadable width keeps its default of 640.
    EXPECT_EQ(manual.manual_height, 512);
    EXPECT_EQ(manual.manual_width, 640);
}

TEST(ConfigFile, MissingFileIsReportedAndFoundInAnyCase) {
    TempFolder folder;
    // Without a configuration file the skin list tests false, while the manual settings still come
    // back with their defaults.
    EXPECT_FALSE(skin::read_skin_list(folder.path()));
    EXPECT_EQ(skin::read_manual_settings(folder.path()).manual_width, 640);

    // The file name is written in capitals yet is still found.
    folder.write("CONFIG.INI", "[Common]\nSkins=1\n[Manual]\nManualWidth=800\n");
    const auto list = skin::read_skin_list(folder.path());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->skin_count, 1);
    EXPECT_EQ(skin::read_manual_settings(folder.path()).manual_width, 800);
}

} // namespace
