/*
 * Checks read_skin_file on text parsed by IniFile::parse, without any file on disk. It covers the
 * defaults of a skin that has only [Common] or nothing, and the rules for offsets, the backdrop
 * stretch flag, colours and image sections. It also checks that load_skin_file finds a skin file
 * below a folder regardless of letter case, with the message given when it does not, and that
 * skin_elements follows the [ImageN] order.
 */
#include "skin/skin_elements.h"
#include "skin/skin_file.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

namespace {

// Parses the text as an ini file in memory, then reads it as a skin.
skin::SkinFile skin_from(std::string_view text) {
    return skin::read_skin_file(skin::IniFile::parse(text));
}

TEST(SkinFile, OnlyCommonGivesDefaultsAndEmptyElements) {
    // $100 is read as hexadecimal, giving 256.
    const auto skin = skin_from("[Common]\nGameHeight=500\nGameWidth=$100\n");
    EXPECT_EQ(skin.game_height, 500);
    EXPECT_EQ(skin.game_width, 256);
    EXPECT_EQ(skin.backdrop_file, "nil");
    EXPECT_FALSE(skin.backdrop_stretch);
    EXPECT_EQ(skin.bg_color.colour, skin::Colour{0x00be7846});
    EXPECT_EQ(skin.game_offset_x.text, "Center");
    EXPECT_EQ(skin.logo_file, "nil");
    EXPECT_EQ(skin.logo_position, 1);
    EXPECT_EQ(skin.transp_color.colour, skin::Colour{0x00ff00ff});
    // Every element without a section is not present, names no picture and has an all-zero
    // rectangle.
    for (const auto& image : skin.images) {
        EXPECT_FALSE(image.present);
        EXPECT_FALSE(skin::names_picture(image.filename));
        EXPECT_EQ(image.width, 0);
        EXPECT_EQ(image.height, 0);
        EXPECT_EQ(image.left, 0);
        EXPECT_EQ(image.top, 0);
    }
    // An empty text gives the default unit of 314 by 683.
    EXPECT_EQ(skin_from("").game_height, 683);
    EXPECT_EQ(skin_from("").game_width, 314);
}

TEST(SkinFile, GameOffsetIsAnIntegerOtherThanZeroOrTheFallback) {
    const struct {
        const char* line;
        int x;
    } cases[] = {
        {"", -1},
        {"GameOffsetX=Center", -1},
        {"GameOffsetX=0", -1},
        {"GameOffsetX=", -1},
        {"GameOffsetX=1", 1},
        {"GameOffsetX=-20", -20},
        {"GameOffsetX=$10", 16},
    };
    // offset_or returns the written integer, or its argument when the value is missing, empty,
    // Center or 0. $10 is read as 16.
    for (const auto& c : cases)
        EXPECT_EQ(skin_from(std::string("[Fullscreen]\n") + c.line + "\n").game_offset_x.offset_or(-1), c.x)
            << c.line;
    EXPECT_EQ(skin_from("[Fullscreen]\nGameOffsetY=100\n").game_offset_y.offset_or(0), 100);
    EXPECT_EQ(skin_from("[Fullscreen]\nGameOffsetY=Center\n").game_offset_y.offset_or(0), 0);
}

TEST(SkinFile, BackdropStretchLooksAtTheLowEightBits) {
    const struct {
        const char* value;
        bool on;
    } cases[] = {{"0", false},  {"1", true},  {"2", true},   {"256", false},
                 {"257", true}, {"-1", true}, {"yes", false}};
    // Only the low eight bits of the integer count. 256 has all of them clear and is off; 257 and
    // -1 have some set and are on. A value that is no integer is off.
    for (const auto& c : cases)
        EXPECT_EQ(skin_from(std::string("[Fullscreen]\nBackdropStretch=") + c.value + "\n").backdrop_stretch,
                  c.on)
            << c.value;
}

TEST(SkinFile, ColoursAreStrict) {
    const struct {
        const char* value;
        std::optional<skin::Colour> colour;
    } cases[] = {
        {"$000000ff", skin::Colour{0xff}},
        {"255", skin::Colour{0xff}},
        {"0x00ff00", skin::Colour{0xff00}},
        {"red", std::nullopt},
        {"", std::nullopt},
    };
    // Both colours get the same text and must read alike. $ and 0x hexadecimal and plain decimal
    // are accepted. The text is kept as written, even when it does not parse.
    for (const auto& c : cases) {
        const auto skin = skin_from(std::string("[Fullscreen]\nBgColor=") + c.value +
                                    "\n[Shaped]\nTranspColor=" + c.value + "\n");
        EXPECT_EQ(skin.bg_color.colour, c.colour) << c.value;
        EXPECT_EQ(skin.transp_color.colour, c.colour) << c.value;
        EXPECT_EQ(skin.bg_color.text, c.value);
    }
}

TEST(SkinFile, ReadsImageSections) {
    // Section names ignore case, so [image2] fills the second element. [Image105] has no element
    // to fill.
    const auto skin = skin_from("[Image1]\nFilename=Unit.png\nHeight=683\nLeft=1\nTop=2\nWidth=314\n"
                                "[image2]\nfilename=nil\n"
                                "[Image3]\nFilename=\n"
                                "[Image104]\nFilename=\"Top 3 5.bmp\"\nWidth=wide\n"
                                "[Image105]\nFilename=never.png\n");
    const auto& first = skin.images[0];
    EXPECT_TRUE(first.present);
    EXPECT_TRUE(skin::names_picture(first.filename));
    EXPECT_EQ(first.filename, "Unit.png");
    EXPECT_EQ(first.height, 683);
    EXPECT_EQ(first.left, 1);
    EXPECT_EQ(first.top, 2);
    EXPECT_EQ(first.width, 314);
    EXPECT_TRUE(skin.images[1].present);
    // A section whose Filename is nil or empty is present but names no picture. [Image4] is not
    // written here and stays not present.
    EXPECT_FALSE(skin::names_picture(skin.images[1].filename));
    EXPECT_TRUE(skin.images[2].present);
    EXPECT_FALSE(skin::names_picture(skin.images[2].filename));
    EXPECT_FALSE(skin.images[3].present);
    // The quotes around the filename are removed, and a width that is no integer reads as 0.
    EXPECT_EQ(skin.images[103].filename, "Top 3 5.bmp");
    EXPECT_EQ(skin.images[103].width, 0);
}

TEST(SkinFile, FoundBelowTheProgramFolderWithoutRegardToCase) {
    TempFolder folder;
    // The file on disk differs in letter case from every part of the entry's path, so only a
    // lookup that ignores case finds it.
    folder.write("graphics/skin1/skin.INI", "[Common]\nGameWidth=200\n");
    skin::skin_entry entry{"Graphics\\Skin1\\", "One", "Skin.ini", "SkinPreview.png"};

    const auto skin = skin::load_skin_file(skin::skin_file_path(folder.path(), entry));
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->game_width, 200);

    entry.skin_file = "Other.ini";
    EXPECT_FALSE(skin::load_skin_file(skin::skin_file_path(folder.path(), entry)));
    // The message is built from the entry's own Path and SkinFile text, backslashes kept, not from
    // the path searched on disk.
    EXPECT_EQ(skin::skin_file_failure_message(entry),
              "Skin configuration file (Graphics\\Skin1\\Other.ini) not found. Please reinstall the skin.");
}

TEST(SkinElements, FollowTheSectionOrderWithOpaqueButtons) {
    for (std::size_t i = 0; i < skin::skin_elements.size(); ++i) {
        const int section = static_cast<int>(i) + 1;
        EXPECT_EQ(lcd::index_of(skin::skin_elements[i].id), section - 1);
        // Element i belongs to section Image(i+1). Only sections 3 to 13 are opaque.
        EXPECT_EQ(skin::skin_elements[i].transparent, section < 3 || section > 13) << "Image" << section;
    }
}

} // namespace
