/*
 * resolve_path turns a path written with either slash into one under the base folder. It matches
 * each existing component without regard to case and keeps components that match nothing as
 * written.
 */
#include "skin/paths.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(ResolvePath, MatchesComponentsWithoutRegardToCase) {
    TempFolder folder;
    const auto base = folder.path();
    folder.write("Graphics/Skin1/Unit.PNG", "");
    folder.write("Graphics/Skin1/Digits/zero.bmp", "");

    const struct {
        const char* written;
        std::filesystem::path expected;
    } cases[] = {
        {"Graphics\\Skin1\\Unit.PNG", base / "Graphics/Skin1/Unit.PNG"},
        {"graphics\\SKIN1\\unit.png", base / "Graphics/Skin1/Unit.PNG"},
        {"GRAPHICS/skin1/DIGITS/Zero.BMP", base / "Graphics/Skin1/Digits/zero.bmp"},
        {"Graphics\\\\Skin1\\.\\Unit.png", base / "Graphics/Skin1/Unit.PNG"},
        {"graphics\\Missing\\unit.png", base / "Graphics/Missing/unit.png"},
        {"graphics\\skin1\\", base / "Graphics/Skin1"},
        // An empty skin folder reads as "\": the program folder, not the root of the file system.
        {"\\", base},
        {"\\Unit.png", base / "Unit.png"},
        {"", base},
    };
    for (const auto& c : cases)
        EXPECT_EQ(skin::resolve_path(base, c.written), c.expected) << c.written;
}

// Picture names in a skin are taken against the current folder, which an empty base stands for.
TEST(ResolvePath, EmptyBaseIsTheCurrentFolder) {
    TempFolder folder;
    folder.write("Graphics/Skin1/Unit.PNG", "");
    const auto previous = std::filesystem::current_path();
    // The current folder is changed for this test and put back at its end; the results stay
    // relative.
    std::filesystem::current_path(folder.path());

    const struct {
        const char* written;
        std::filesystem::path expected;
    } cases[] = {
        {"Graphics\\Skin1\\Unit.PNG", "Graphics/Skin1/Unit.PNG"},
        {"graphics\\SKIN1\\unit.png", "Graphics/Skin1/Unit.PNG"},
        {"GRAPHICS\\missing.png", "Graphics/missing.png"},
        {"nowhere\\unit.png", "nowhere/unit.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(skin::resolve_path({}, c.written), c.expected) << c.written;
    std::filesystem::current_path(previous);
}

TEST(ResolvePath, PrefersTheNameAsWrittenAndOtherwiseTheFirstInOrder) {
    TempFolder folder;
    folder.write("skin.ini", "");
    folder.write("Skin.ini", "");
    folder.write("SKIN.INI", "");

    EXPECT_EQ(skin::resolve_path(folder.path(), "skin.ini"), folder.path() / "skin.ini");
    // With no exact match, the first name in byte order wins, and capitals sort before small
    // letters, so SKIN.INI comes before Skin.ini.
    EXPECT_EQ(skin::resolve_path(folder.path(), "Skin.Ini"), folder.path() / "SKIN.INI");
}

} // namespace
