/*
 * Checks that skin::Gfx_Init_Manual fills its zero-based array of manual pages from files named 1
 * to 24, putting the placeholder picture where a page is missing or cannot be decoded. Each test
 * builds a ProgramFolder, saves bitmaps of one known colour each, then reads the first pixel of
 * each page to tell which file ended up in which slot. Without a [Manual] section the pages come
 * from graphics/MANUAL; ManualDir in Config.ini can point to another folder.
 */
#include "shell/qt_image.h"
#include "skin/manual_pages.h"

#include "program_folder.h"
#include "skin/picture.h"

#include <gtest/gtest.h>

namespace {

// ProgramFolder::picture writes into an existing folder only.
void picture(const ProgramFolder& folder, const std::string& relative, int w, int h, QColor colour) {
    std::filesystem::create_directories((folder.path() / relative).parent_path());
    folder.picture(relative, w, h, colour);
}

QColor colour_of(const lcd::Picture& picture) {
    // Every test picture is filled with one colour, so its first pixel is enough to tell which
    // file became which page.
    return QColor(shell::qimage_of(picture).pixel(0, 0));
}

TEST(GfxInitManual, PagesComeFromTheDefaultFolderWhateverItsLetterCase) {
    ProgramFolder folder;
    picture(folder, "graphics/MANUAL/1.bmp", 4, 4, QColor(0, 0, 255));
    picture(folder, "graphics/MANUAL/24.BMP", 4, 4, QColor(0, 255, 0));
    // Page n lands at index n - 1, so 1.bmp goes to [0] and 24.BMP to [23]; the client size is 640
    // by 430 even though a 1920 by 1080 screen is passed in.
    const auto pages = skin::Gfx_Init_Manual(folder.path(), 1920, 1080);
    EXPECT_EQ(pages.client_width, 640);
    EXPECT_EQ(pages.client_height, 430);
    EXPECT_EQ(colour_of(pages.manual_pages[0]), QColor(0, 0, 255));
    EXPECT_EQ(colour_of(pages.manual_pages[23]), QColor(0, 255, 0));
    // There is no 2.bmp, so slot [1] gets the placeholder.
    EXPECT_EQ(pages.manual_pages[1], skin::placeholder_picture());
}

TEST(GfxInitManual, FolderFromTheRootIsTakenAsWritten) {
    ProgramFolder folder;
    const std::string pages_dir = (folder.path() / "elsewhere").string();
    // An absolute path is used as ManualDir unchanged, not joined to the program folder.
    folder.write("Config.ini", "[Manual]\nManualDir=" + pages_dir + "\n");
    picture(folder, "elsewhere/3.bmp", 4, 4, QColor(255, 255, 0));
    const auto pages = skin::Gfx_Init_Manual(folder.path(), 1920, 1080);
    EXPECT_EQ(colour_of(pages.manual_pages[2]), QColor(255, 255, 0));
}

// A page that is there but broken deserves a word to whoever made it; a missing one is simply not there.
TEST(GfxInitManual, UndecodablePageGetsThePlaceholderAndOneWarningNamingIt) {
    ProgramFolder folder;
    // The value ends in a backslash, written as a Windows path, and still names the Pages folder
    // beside Config.ini.
    folder.write("Config.ini", "[Manual]\nManualDir=Pages\\\n");
    for (int n = 1; n <= 24; ++n)
        if (n != 7 && n != 24) picture(folder, "Pages/" + std::to_string(n) + ".bmp", 4, 4, QColor(9, 9, 9));
    // The file starts with the bitmap signature but holds nothing decodable.
    folder.write("Pages/7.bmp", "BM not really a bitmap");

    testing::internal::CaptureStderr();
    const auto pages = skin::Gfx_Init_Manual(folder.path(), 1920, 1080);
    const std::string warnings = testing::internal::GetCapturedStderr();

    EXPECT_EQ(pages.manual_pages[6], skin::placeholder_picture());
    EXPECT_EQ(pages.manual_pages[23], skin::placeholder_picture());
    EXPECT_EQ(colour_of(pages.manual_pages[5]), QColor(9, 9, 9));
    // Exactly one line on stderr: it names 7.bmp, while the missing 24.bmp raises no warning.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;
    EXPECT_NE(warnings.find("7.bmp"), std::string::npos) << warnings;
    EXPECT_EQ(warnings.find("24.bmp"), std::string::npos) << warnings;
}

} // namespace
