#include "shell/game_menu_picture.h"

#include "skin/picture.h"

#include <QFont>
#include <QImage>
#include <QPainter>

namespace shell {

lcd::Picture game_menu_picture() {
    static const lcd::Picture picture = [] {
        QImage image(game_menu_picture_width, game_menu_picture_height, QImage::Format_ARGB32_Premultiplied);
        image.fill(qRgba(0, 0, 0, 204));
        QPainter p(&image);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(0, 0, game_menu_picture_width, 32, Qt::black);
        for (int row : {10, 15, 20})
            p.fillRect(8, row, 20, 1, Qt::white);
        QFont font("DejaVu Sans");
        font.setPixelSize(12);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.drawText(QRect(36, 9, game_menu_picture_width - 36, 12), Qt::AlignLeft | Qt::AlignVCenter,
                   "Game menu");
        p.end();
        return std::make_shared<const lcd::PictureData>(std::move(image));
    }();
    return picture;
}

void give_game_menu_picture(lcd::Lcd& window) {
    window.element(lcd::ElementId::btn_game_menu_background).picture = game_menu_picture();
}

} // namespace shell
