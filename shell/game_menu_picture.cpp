#include "shell/game_menu_picture.h"

#include "shell/game_menu_picture_png.h"
#include "skin/picture.h"

#include <QImage>

namespace shell {

lcd::Picture game_menu_picture() {
    static const lcd::Picture picture = [] {
        const std::span<const unsigned char> png = game_menu_picture_png();
        QImage image = QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG");
        return std::make_shared<const lcd::PictureData>(
            std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }();
    return picture;
}

void give_game_menu_picture(lcd::Lcd& window) {
    window.element(lcd::ElementId::btn_game_menu_background).picture = game_menu_picture();
}

} // namespace shell
