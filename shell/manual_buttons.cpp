/*
 * Draws the manual viewer's button pictures in code. A QImage is filled with the face colour,
 * given a two-ring bevel whose colours swap between released and pressed, and stamped with a white
 * mark taken from an 8-row character pattern. The finished image is copied into an lcd::Picture,
 * which is the only thing that leaves the file.
 */
#include "shell/manual_buttons.h"

#include "shell/qt_image.h"
#include "skin/picture.h"

#include <QImage>

#include <array>
#include <string_view>

namespace shell {
namespace {

constexpr QRgb face = qRgb(0x00, 0x00, 0xff);
constexpr QRgb light_outer = qRgb(0xc0, 0xc0, 0xff);
constexpr QRgb light_inner = qRgb(0x80, 0x80, 0xff);
constexpr QRgb dark_outer = qRgb(0x00, 0x00, 0x00);
constexpr QRgb dark_inner = qRgb(0x00, 0x00, 0xc0);

using Mark = std::array<std::string_view, 8>;

// 8 rows centred on the face; '#' is white. Bold strokes, so the marks read at this small size.
constexpr Mark chevron_left = {"...###", "..###.", ".###..", "###...",
                               "###...", ".###..", "..###.", "...###"};
constexpr Mark chevron_right = {"###...", ".###..", "..###.", "...###",
                                "...###", "..###.", ".###..", "###..."};
constexpr Mark cross = {"##....##", "###..###", ".######.", "..####..",
                        "..####..", ".######.", "###..###", "##....##"};

// Any mark other than the two chevrons gets the cross.
const Mark& pattern(ManualMark mark) {
    switch (mark) {
    case ManualMark::chevron_left:
        return chevron_left;
    case ManualMark::chevron_right:
        return chevron_right;
    default:
        return cross;
    }
}

// The outer ring first, then the inner one inside it; the bottom and right edges are drawn last so they
// own the corners they share with the top and left, as a raised Windows button does.
void draw_bevel(QImage& image, QRgb top_left_outer, QRgb top_left_inner, QRgb bottom_right_outer,
                QRgb bottom_right_inner) {
    const int w = image.width(), h = image.height();
    // Ring 0 is the outermost line of pixels and ring 1 the line inside it. Each ring's right and
    // bottom move in by one, so on a 16×14 image ring 1 spans x 1..14 and y 1..12.
    for (int ring = 0; ring < 2; ++ring) {
        const QRgb top_left = ring == 0 ? top_left_outer : top_left_inner;
        const QRgb bottom_right = ring == 0 ? bottom_right_outer : bottom_right_inner;
        const int right = w - 1 - ring, bottom = h - 1 - ring;
        for (int x = ring; x <= right; ++x)
            image.setPixel(x, ring, top_left);
        for (int y = ring; y <= bottom; ++y)
            image.setPixel(ring, y, top_left);
        for (int x = ring; x <= right; ++x)
            image.setPixel(x, bottom, bottom_right);
        for (int y = ring; y <= bottom; ++y)
            image.setPixel(right, y, bottom_right);
    }
}

QImage button_image(ManualMark mark, bool pressed) {
    QImage image(manual_button_width, manual_button_height, QImage::Format_ARGB32_Premultiplied);
    image.fill(face);
    if (pressed)
        draw_bevel(image, dark_outer, dark_inner, light_outer, light_inner);
    else
        draw_bevel(image, light_outer, light_inner, dark_outer, dark_inner);
    const Mark& rows = pattern(mark);
    // Centres the pattern by its first row's width: a 6-wide chevron starts at x (16-6)/2 = 5 and
    // the 8-wide cross at x 4, both at y (14-8)/2 = 3.
    const int left = (manual_button_width - static_cast<int>(rows[0].size())) / 2;
    const int top = (manual_button_height - static_cast<int>(rows.size())) / 2;
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x)
            if (rows[y][x] == '#') image.setPixel(left + x, top + y, qRgb(0xff, 0xff, 0xff));
    return image;
}

} // namespace

lcd::Picture manual_button_picture(ManualMark mark, bool pressed) {
    return picture_of(button_image(mark, pressed));
}

} // namespace shell
