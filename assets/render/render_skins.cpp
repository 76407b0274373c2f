// skin_render <program folder> <output folder> [zoom]
// Renders every skin that the program folder's Config.ini declares, without a window, as the program
// would show it: the shaped window (see-through pixels as a checkerboard) and a 1920 by 1080 full
// screen, each with every segment lit and with a game in play. With a zoom (2 to 8) the windowed pictures
// are also written enlarged pixel for pixel, to inspect the segment art.

#include "frame/game_menu_picture.h"
#include "frame/screen_frame.h"
#include "lcd/lcd.h"
#include "shell/qt_image.h"
#include "skin/config_file.h"
#include "skin/skin_loader.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

namespace {

using lcd::ElementId;

const QSize screen_size{1920, 1080};

void show_all(lcd::Lcd& unit) {
    unit.Vid_Show_All(true);
}

// Pim in the middle with his basket low, star-eggs in the chutes, score 120, one miss, Zendra juggling.
void show_game(lcd::Lcd& unit) {
    unit.Vid_Show_All(false);
    unit.show(ElementId::im_panel_game_a, true);
    unit.show(ElementId::im_panel_sound, true);
    unit.Vid_Show_Panel_Score(120, true);
    unit.Vid_Show_Panel_Miss(1);
    unit.Vid_Show_Hero(2, 1);
    for (ElementId id : {ElementId::im_item_1_4, ElementId::im_item_2_2, ElementId::im_item_3_5})
        unit.show(id, true);
    unit.Vid_Show_Item_Top(4);
}

QImage checkerboard(QSize size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    for (int y = 0; y < size.height(); y += 8)
        for (int x = 0; x < size.width(); x += 8)
            p.fillRect(x, y, 8, 8, ((x + y) / 8) % 2 ? QColor(70, 70, 76) : QColor(96, 96, 104));
    return img;
}

// The frame as the window shows it; see-through pixels over a checkerboard.
QImage on_checkerboard(const QImage& frame) {
    QImage out = checkerboard(frame.size());
    QPainter p(&out);
    p.drawImage(0, 0, frame);
    return out;
}

// Applies the skin and composes the frame through the main window's own code. Nothing when the skin cannot
// be applied.
std::optional<QImage> render(const skin::skin_entry& entry, bool fullscreen,
                             const std::function<void(lcd::Lcd&)>& show) {
    lcd::Lcd window;
    const auto applied =
        skin::Gfx_Init_Skin(window, ".", entry, fullscreen, screen_size.width(), screen_size.height());
    for (const std::string& text : applied.messages)
        std::fprintf(stderr, "%s\n", text.c_str());
    if (!applied.look) return std::nullopt;
    frame::give_game_menu_picture(window);
    show(window);
    frame::ScreenFrame frame;
    frame.set_look(*applied.look, window);
    const QImage image = shell::borrowed_frame_image(frame).copy();
    return fullscreen ? image : on_checkerboard(image);
}

void save(const QImage& image, const QDir& out, const QString& name) {
    const QString path = out.filePath(name);
    if (!image.save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <program folder> <output folder> [zoom]\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir out(QDir(QString::fromLocal8Bit(argv[2])).absolutePath());
    const int zoom = argc > 3 ? std::clamp(std::atoi(argv[3]), 1, 8) : 1;
    if (!QDir().mkpath(out.absolutePath())) {
        std::fprintf(stderr, "cannot create %s\n", argv[2]);
        return 1;
    }
    // The program runs from its own folder, where skins name their pictures.
    std::error_code error;
    std::filesystem::current_path(argv[1], error);
    const auto list = skin::read_skin_list(".");
    if (error || !list) {
        std::fprintf(stderr, "%s\n", std::string(skin::config_missing_message).c_str());
        return 1;
    }
    int failures = 0;
    for (int n = 1; n <= list->skin_count; ++n) {
        const QString stem = QString("skin%1_").arg(n);
        const std::pair<const char*, std::function<void(lcd::Lcd&)>> scenes[] = {{"all", show_all},
                                                                                 {"game", show_game}};
        for (const auto& [scene, show] : scenes) {
            const auto shaped = render(list->entry(n), false, show);
            const auto full = render(list->entry(n), true, show);
            if (!shaped || !full) {
                ++failures;
                break;
            }
            save(*shaped, out, stem + "window_" + scene + ".png");
            if (zoom > 1)
                save(shaped->scaled(shaped->size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation),
                     out, stem + "window_" + scene + QString("_x%1.png").arg(zoom));
            save(*full, out, stem + "fullscreen_" + scene + ".png");
        }
    }
    return failures == 0 ? 0 : 1;
}
