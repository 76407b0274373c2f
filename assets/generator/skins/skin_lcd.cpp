// Turning the segment art into element pictures for one skin's screen.

#include "skins/skin_art.h"

#include <algorithm>
#include <cmath>

namespace skin_art {

using lcd::ElementId;

// Ids outside the screen keep their designed rectangle unchanged.
QRect styled_rect(const LcdStyle& style, ElementId id) {
    const QRect d = designed_rect(id);
    if (!is_lcd_element(id)) return d;
    // Room for the shadow is added to the width and height. For a shadow offset of 1.5 the margin
    // is 3, so a 12 by 11 element at scale 1.5 becomes (18 + 3) by (17 + 3), because 16.5 rounds
    // to 17.
    const int margin = style.shadow.alpha() > 0 ? static_cast<int>(std::ceil(style.shadow_offset)) + 1 : 0;
    const QSize size(static_cast<int>(std::lround(d.width() * style.scale)) + margin,
                     static_cast<int>(std::lround(d.height() * style.scale)) + margin);
    // Digit glyphs lie outside the screen; a skin places them itself.
    if (is_digit_glyph(id)) return {d.topLeft(), size};
    // The position is the element's offset from the designed screen corner, scaled and then added
    // to the skin's screen origin. The shadow margin only extends the right and bottom edges, so
    // the position does not depend on it.
    const double x = style.screen_origin.x() + (d.left() - designed_screen.left()) * style.scale;
    const double y = style.screen_origin.y() + (d.top() - designed_screen.top()) * style.scale;
    return {QPoint(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))), size};
}

namespace {

// Maps designed coordinates onto a picture whose top-left corner lies at `at` in the unit area.
void map_design(QPainter& painter, const LcdStyle& style, QPoint at) {
    // Painter transforms apply the last call first, so each designed point has the designed screen
    // corner subtracted, is scaled, is shifted to screen_origin and finally has the picture's
    // position subtracted. This is the same arithmetic as styled_rect, so the art lands inside its
    // picture.
    painter.translate(-at.x(), -at.y());
    painter.translate(style.screen_origin);
    painter.scale(style.scale, style.scale);
    painter.translate(-designed_screen.left(), -designed_screen.top());
}

void sharpen_edges(QImage& image, const LcdStyle& style) {
    // Converting to straight alpha lets the loop read coverage from the alpha channel directly.
    image = image.convertToFormat(QImage::Format_ARGB32);
    const int full = style.ink.alpha();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double coverage = qAlpha(line[x]) / static_cast<double>(full);
            // This steepens coverage around one half. With edge_contrast 3, a coverage of 0.6
            // becomes 0.8 and a coverage of 0.3 clamps to 0. Every pixel is recoloured to the ink,
            // including fully clear ones, which keep alpha 0.
            const double sharp = std::clamp((coverage - 0.5) * style.edge_contrast + 0.5, 0.0, 1.0);
            line[x] = qRgba(style.ink.red(), style.ink.green(), style.ink.blue(),
                            static_cast<int>(std::lround(sharp * full)));
        }
    }
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The ink's own shape, tinted and softened by averaging it over a three by three pixel neighbourhood,
// laid under the ink at the shadow's offset.
QImage with_shadow(const QImage& ink, const LcdStyle& style) {
    QImage tinted = ink;
    {
        QPainter t(&tinted);
        // SourceIn keeps the ink's alpha and swaps its colour for the shadow colour.
        t.setCompositionMode(QPainter::CompositionMode_SourceIn);
        t.fillRect(tinted.rect(), style.shadow);
    }
    QImage out(ink.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    // Nine copies at one ninth opacity, spread over a 3 by 3 grid, act as a box blur of the offset
    // shape. The ink is then drawn on top at full opacity.
    p.setOpacity(1.0 / 9);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            p.drawImage(QPointF(style.shadow_offset + dx, style.shadow_offset + dy), tinted);
    p.setOpacity(1);
    p.drawImage(0, 0, ink);
    p.end();
    return out;
}

} // namespace

QImage render_segment(const LcdStyle& style, ElementId id) {
    QRect r = styled_rect(style, id);
    // Never smaller than 1 by 1, even for an id whose rectangle is empty.
    QImage image(std::max(r.width(), 1), std::max(r.height(), 1), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(style.ink);
    // Digit glyphs are drawn at their own designed spot, scaled but not mapped through the screen,
    // matching the off-screen rectangle styled_rect gives them.
    if (is_digit_glyph(id)) {
        painter.scale(style.scale, style.scale);
        painter.translate(-designed_rect(id).topLeft());
    } else {
        map_design(painter, style, r.topLeft());
    }
    draw_segment(painter, id);
    painter.end();
    // Sharpening runs before the shadow so the blur works on the sharpened shape rather than the
    // soft one.
    if (style.edge_contrast != 1) sharpen_edges(image, style);
    if (style.shadow.alpha() > 0) image = with_shadow(image, style);
    return image.convertToFormat(QImage::Format_ARGB32);
}

void paint_ghosts(QPainter& painter, const LcdStyle& style) {
    // The ghost copy of the style swaps the ink for the ghost colour and drops the shadow, so
    // ghost pictures get no shadow margin. They are still placed where styled_rect puts each lit
    // element under the full style, because position does not depend on the margin.
    LcdStyle ghost = style;
    ghost.ink = style.ghost;
    ghost.shadow = Qt::transparent;
    for (int i = 0; i < lcd::skin_element_count; ++i) {
        const auto id = static_cast<ElementId>(i);
        // Digit glyphs are skipped because they sit outside the screen and a skin places them
        // itself.
        if (!is_lcd_element(id) || is_digit_glyph(id)) continue;
        painter.drawImage(styled_rect(style, id).topLeft(), render_segment(ghost, id));
    }
}

} // namespace skin_art
