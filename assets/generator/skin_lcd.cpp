// Turning the segment art into element pictures for one skin's screen.

#include "skin_art.h"

#include <cmath>

namespace skin_art {

using lcd::ElementId;

// Digit glyphs and anything that is not an LCD element keep their designed rectangle. Other
// segments keep their offset from the designed screen's corner, scaled, measured from the style's
// screen origin. With the default origin (96, 400) and scale 1 the result equals the designed
// rect. At scale 2 with origin (230, 60), a segment designed at (106, 410, 10, 5) lands at (250,
// 80, 20, 10). Position and size are each rounded with lround.
QRect styled_rect(const LcdStyle& style, ElementId id) {
    const QRect d = designed_rect(id);
    if (!is_lcd_element(id) || is_digit_glyph(id)) return d;
    const double x = style.screen_origin.x() + (d.left() - designed_screen.left()) * style.scale;
    const double y = style.screen_origin.y() + (d.top() - designed_screen.top()) * style.scale;
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
            static_cast<int>(std::lround(d.width() * style.scale)),
            static_cast<int>(std::lround(d.height() * style.scale))};
}

namespace {

// Maps designed coordinates onto a picture whose top-left corner lies at `at` in the unit area.
void map_design(QPainter& painter, const LcdStyle& style, QPoint at) {
    // Read from the last call back, these transforms act on a point in this order. They shift the
    // designed screen's corner to the origin, scale, move to the screen origin in the unit area,
    // and then subtract the picture's own corner, so the element's top-left lands on pixel (0, 0).
    painter.translate(-at.x(), -at.y());
    painter.translate(style.screen_origin);
    painter.scale(style.scale, style.scale);
    painter.translate(-designed_screen.left(), -designed_screen.top());
}

} // namespace

QImage render_segment(const LcdStyle& style, ElementId id) {
    QRect r = styled_rect(style, id);
    // An element whose size rounds to zero still gets a one-pixel picture rather than an empty
    // one.
    QImage image(std::max(r.width(), 1), std::max(r.height(), 1), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // draw_segment fills with the current brush, so this brush chooses the colour: the ink, or the
    // ghost colour when called from paint_ghosts.
    painter.setBrush(style.ink);
    if (is_digit_glyph(id)) {
        // Glyph elements lie outside the screen; their pictures are drawn at the screen's scale.
        painter.scale(style.scale, style.scale);
        painter.translate(-designed_rect(id).topLeft());
    } else {
        map_design(painter, style, r.topLeft());
    }
    draw_segment(painter, id);
    painter.end();
    // Painting happens in the premultiplied format; the picture returned is converted to plain
    // ARGB32.
    return image.convertToFormat(QImage::Format_ARGB32);
}

void paint_ghosts(QPainter& painter, const LcdStyle& style) {
    // A copy of the style with the ghost colour as its ink, so the caller's style is untouched and
    // positions still come from the same styled_rect.
    LcdStyle ghost = style;
    ghost.ink = style.ghost;
    for (int i = 0; i < lcd::skin_element_count; ++i) {
        const auto id = static_cast<ElementId>(i);
        // Digit glyphs lie outside the screen, so only segments on the screen get a ghost.
        if (!is_lcd_element(id) || is_digit_glyph(id)) continue;
        painter.drawImage(styled_rect(style, id).topLeft(), render_segment(ghost, id));
    }
}

// Built once on first call: the background first, then the LCD elements in id order, then the
// buttons in id order, and the screen's top picture last.
const std::array<ElementId, lcd::skin_element_count>& preview_order() {
    static const auto order = [] {
        std::array<ElementId, lcd::skin_element_count> o{};
        std::size_t n = 0;
        o[n++] = ElementId::im_background;
        for (int i = 0; i < lcd::skin_element_count; ++i) {
            const auto id = static_cast<ElementId>(i);
            if (is_lcd_element(id)) o[n++] = id;
        }
        for (int i = 0; i < lcd::skin_element_count; ++i) {
            const auto id = static_cast<ElementId>(i);
            if (is_button(id)) o[n++] = id;
        }
        o[n++] = ElementId::im_background_screen_top;
        return o;
    }();
    return order;
}

} // namespace skin_art
