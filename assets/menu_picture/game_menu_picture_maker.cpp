// game_menu_picture_maker <C++ source>
// Draws the in-window game menu's picture and writes it as PNG bytes in a C++ source file, which the
// program is built with. Drawn here rather than when the program starts, because the title is text and a
// process's first use of a font costs it several milliseconds (fontconfig's start).

#include "png_file.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>

#include <cstdio>

namespace {

constexpr int width = 256;
constexpr int height = 512;

// A title bar of 32 rows with the menu symbol and the title, over a panel of 80 % black.
QImage game_menu_picture() {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(qRgba(0, 0, 0, 204));
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(0, 0, width, 32, Qt::black);
    for (int row : {10, 15, 20})
        p.fillRect(8, row, 20, 1, Qt::white);
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawText(QRect(36, 9, width - 36, 12), Qt::AlignLeft | Qt::AlignVCenter, "Game menu");
    p.end();
    return image;
}

QByteArray cpp_source(const QByteArray& png) {
    QByteArray source = "// Made by game_menu_picture_maker when the program is built.\n"
                        "#include \"shell/game_menu_picture_png.h\"\n\n"
                        "namespace shell {\nnamespace {\n\nconst unsigned char png[] = {";
    for (qsizetype i = 0; i < png.size(); ++i) {
        if (i % 16 == 0) source += "\n   ";
        source += ' ' + QByteArray::number(static_cast<unsigned char>(png[i])) + ',';
    }
    source += "\n};\n\n} // namespace\n\n"
              "std::span<const unsigned char> game_menu_picture_png() {\n    return png;\n}\n\n"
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
    const QByteArray source = cpp_source(png_bytes(game_menu_picture()));
    // Whole or not at all, so a failed run leaves no half-written source that looks up to date.
    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(source) != source.size() || !out.commit()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
