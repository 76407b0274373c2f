#include "frame/game_menu_picture.h"

#include "lcd/picture_data.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The title is not in the picture: the open menu writes it, sharp at any scale.
TEST(GameMenuPicture, IsATitleBarWithSymbolOverASeeThroughPanel) {
    const lcd::Picture picture = frame::game_menu_picture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture, frame::game_menu_picture()) << "made once, shared by every window";
    ASSERT_EQ(picture->width(), 256);
    ASSERT_EQ(picture->height(), 512);

    int black_title = 0, panel = 0;
    for (int y = 0; y < picture->height(); ++y)
        for (int x = 0; x < picture->width(); ++x) {
            const std::uint32_t pixel = picture->pixel(x, y);
            if (y >= 32)
                panel += pixel == 0xcc000000u;
            else if (x >= 32)
                black_title += pixel == 0xff000000u;
        }
    EXPECT_EQ(black_title, (256 - 32) * 32);
    EXPECT_EQ(panel, 256 * 480) << "80 % black";

    // The menu symbol: three white bars and nothing else white around them.
    for (int y = 6; y < 25; ++y) {
        std::string row, expected;
        for (int x = 4; x < 32; ++x) {
            row += picture->pixel(x, y) == 0xffffffffu ? '#' : '.';
            expected += (y == 10 || y == 15 || y == 20) && x >= 8 && x < 28 ? '#' : '.';
        }
        EXPECT_EQ(row, expected) << "row " << y;
    }
}

} // namespace
