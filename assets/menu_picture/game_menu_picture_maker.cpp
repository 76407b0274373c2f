// game_menu_picture_maker <C++ source>
// Draws the in-window game menu's picture and writes its title bar's pixels in a C++ source file, which the
// program is built with (below the title bar the picture is the panel's one colour); kept as pixels rather
// than as a picture file, because the first picture a process decodes costs it about 2 ms more. The title's
// text is not in it: the open menu writes it with its rows, sharp at any scale of the screen.

#include "shell/game_menu_title_bar.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>

#include <cstdio>

namespace {

constexpr int width = shell::game_menu_picture_width;
constexpr int height = shell::game_menu_picture_height;

// A black title bar of 32 rows with the menu symbol, over a panel of 80 % black.
QImage game_menu_picture() {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(shell::game_menu_panel_pixel);
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(0, 0, width, shell::game_menu_title_bar_rows, Qt::black);
    for (int row : {10, 15, 20})
        p.fillRect(8, row, 20, 1, Qt::white);
    p.end();
    return image;
}

// The title bar's pixels, or nothing when the picture below it is not the panel's one colour.
QByteArray cpp_source(const QImage& picture) {
    for (int y = shell::game_menu_title_bar_rows; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != shell::game_menu_panel_pixel) return {};
    QByteArray source = "// Made by game_menu_picture_maker when the program is built.\n"
                        "#include \"shell/game_menu_title_bar.h\"\n\n"
                        "namespace shell {\nnamespace {\n\nconst std::uint32_t pixels[] = {";
    int n = 0;
    for (int y = 0; y < shell::game_menu_title_bar_rows; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x, ++n) {
            if (n % 8 == 0) source += "\n   ";
            source += " 0x" + QByteArray::number(row[x], 16).rightJustified(8, '0') + ',';
        }
    }
    source += "\n};\n\n} // namespace\n\n"
              "std::span<const std::uint32_t> game_menu_title_bar() {\n    return pixels;\n}\n\n"
              "} // namespace shell\n";
    return source;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <C++ source>\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QByteArray source = cpp_source(game_menu_picture());
    if (source.isEmpty()) {
        std::fprintf(stderr, "the game menu's panel is not one colour below its title bar\n");
        return 1;
    }
    // Whole or not at all, so a failed run leaves no half-written source that looks up to date.
    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(source) != source.size() || !out.commit()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
