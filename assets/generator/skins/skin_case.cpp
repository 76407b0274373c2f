// Helpers for painting the units' cases and the pictures around the screen.

#include "skins/skin_case.h"

#include "skins/skin_art.h"
#include "skins/skin_print.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace skin_art {

using lcd::ElementId;

// Fills the outline that text_path builds for the text. fillPath uses no pen, so the pen the
// painter holds makes no difference.
void fill_text(QPainter& p, const QString& text, const Lettering& style, QPointF centre,
               const QBrush& brush) {
    p.fillPath(text_path(text, style, centre), brush);
}

// Zendra juggling and Pim with his basket, printed on the case in the LCD's own drawing.
void print_figures(QPainter& p, QSize unit_size, QPointF at, double scale,
                   std::initializer_list<ElementId> parts, QColor ink) {
    // The union of the parts' designed rectangles. Its centre is the point later put on `at`, so
    // the parts are centred as one group rather than each on its own. A default QRect is null and
    // drops out of the first union.
    QRect bounds;
    for (ElementId id : parts)
        bounds |= designed_rect(id);
    // The figures knock holes in their own ink, so they are drawn on a layer of their own.
    QImage layer(unit_size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter lp(&layer);
    lp.setRenderHint(QPainter::Antialiasing);
    lp.setPen(Qt::NoPen);
    lp.setBrush(ink);
    lp.translate(at);
    lp.scale(scale, scale);
    // Read backwards, the transforms act on a point in this order: move the group's centre to the
    // origin, scale, then move to `at`. At scale 1.5 and (113, 424), a point 10 pixels right of
    // the centre lands 15 pixels right of (113, 424).
    lp.translate(-QPointF(bounds.center()));
    for (ElementId id : parts)
        draw_segment(lp, id);
    lp.end();
    // The layer is the full unit size, so drawing it at (0, 0) lines it up with the picture the
    // painter works on.
    p.drawImage(0, 0, layer);
}

void button_shape(QPainter& p, QRectF r, double radius, QColor base, bool pressed) {
    // A released body sits higher and leaves room below for a darker copy 2 pixels lower that
    // reads as its side. A pressed body is shifted down, and no side is drawn.
    const QRectF body = pressed ? r.adjusted(1.5, 2.5, -1.5, -1) : r.adjusted(1, 1, -1, -2.5);
    // recess in the faceplate
    p.setBrush(QColor(0, 0, 0, 70));
    // The recess is slightly larger than the body and has a wider radius, so it shows as a dark
    // rim around it.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius + 1, radius + 1);
    if (!pressed) {
        p.setBrush(base.darker(170));
        p.drawRoundedRect(body.translated(0, 2), radius, radius);
    }
    // Vertical gradient over the body. Released, it runs from lighter through the base colour to
    // darker; pressed, every stop is darker, which gives the lower look.
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0, pressed ? base.darker(115) : base.lighter(135));
    g.setColorAt(0.55, pressed ? base.darker(125) : base);
    g.setColorAt(1, base.darker(pressed ? 140 : 125));
    p.setBrush(g);
    p.drawRoundedRect(body, radius, radius);
    if (!pressed) {
        // A thin highlight along the top of a released body, inset 0.6 of the radius at each end
        // so it stays inside the rounded corners.
        p.setBrush(QColor(255, 255, 255, 60));
        p.drawRoundedRect(
            QRectF(body.left() + radius * 0.6, body.top() + 1.5, body.width() - radius * 1.2, 3), 1.5, 1.5);
    }
}

void arrow(QPainter& p, QPointF c, int direction, QColor colour) {
    // The tip lies 7 pixels from c toward the direction and the base 5 pixels behind c, 15 pixels
    // tall. With direction -1 the tip is at c.x − 7.
    QPolygonF tri{{c.x() + direction * 7.0, c.y()},
                  {c.x() - direction * 5.0, c.y() - 7.5},
                  {c.x() - direction * 5.0, c.y() + 7.5}};
    p.setBrush(colour);
    p.drawPolygon(tri);
}

QImage glass_overlay(QSize size, double scale) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Shadow bands along the top 7 and left 5 designed pixels, times scale, fading from dark to
    // clear inward; at scale 2 the top band is 14 pixels.
    QLinearGradient top(0, 0, 0, 7 * scale);
    top.setColorAt(0, QColor(0, 0, 0, 70));
    top.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(0, 0, size.width(), 7 * scale), top);
    QLinearGradient left(0, 0, 5 * scale, 0);
    left.setColorAt(0, QColor(0, 0, 0, 50));
    left.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(0, 0, 5 * scale, size.height()), left);
    // The sheen is a triangle over the top-left corner, reaching 58% of the width along the top
    // and 60% of the height down the left. Its faint white fades out over 40 by 50 designed
    // pixels.
    QPainterPath sheen;
    sheen.moveTo(0, 0);
    sheen.lineTo(size.width() * 0.58, 0);
    sheen.lineTo(0, size.height() * 0.6);
    sheen.closeSubpath();
    QLinearGradient sheen_fill(0, 0, 40 * scale, 50 * scale);
    sheen_fill.setColorAt(0, QColor(255, 255, 255, 34));
    sheen_fill.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(sheen, sheen_fill);
    p.end();
    return img;
}

QString file_stem(ElementId id) {
    std::string_view name = lcd::element_name(id);
    // Prefixes are tried in this order and only the first match is removed. im_panel_ must come
    // before im_, or a name like "im_panel_number_0" would keep "panel_" instead of becoming
    // "number_0".
    for (std::string_view prefix : {"im_panel_", "im_", "btn_"})
        if (name.starts_with(prefix)) {
            name.remove_prefix(prefix.size());
            break;
        }
    // The length is passed explicitly, so the view's bytes are not read up to a terminator.
    return QString::fromLatin1(name.data(), static_cast<int>(name.size()));
}

} // namespace skin_art
