// The game menu's built-in picture, as the program makes it from the pixels it is built with.

#include "shell/game_menu_picture.h"

#include "skin/picture.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>

namespace {

bool white(QRgb pixel) {
    return pixel == qRgba(255, 255, 255, 255);
}

// The title is not in the picture: the open menu writes it, sharp at any scale.
TEST(GameMenuPicture, IsATitleBarWithSymbolOverASeeThroughPanel) {
    const lcd::Picture picture = shell::game_menu_picture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture, shell::game_menu_picture()) << "decoded once, shared by every window";
    const QImage& image = picture->image();
    ASSERT_EQ(image.size(), QSize(256, 512));
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);

    int black_title = 0, panel = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (y >= 32)
                panel += pixel == qRgba(0, 0, 0, 204);
            else if (x >= 32)
                black_title += pixel == qRgba(0, 0, 0, 255);
        }
    EXPECT_EQ(black_title, (256 - 32) * 32);
    EXPECT_EQ(panel, 256 * 480) << "80 % black";

    // The menu symbol: three white bars and nothing else white around them.
    for (int y = 6; y < 25; ++y) {
        std::string row, expected;
        for (int x = 4; x < 32; ++x) {
            row += white(image.pixel(x, y)) ? '#' : '.';
            expected += (y == 10 || y == 15 || y == 20) && x >= 8 && x < 28 ? '#' : '.';
        }
        EXPECT_EQ(row, expected) << "row " << y;
    }
}

} // namespace
