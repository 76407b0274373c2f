/*
 * Builds the game menu's background picture once, on the first call, and returns that same shared
 * picture on every later call. give_game_menu_picture attaches it to the window's game menu
 * background element.
 */
#include "frame/game_menu_picture.h"

#include "lcd/picture_data.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace frame {

lcd::Picture game_menu_picture() {
    static const lcd::Picture picture = [] {
        constexpr int width = 256, height = 512, title_bar_rows = 32;
        // Black at 80 % (alpha 204), premultiplied.
        constexpr std::uint32_t panel = 0xcc000000u, black = 0xff000000u, white = 0xffffffffu;
        std::vector<std::uint32_t> pixels(width * height, panel);
        // The top 32 rows are opaque black. On them, three white strips 20 pixels long, starting
        // at column 8, are drawn at rows 10, 15 and 20.
        std::fill_n(pixels.begin(), width * title_bar_rows, black);
        for (const int row : {10, 15, 20})
            std::fill_n(pixels.begin() + row * width + 8, 20, white);
        return std::make_shared<const lcd::PictureData>(width, height, std::move(pixels));
    }();
    return picture;
}

void give_game_menu_picture(lcd::Lcd& window) {
    window.element(lcd::ElementId::btn_game_menu_background).picture = game_menu_picture();
}

} // namespace frame
