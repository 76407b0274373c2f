/*
 * Builds the game-menu picture once, on first use, and hands out the same shared picture after
 * that. The image starts filled with the panel pixel, and the title bar's pixels are then copied
 * over its top 32 rows. give_game_menu_picture puts that picture on the menu button's background
 * element.
 */
#include "shell/game_menu_picture.h"

#include "shell/game_menu_title_bar.h"
#include "skin/picture.h"

#include <QImage>

#include <cstring>

namespace shell {

lcd::Picture game_menu_picture() {
    static const lcd::Picture picture = [] {
        QImage image(game_menu_picture_width, game_menu_picture_height, QImage::Format_ARGB32_Premultiplied);
        image.fill(game_menu_panel_pixel);
        const std::span<const std::uint32_t> title_bar = game_menu_title_bar();
        // Copies one row at a time through scanLine, which follows the image's own row layout.
        // Each row is 256 × 4 = 1024 bytes, so title_bar must supply 32 × 256 pixels.
        for (int y = 0; y < game_menu_title_bar_rows; ++y)
            std::memcpy(image.scanLine(y),
                        title_bar.data() + static_cast<std::size_t>(y) * game_menu_picture_width,
                        game_menu_picture_width * 4);
        return std::make_shared<const lcd::PictureData>(std::move(image));
    }();
    return picture;
}

void give_game_menu_picture(lcd::Lcd& window) {
    window.element(lcd::ElementId::btn_game_menu_background).picture = game_menu_picture();
}

} // namespace shell
