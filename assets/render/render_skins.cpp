// skin_render <program folder> <output folder> [zoom]
// Renders every skin that the program folder's Config.ini declares, without a window, as the program
// would show it: the shaped window (see-through pixels as a checkerboard) and a 1920 by 1080 full
// screen, each with every segment lit and with a game in play. With a zoom (2 to 8) the windowed pictures
// are also written enlarged pixel for pixel, to inspect the segment art.

#include "lcd/lcd.h"
#include "lcd/stacking.h"
#include "skin/config_file.h"
#include "skin/paths.h"
#include "skin/picture.h"
#include "skin/skin_elements.h"
#include "skin/skin_file.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

using lcd::ElementId;

const QSize screen_size{1920, 1080};

QColor to_qcolor(const skin::ColourSetting& setting, QColor fallback) {
    if (!setting.colour) {
        std::fprintf(stderr, "colour \"%s\" is not a valid integer\n", setting.text.c_str());
        return fallback;
    }
    return QColor(setting.colour->red(), setting.colour->green(), setting.colour->blue());
}

lcd::Picture picture_of(const std::filesystem::path& file, bool transparent) {
    auto load = skin::load_picture(file, transparent);
    if (load) return load.picture;
    std::fprintf(stderr, "%s\n", load.error.c_str());
    return skin::placeholder_picture();
}

// Gives the elements their pictures and places, as applying the skin does.
void apply(lcd::Lcd& unit, const std::filesystem::path& program_dir, const skin::skin_entry& entry,
           const skin::SkinFile& file, QPoint offset) {
    for (std::size_t i = 0; i < file.images.size(); ++i) {
        const auto& section = file.images[i];
        lcd::Element& e = unit.element(skin::skin_elements[i].id);
        if (skin::names_picture(section.filename))
            e.picture = picture_of(skin::resolve_path(program_dir, entry.path + section.filename),
                                   skin::skin_elements[i].transparent);
        e.left = offset.x() + section.left;
        e.top = offset.y() + section.top;
        e.width = section.width;
        e.height = section.height;
    }
}

void paint_elements(QPainter& p, const lcd::Lcd& unit) {
    for (ElementId id : lcd::stacking_order) {
        if (id == ElementId::im_backdrop || id == ElementId::im_backdrop_logo) continue;
        const lcd::Element& e = unit.element(id);
        if (!e.visible || !e.picture) continue;
        const QRect rect(e.left, e.top, e.width, e.height);
        if (id == ElementId::btn_set_top) {
            p.drawImage(rect, e.picture->image());
        } else {
            p.save();
            p.setClipRect(rect);
            p.drawImage(rect.topLeft(), e.picture->image());
            p.restore();
        }
    }
}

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

// The shaped window: the window's ground is the see-through colour, and every pixel that still has
// exactly that colour after painting shows what lies behind.
QImage windowed(const lcd::Lcd& unit, const skin::SkinFile& file) {
    const QSize size(file.game_width, file.game_height);
    const QColor key = to_qcolor(file.transp_color, QColor(255, 0, 255));
    QImage frame(size, QImage::Format_RGB32);
    frame.fill(key);
    QPainter p(&frame);
    paint_elements(p, unit);
    p.end();
    QImage out = checkerboard(size);
    QPainter o(&out);
    QImage shaped = frame.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (frame.pixel(x, y) == key.rgb()) shaped.setPixel(x, y, 0);
    o.drawImage(0, 0, shaped);
    o.end();
    return out;
}

QImage fullscreen(const lcd::Lcd& unit, const std::filesystem::path& program_dir,
                  const skin::skin_entry& entry, const skin::SkinFile& file) {
    QImage out(screen_size, QImage::Format_RGB32);
    out.fill(to_qcolor(file.bg_color, QColor(0x46, 0x78, 0xbe)));
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const auto existing = [&](const std::string& name) {
        const auto path = skin::resolve_path(program_dir, entry.path + name);
        return skin::names_picture(name) && std::filesystem::is_regular_file(path) ? path
                                                                                   : std::filesystem::path();
    };
    if (const auto backdrop = existing(file.backdrop_file); !backdrop.empty()) {
        const QImage image = picture_of(backdrop, true)->image();
        if (file.backdrop_stretch)
            p.drawImage(out.rect(), image);
        else
            p.drawImage((screen_size.width() - image.width()) / 2,
                        (screen_size.height() - image.height()) / 2, image);
    }
    if (const auto logo = existing(file.logo_file); !logo.empty()) {
        const QImage image = picture_of(logo, true)->image();
        const int right = screen_size.width() - image.width(), bottom = screen_size.height() - image.height();
        const QPoint corners[] = {{0, 0}, {right, 0}, {0, bottom}, {right, bottom}};
        const int corner = file.logo_position >= 0 && file.logo_position <= 3 ? file.logo_position : 0;
        p.drawImage(corners[corner], image);
    }
    paint_elements(p, unit);
    return out;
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
    const std::filesystem::path program_dir = argv[1];
    const QDir out(QString::fromLocal8Bit(argv[2]));
    const int zoom = argc > 3 ? std::clamp(std::atoi(argv[3]), 1, 8) : 1;
    if (!QDir().mkpath(out.absolutePath())) {
        std::fprintf(stderr, "cannot create %s\n", argv[2]);
        return 1;
    }
    const auto list = skin::read_skin_list(program_dir);
    if (!list) {
        std::fprintf(stderr, "%s\n", std::string(skin::config_missing_message).c_str());
        return 1;
    }
    int failures = 0;
    for (int n = 1; n <= list->skin_count; ++n) {
        const skin::skin_entry& entry = list->entry(n);
        const auto file = skin::load_skin_file(skin::skin_file_path(program_dir, entry));
        if (!file) {
            std::fprintf(stderr, "%s\n", skin::skin_file_missing_message(entry).c_str());
            ++failures;
            continue;
        }
        const QString stem = QString("skin%1_").arg(n);
        const std::pair<const char*, std::function<void(lcd::Lcd&)>> scenes[] = {{"all", show_all},
                                                                                 {"game", show_game}};
        for (const auto& [scene, show] : scenes) {
            lcd::Lcd window;
            apply(window, program_dir, entry, *file, QPoint(0, 0));
            show(window);
            const QImage shaped = windowed(window, *file);
            save(shaped, out, stem + "window_" + scene + ".png");
            if (zoom > 1)
                save(shaped.scaled(shaped.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation), out,
                     stem + "window_" + scene + QString("_x%1.png").arg(zoom));

            lcd::Lcd full;
            const int x = file->game_offset_x.offset_or(
                static_cast<int>((screen_size.width() - file->game_width) / 2.0));
            apply(full, program_dir, entry, *file, QPoint(x, file->game_offset_y.offset_or(0)));
            show(full);
            save(fullscreen(full, program_dir, entry, *file), out, stem + "fullscreen_" + scene + ".png");
        }
    }
    return failures == 0 ? 0 : 1;
}
