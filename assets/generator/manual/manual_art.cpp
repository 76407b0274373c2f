/*
 * Draws the manual's pictures with QPainter: a figure with a basket, a juggling figure, eggs,
 * symbols, seven-segment digits, a model of the LCD and of the whole unit, and a keycap. Shapes
 * are placed by fractions of their box, so each drawing scales to any rectangle. A Palette colours
 * each part, and lcd_palette builds one from just a segment and a glass colour. draw_lcd and
 * draw_unit assemble whole scenes from the smaller drawers in fixed layouts. Functions without
 * save and restore leave the painter's pen and brush changed.
 */
#include "manual/manual_art.h"

#include "manual/manual_style.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace art {

namespace {

// Maps fractions of a box to points in it.
struct Box {
    QRectF r;
    // Fractions outside 0 to 1 reach past the box, as the tuft, the cap and the hat use. For r =
    // (10, 20, 100, 50), at(0.5, 0.2) is (60, 30) and w(0.1) is 10.
    QPointF at(double fx, double fy) const { return {r.left() + fx * r.width(), r.top() + fy * r.height()}; }
    QRectF sub(double x0, double y0, double x1, double y1) const { return QRectF(at(x0, y0), at(x1, y1)); }
    double w(double f) const { return f * r.width(); }
};

// Four cubic curves run clockwise from the top centre; the sides are widest at 62% of the height,
// so the egg is fuller below than above.
QPainterPath egg_path(const QRectF& b) {
    const double l = b.left(), r = b.right(), t = b.top(), bt = b.bottom(), w = b.width(), h = b.height();
    const double cx = b.center().x();
    QPainterPath path;
    path.moveTo(cx, t);
    path.cubicTo(cx + 0.38 * w, t, r, t + 0.40 * h, r, t + 0.62 * h);
    path.cubicTo(r, t + 0.86 * h, cx + 0.28 * w, bt, cx, bt);
    path.cubicTo(cx - 0.28 * w, bt, l, t + 0.86 * h, l, t + 0.62 * h);
    path.cubicTo(l, t + 0.40 * h, cx - 0.38 * w, t, cx, t);
    return path;
}

void limb(QPainter& p, const QPointF& a, const QPointF& b, double width, const QColor& c) {
    // Round caps and joins give the stroke rounded ends; the pen is then reset to none so later
    // fills draw no outline.
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(a, b);
    p.setPen(Qt::NoPen);
}

void fill_path(QPainter& p, const QPainterPath& path, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(path);
}

// On the LCD all parts share one colour; a thin line of glass keeps them apart, as segments are.
void fill_part(QPainter& p, const QPainterPath& path, const QColor& c, const Palette& pal, double width) {
    // The outline is drawn only when pal.outline is a valid colour; a default QColor is invalid,
    // so such a palette gives flat fills.
    fill_path(p, path, c);
    if (!pal.outline.isValid()) return;
    p.setPen(QPen(pal.outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
}

// A text drawn as outlines scaled into a box, so it fits exactly at any size.
void text_in_box(QPainter& p, const QRectF& box, const QString& text, const QColor& c) {
    QPainterPath path;
    path.addText(0, 0, manual::condensed(40, true), text);
    const QRectF br = path.boundingRect();
    // Empty or blank text has an empty bounding rectangle and draws nothing, which also avoids a
    // division by zero below.
    if (br.isEmpty()) return;
    // One factor for both axes keeps the letters' proportions. A 200 by 40 outline in a 20 by 8
    // box gets min(0.1, 0.2) = 0.1, filling the width, 4 high and centred.
    const double s = std::min(box.width() / br.width(), box.height() / br.height());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(s, s);
    // Read from the last step: the outline's centre moves to the origin, is scaled, and then moves
    // to the box's centre.
    t.translate(-br.center().x(), -br.center().y());
    fill_path(p, t.map(path), c);
}

QPainterPath basket_path(const Box& b, double top, double bottom, double x0, double x1) {
    // Each bottom corner moves in by 14% of the top width, making a trapezoid narrower below; all
    // four values are fractions of b.
    const double inset = (x1 - x0) * 0.14;
    QPainterPath path;
    path.moveTo(b.at(x0, top));
    path.lineTo(b.at(x1, top));
    path.lineTo(b.at(x1 - inset, bottom));
    path.lineTo(b.at(x0 + inset, bottom));
    path.closeSubpath();
    return path;
}

void draw_basket(QPainter& p, const Box& b, double top, double bottom, double x0, double x1,
                 const Palette& pal) {
    fill_part(p, basket_path(b, top, bottom, x0, x1), pal.basket, pal, b.w(0.04));
    const double h = bottom - top;
    p.setPen(QPen(pal.detail, std::max(0.6, b.w(0.035)), Qt::SolidLine, Qt::FlatCap));
    // The two bands sit at 38% and 70% of the height; their inset grows with f to follow the
    // slanted sides, plus a margin of 0.05.
    for (double f : {0.38, 0.70}) {
        const double y = top + f * h;
        const double inset = (x1 - x0) * 0.14 * f;
        p.drawLine(b.at(x0 + inset + 0.05, y), b.at(x1 - inset - 0.05, y));
    }
    p.setPen(Qt::NoPen);
}

} // namespace

Palette lcd_palette(const QColor& segment, const QColor& glass) {
    // Every member takes either the segment or the glass colour.
    return {segment, segment, segment, segment, glass, segment, glass, segment, glass};
}

Palette colour_palette() {
    return {QColor(46, 110, 190), QColor(250, 214, 180), QColor(120, 60, 150),
            QColor(196, 132, 60), QColor(40, 30, 40),    QColor(252, 246, 228),
            QColor(232, 163, 23), QColor(246, 248, 255), QColor()};
}

void draw_star(QPainter& p, const QPointF& centre, double outer, double inner_ratio, const QColor& c,
               double rotation_deg) {
    QPolygonF poly;
    // Ten points alternate the outer and inner radius, 36 degrees apart. With rotation 0 the first
    // outer point lies straight right of the centre, and with y pointing down larger angles turn
    // clockwise.
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2 == 0) ? outer : outer * inner_ratio;
        const double a = (rotation_deg + i * 36.0) * M_PI / 180.0;
        poly << QPointF(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(poly);
}

void draw_star_egg(QPainter& p, const QRectF& box, const Palette& pal) {
    fill_path(p, egg_path(box), pal.egg);
    // A rim is drawn only when the egg colour differs from the body colour; with equal colours the
    // egg stays one flat shape.
    if (pal.egg != pal.body) {
        p.setPen(QPen(pal.egg.darker(150), std::max(0.6, box.width() * 0.05)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(egg_path(box));
    }
    // The star sits at 60% of the height, and its radius is 0.30 of the smaller of the width and
    // 0.9 times the height.
    draw_star(p, QPointF(box.center().x(), box.top() + 0.60 * box.height()),
              0.30 * std::min(box.width(), box.height() * 0.9), 0.45, pal.star);
}

void draw_cracked_egg(QPainter& p, const QRectF& box, const Palette& pal) {
    const Box b{box};
    // The lower shell lies on the ground with a jagged rim; the cap has tumbled off to the side.
    QPainterPath lower;
    // The lower shell's rim zigzags between heights 0.40 and 0.58 before two curves close it along
    // the box's bottom.
    lower.moveTo(b.at(0.12, 0.52));
    const double zig[][2] = {{0.24, 0.40}, {0.34, 0.56}, {0.46, 0.42}, {0.58, 0.58},
                             {0.70, 0.42}, {0.80, 0.56}, {0.88, 0.46}};
    for (const auto& z : zig)
        lower.lineTo(b.at(z[0], z[1]));
    lower.cubicTo(b.at(0.96, 0.80), b.at(0.76, 1.0), b.at(0.50, 1.0));
    lower.cubicTo(b.at(0.24, 1.0), b.at(0.04, 0.80), b.at(0.12, 0.52));
    fill_path(p, lower, pal.egg);
    QPainterPath cap;
    // The cap's top curve rises to -0.02, just above the box.
    cap.moveTo(b.at(0.02, 0.34));
    cap.cubicTo(b.at(0.02, 0.08), b.at(0.30, -0.02), b.at(0.44, 0.12));
    cap.lineTo(b.at(0.34, 0.18));
    cap.lineTo(b.at(0.30, 0.10));
    cap.lineTo(b.at(0.20, 0.26));
    cap.lineTo(b.at(0.12, 0.20));
    cap.closeSubpath();
    fill_path(p, cap, pal.egg);
    if (pal.egg != pal.body) {
        p.setPen(QPen(pal.egg.darker(160), std::max(0.6, box.width() * 0.04)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(lower);
        p.drawPath(cap);
    }
    // Two shell chips in the air.
    p.setPen(Qt::NoPen);
    // With equal egg and body colours the chips keep the egg colour; otherwise they are darker,
    // like the rim.
    p.setBrush(pal.egg == pal.body ? pal.egg : pal.egg.darker(130));
    p.drawEllipse(b.sub(0.62, 0.10, 0.74, 0.22));
    p.drawEllipse(b.sub(0.84, 0.22, 0.94, 0.32));
}

void draw_sparkle(QPainter& p, const QRectF& box, const QColor& c) {
    const Box b{box};
    // Eight points at 45-degree steps from straight up: four long rays and four short ones at 22%
    // of the radius.
    auto ray_star = [&](QPointF centre, double r) {
        QPolygonF poly;
        for (int i = 0; i < 8; ++i) {
            const double rr = (i % 2 == 0) ? r : r * 0.22;
            const double a = (-90 + i * 45.0) * M_PI / 180.0;
            poly << QPointF(centre.x() + rr * std::cos(a), centre.y() + rr * std::sin(a));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPolygon(poly);
    };
    // Sizes follow the smaller side, so the three stars keep their shape in a box that is not
    // square.
    const double m = std::min(box.width(), box.height());
    ray_star(b.at(0.42, 0.50), 0.48 * m);
    ray_star(b.at(0.86, 0.20), 0.20 * m);
    ray_star(b.at(0.86, 0.86), 0.14 * m);
}

void draw_pim(QPainter& p, const QRectF& box, PimPose pose, const Palette& pal) {
    const Box b{box};
    const double limb_w = b.w(0.11);
    const bool jig = pose == PimPose::jig_left || pose == PimPose::jig_right;
    const double flip = pose == PimPose::jig_right ? -1 : 1;
    // For jig_right, fx mirrors x about the middle, so fx(0.42) becomes 0.58; every other pose,
    // jig_left included, keeps x unchanged.
    auto fx = [&](double x) { return jig ? 0.5 + (x - 0.5) * flip : x; };

    // Legs and feet.
    if (jig) {
        limb(p, b.at(fx(0.42), 0.70), b.at(fx(0.40), 0.92), limb_w, pal.body);
        p.setBrush(pal.body);
        // min and max keep the foot's rectangle well formed when the mirror swaps its left and
        // right edges.
        p.drawEllipse(b.sub(std::min(fx(0.28), fx(0.46)), 0.88, std::max(fx(0.28), fx(0.46)), 0.98));
        limb(p, b.at(fx(0.58), 0.70), b.at(fx(0.76), 0.76), limb_w, pal.body);
        limb(p, b.at(fx(0.76), 0.76), b.at(fx(0.72), 0.88), limb_w, pal.body);
    } else {
        limb(p, b.at(0.41, 0.70), b.at(0.41, 0.90), limb_w, pal.body);
        limb(p, b.at(0.59, 0.70), b.at(0.59, 0.90), limb_w, pal.body);
        p.setBrush(pal.body);
        p.drawEllipse(b.sub(0.27, 0.87, 0.47, 0.98));
        p.drawEllipse(b.sub(0.53, 0.87, 0.73, 0.98));
    }
    // Body.
    QPainterPath body;
    // The body, head and tuft are drawn after the legs and before the arms, so the arms and basket
    // lie on top of them.
    body.addRoundedRect(b.sub(0.32, 0.40, 0.68, 0.74), b.w(0.10), b.w(0.10));
    fill_path(p, body, pal.body);
    // Head with a tuft of hair.
    const double head_top = 0.06;
    QPainterPath head;
    head.addEllipse(b.sub(0.27, head_top, 0.73, 0.44));
    fill_part(p, head, pal.skin, pal, b.w(0.04));
    QPainterPath tuft;
    tuft.moveTo(b.at(0.38, head_top + 0.06));
    tuft.lineTo(b.at(0.44, head_top - 0.05));
    tuft.lineTo(b.at(0.50, head_top + 0.03));
    tuft.lineTo(b.at(0.58, head_top - 0.06));
    tuft.lineTo(b.at(0.62, head_top + 0.07));
    tuft.closeSubpath();
    fill_path(p, tuft, pal.hair);
    p.setBrush(pal.detail);
    const double eye = b.w(0.075);
    for (double ex : {0.41, 0.59})
        p.drawEllipse(b.at(ex, 0.24), eye / 2, eye / 1.6);
    // Catching and both jig poses get an open round mouth; the others get a smile arc from 200
    // degrees over 140 (Qt counts arcs in sixteenths of a degree).
    if (pose == PimPose::catching || jig) {
        p.drawEllipse(b.at(0.5, 0.35), eye / 2, eye / 2.2);
    } else {
        p.setPen(QPen(pal.detail, std::max(0.5, b.w(0.04)), Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(b.sub(0.43, 0.28, 0.57, 0.37), 200 * 16, 140 * 16);
        p.setPen(Qt::NoPen);
    }

    switch (pose) {
    case PimPose::normal:
        limb(p, b.at(0.34, 0.48), b.at(0.20, 0.58), limb_w * 0.9, pal.skin);
        limb(p, b.at(0.66, 0.48), b.at(0.80, 0.58), limb_w * 0.9, pal.skin);
        draw_basket(p, b, 0.54, 0.74, 0.10, 0.90, pal);
        break;
    case PimPose::catching:
        limb(p, b.at(0.34, 0.48), b.at(0.16, 0.44), limb_w * 0.9, pal.skin);
        limb(p, b.at(0.66, 0.48), b.at(0.84, 0.44), limb_w * 0.9, pal.skin);
        draw_basket(p, b, 0.42, 0.62, 0.06, 0.94, pal);
        break;
    // Both jig poses share this branch: the hat's box spans -0.04 to 0.14 of the height, over the
    // head, and fx puts the raised arm on the left for jig_left and on the right for jig_right.
    case PimPose::jig_left:
    case PimPose::jig_right:
        // The basket becomes a hat, the arms go up.
        draw_basket(p, Box{b.sub(0, -0.04, 1, 0.14)}, 0.0, 1.0, 0.22, 0.78, pal);
        limb(p, b.at(fx(0.34), 0.48), b.at(fx(0.10), 0.22), limb_w * 0.9, pal.skin);
        limb(p, b.at(fx(0.66), 0.48), b.at(fx(0.90), 0.56), limb_w * 0.9, pal.skin);
        break;
    }
}

void draw_cloud(QPainter& p, const QRectF& box, const QColor& c) {
    const Box b{box};
    QPainterPath cloud;
    cloud.addEllipse(b.sub(0.00, 0.40, 0.36, 1.00));
    cloud.addEllipse(b.sub(0.18, 0.10, 0.58, 0.90));
    cloud.addEllipse(b.sub(0.44, 0.00, 0.84, 0.86));
    cloud.addEllipse(b.sub(0.66, 0.36, 1.00, 1.00));
    cloud.addRoundedRect(b.sub(0.10, 0.60, 0.92, 1.00), b.w(0.12), b.w(0.12));
    // A path fills odd-even by default, which would leave the overlaps of the ellipses empty;
    // winding fill plus simplified() merges them into one outline.
    cloud.setFillRule(Qt::WindingFill);
    fill_path(p, cloud.simplified(), c);
}

void draw_zendra(QPainter& p, const QRectF& box, int pose, const Palette& pal, bool with_cloud) {
    const Box b{box};
    const double limb_w = b.w(0.075);
    // The cloud fills the lowest 30% of the box and is drawn first, so the figure stands over it.
    if (with_cloud) draw_cloud(p, b.sub(0.02, 0.70, 0.98, 1.0), pal.cloud);

    // Arms first, so the sleeves meet the dress cleanly. Hands at these fractions of the box.
    struct Arms {
        double lx, ly, rx, ry;
        int eggs; // bit 0 egg above the left hand, bit 1 above the right hand, bit 2 above the head
    };
    static const Arms arms[11] = {
        {0.16, 0.22, 0.84, 0.22, 3}, // 0 juggling
        {0.18, 0.20, 0.72, 0.64, 1}, // 1
        {0.28, 0.64, 0.82, 0.20, 2}, // 2
        {0.16, 0.22, 0.84, 0.22, 3}, // 3
        {0.18, 0.20, 0.80, 0.50, 2}, // 4
        {0.12, 0.46, 0.88, 0.46, 4}, // 5 ready
        {0.20, 0.50, 0.82, 0.20, 1}, // 6
        {0.34, 0.62, 0.66, 0.62, 0}, // 7 hands on hips, laughing
        {0.14, 0.18, 0.66, 0.62, 0}, // 8
        {0.34, 0.62, 0.86, 0.18, 0}, // 9
        {0.16, 0.16, 0.84, 0.16, 0}, // 10 cheering
    };
    // A pose outside 0 to 10 falls back to the hands of pose 0.
    const Arms a = arms[(pose >= 0 && pose <= 10) ? pose : 0];
    limb(p, b.at(0.44, 0.47), b.at(a.lx, a.ly), limb_w, pal.skin);
    limb(p, b.at(0.56, 0.47), b.at(a.rx, a.ry), limb_w, pal.skin);

    // Dress.
    QPainterPath dress;
    dress.moveTo(b.at(0.42, 0.42));
    dress.lineTo(b.at(0.58, 0.42));
    dress.lineTo(b.at(0.72, 0.80));
    dress.quadTo(b.at(0.50, 0.86), b.at(0.28, 0.80));
    dress.closeSubpath();
    const double gap = b.w(0.035);
    fill_part(p, dress, pal.body, pal, gap);
    // Head and the two-pointed juggler's hat.
    QPainterPath head;
    head.addEllipse(b.sub(0.39, 0.20, 0.61, 0.43));
    fill_part(p, head, pal.skin, pal, gap);
    QPainterPath hat;
    hat.moveTo(b.at(0.37, 0.27));
    hat.quadTo(b.at(0.30, 0.12), b.at(0.20, 0.10));
    hat.quadTo(b.at(0.40, 0.04), b.at(0.50, 0.17));
    hat.quadTo(b.at(0.60, 0.04), b.at(0.80, 0.10));
    hat.quadTo(b.at(0.70, 0.12), b.at(0.63, 0.27));
    hat.closeSubpath();
    fill_part(p, hat, pal.hair, pal, gap);
    p.setBrush(pal.hair);
    p.drawEllipse(b.at(0.20, 0.10), b.w(0.035), b.w(0.035));
    p.drawEllipse(b.at(0.80, 0.10), b.w(0.035), b.w(0.035));
    p.setBrush(pal.detail);
    p.drawEllipse(b.at(0.46, 0.32), b.w(0.02), b.w(0.025));
    p.drawEllipse(b.at(0.54, 0.32), b.w(0.02), b.w(0.025));
    // Pose 7 gets an open mouth, every other pose a smile arc.
    if (pose == 7) {
        p.drawEllipse(b.at(0.50, 0.38), b.w(0.035), b.w(0.025));
    } else {
        p.setPen(QPen(pal.detail, std::max(0.4, b.w(0.02)), Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(b.sub(0.46, 0.33, 0.54, 0.39), 200 * 16, 140 * 16);
        p.setPen(Qt::NoPen);
    }
    // Star-eggs in the air.
    const double ew = 0.12, eh = 0.15;
    // Each hand's egg is 0.15 high and ends 0.05 above the hand; bit 2 puts one over the head,
    // starting at -0.02. The eggs come last, over everything else.
    if (a.eggs & 1) draw_star_egg(p, b.sub(a.lx - ew / 2, a.ly - 0.05 - eh, a.lx + ew / 2, a.ly - 0.05), pal);
    if (a.eggs & 2) draw_star_egg(p, b.sub(a.rx - ew / 2, a.ry - 0.05 - eh, a.rx + ew / 2, a.ry - 0.05), pal);
    if (a.eggs & 4) draw_star_egg(p, b.sub(0.5 - ew / 2, -0.02, 0.5 + ew / 2, -0.02 + eh), pal);
}

void draw_seven_segment(QPainter& p, const QRectF& box, int digit, const QColor& c) {
    // Segments a to g, as bits, for 0 to 9.
    static const int masks[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    // A digit outside 0 to 9, such as -1, draws nothing; draw_lcd relies on this for blank places.
    if (digit < 0 || digit > 9) return;
    const int m = masks[digit];
    const double w = box.width(), h = box.height();
    const double t = std::min(w, h) * 0.17; // stroke
    const double slant = w * 0.10;
    auto pt = [&](double fx, double fy) {
        // pt leans the digit: it shifts a point right by half the slant at the top (fy 0) and left
        // by half the slant at the bottom (fy 1).
        return QPointF(box.left() + fx * w + slant * (1 - fy) - slant / 2, box.top() + fy * h);
    };
    // Segments are hexagons with pointed ends, kept short of the corners so neighbouring segments
    // do not touch.
    auto horizontal = [&](double fy) {
        const double x0 = t / w * 0.9, x1 = 1 - t / w * 0.9, hy = t / h / 2;
        QPolygonF poly;
        poly << pt(x0, fy) << pt(x0 + t / w / 2, fy - hy) << pt(x1 - t / w / 2, fy - hy) << pt(x1, fy)
             << pt(x1 - t / w / 2, fy + hy) << pt(x0 + t / w / 2, fy + hy);
        return poly;
    };
    auto vertical = [&](double fx, double y0, double y1) {
        const double hx = t / w / 2, dy = t / h / 2;
        QPolygonF poly;
        poly << pt(fx, y0 + dy * 0.4) << pt(fx + hx, y0 + dy * 1.4) << pt(fx + hx, y1 - dy * 1.4)
             << pt(fx, y1 - dy * 0.4) << pt(fx - hx, y1 - dy * 1.4) << pt(fx - hx, y0 + dy * 1.4);
        return poly;
    };
    const double lx = t / w / 2 + 0.02, rx = 1 - t / w / 2 - 0.02;
    const double top = t / h / 2 + 0.01, mid = 0.5, bot = 1 - t / h / 2 - 0.01;
    // segs[i] is lit by bit i of the mask, in the order top, upper right, lower right, bottom,
    // lower left, upper left, middle.
    const QPolygonF segs[7] = {horizontal(top), vertical(rx, top, mid), vertical(rx, mid, bot),
                               horizontal(bot), vertical(lx, mid, bot), vertical(lx, top, mid),
                               horizontal(mid)};
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (int i = 0; i < 7; ++i)
        if (m & (1 << i)) p.drawPolygon(segs[i]);
}

void draw_speaker(QPainter& p, const QRectF& box, const QColor& c) {
    const Box b{box};
    QPolygonF cone;
    cone << b.at(0.0, 0.34) << b.at(0.28, 0.34) << b.at(0.62, 0.04) << b.at(0.62, 0.96) << b.at(0.28, 0.66)
         << b.at(0.0, 0.66);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(cone);
    p.setPen(QPen(c, b.w(0.10), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // One sound arc from -50 to +50 degrees on the cone's open side.
    p.drawArc(b.sub(0.40, 0.22, 0.92, 0.78), -50 * 16, 100 * 16);
    p.setPen(Qt::NoPen);
}

void draw_bell(QPainter& p, const QRectF& box, const QColor& c) {
    const Box b{box};
    QPainterPath bell;
    bell.moveTo(b.at(0.5, 0.06));
    bell.cubicTo(b.at(0.82, 0.06), b.at(0.80, 0.50), b.at(0.94, 0.80));
    bell.lineTo(b.at(0.06, 0.80));
    bell.cubicTo(b.at(0.20, 0.50), b.at(0.18, 0.06), b.at(0.5, 0.06));
    fill_path(p, bell, c);
    p.setBrush(c);
    // The clapper hangs under the rim, which lies at 0.80 of the height.
    p.drawEllipse(b.sub(0.40, 0.80, 0.60, 0.98));
}

namespace {

struct IndicatorBox {
    Indicator flag;
    QRectF box;
    const char* label;
};

// The boxes are in the LCD's own coordinates, which draw_lcd maps onto its target.
const IndicatorBox indicator_boxes[] = {
    {ind_game_a, {12, 8, 20, 8}, "GAME A"},  {ind_game_b, {12, 17, 20, 8}, "GAME B"},
    {ind_time_1, {36, 9, 14, 7}, "TIME 1"},  {ind_time_2, {53, 9, 14, 7}, "TIME 2"},
    {ind_alarm, {70, 9, 13, 7}, "ALARM"},    {ind_date, {86, 9, 11, 7}, "DATE"},
    {ind_chrono, {100, 9, 15, 7}, "CHRONO"}, {ind_am, {103, 21, 10, 7}, "AM"},
    {ind_pm, {103, 30, 10, 7}, "PM"},
};

const QRectF digit_boxes[5] = {
    {35, 20, 11, 18}, {49, 20, 11, 18}, {65, 20, 11, 18}, {79, 20, 11, 18}, {92, 23, 9, 15}};

// Star-eggs grow as they come down the chutes; the outer chutes fan out toward Pim's places.
QRectF item_box(int lane, int step) {
    // Step 0 to 5 runs from the top of a chute downwards. The middle chute keeps x at 60, while
    // the outer ones move out 3 or 4 units a step. For lane 2, step 5: h is 9, w is 7.56, the left
    // edge is 92 - 3.78 = 88.22 and the top is 102.
    static const double ys[6] = {63, 70, 77, 85, 93, 102};
    static const double hs[6] = {6, 6, 7, 7, 8, 9};
    static const double xs[3][6] = {
        {44, 41, 38, 35, 32, 28}, {60, 60, 60, 60, 60, 60}, {76, 79, 82, 85, 88, 92}};
    const double h = hs[step], w = h * 0.84;
    return {xs[lane][step] - w / 2, ys[step], w, h};
}

const QRectF pim_boxes[3] = {{16, 112, 24, 28}, {48, 112, 24, 28}, {80, 112, 24, 28}};
const QRectF zendra_boxes[3] = {{8, 42, 22, 24}, {49, 38, 22, 24}, {90, 50, 22, 24}};
const QRectF got_boxes[3] = {{4, 102, 11, 11}, {71, 101, 9, 10}, {106, 102, 11, 11}};
const QRectF miss_boxes[3] = {{20, 142, 16, 12}, {52, 142, 16, 12}, {84, 142, 16, 12}};
const QRectF miss_marks[3] = {{80, 40, 9, 9}, {91, 40, 9, 9}, {102, 40, 9, 9}};

} // namespace

// The public lookups take numbers counted from 1 and subtract one before indexing.
QRectF lcd_item_box(int lane, int step) {
    return item_box(lane - 1, step - 1);
}
QRectF lcd_pim_box(int position) {
    return pim_boxes[position - 1];
}
QRectF lcd_digit_box(int position) {
    return digit_boxes[position - 1];
}
QRectF lcd_zendra_box(int group) {
    return zendra_boxes[group - 1];
}
QRectF lcd_miss_mark_box(int n) {
    return miss_marks[n - 1];
}
QRectF lcd_got_box(int lane) {
    return got_boxes[lane - 1];
}
QRectF lcd_missed_box(int lane) {
    return miss_boxes[lane - 1];
}

void draw_lcd(QPainter& p, const QRectF& target, const LcdState& s, const QRectF& source) {
    using namespace manual;
    p.save();
    // Clipping keeps anything drawn outside the source rectangle off the rest of the page.
    p.setClipRect(target);
    p.fillRect(target, colour::lcd_glass);
    // Maps source onto target: its top left lands on the target's top left, scaled by the two size
    // ratios, so a 120 by 160 source drawn into 240 by 320 is doubled.
    p.translate(target.topLeft());
    p.scale(target.width() / source.width(), target.height() / source.height());
    p.translate(-source.topLeft());
    p.setRenderHint(QPainter::Antialiasing);

    const QColor on = colour::lcd_segment;
    const QColor ghost = colour::lcd_ghost;
    const Palette lit = lcd_palette(on, colour::lcd_glass);
    const Palette dim = lcd_palette(ghost, colour::lcd_glass);
    // With s.all every element lights, whatever its own flag.
    auto shown = [&](bool flag) { return s.all || flag; };

    // Printed decoration: chutes and the ground line.
    p.setPen(QPen(ghost.darker(108), 0.6, Qt::DashLine));
    // Each chute joins the centres of its lane's first and last egg place.
    for (int lane = 0; lane < 3; ++lane)
        p.drawLine(item_box(lane, 0).center(), item_box(lane, 5).center());
    p.setPen(QPen(ghost.darker(112), 0.8));
    p.drawLine(QPointF(4, 155), QPointF(116, 155));
    p.setPen(Qt::NoPen);

    for (const IndicatorBox& ib : indicator_boxes)
        if (shown(s.indicators & ib.flag)) text_in_box(p, ib.box, QString::fromLatin1(ib.label), on);
    if (shown(s.indicators & ind_colon)) {
        p.setBrush(on);
        p.drawRect(QRectF(61.5, 24, 2.6, 2.6));
        p.drawRect(QRectF(61.5, 32, 2.6, 2.6));
    }
    if (shown(s.indicators & ind_sound)) draw_speaker(p, QRectF(12, 28, 9, 9), on);
    if (shown(s.indicators & ind_bell)) draw_bell(p, QRectF(23, 28, 9, 9), on);

    for (int k = 0; k < 5; ++k) {
        // With ghosts, an unlit 8 is drawn under each digit, so every segment shows in the ghost
        // colour when it is off.
        if (s.ghosts) draw_seven_segment(p, digit_boxes[k], 8, ghost);
        int d = -1;
        // Places 0 to 3 take characters from s.digits, and anything but a digit, or a character
        // beyond the text's end, leaves the place blank; place 4 shows small_digit.
        if (s.all)
            d = 8;
        else if (k < 4 && k < s.digits.size() && s.digits[k].isDigit())
            d = s.digits[k].digitValue();
        else if (k == 4)
            d = s.small_digit;
        draw_seven_segment(p, digit_boxes[k], d, on);
    }
    // Mark m lights when more than m misses are counted, so two misses light marks 0 and 1.
    for (int m = 0; m < 3; ++m)
        if (s.all || s.misses > m) draw_cracked_egg(p, miss_marks[m], lit);

    for (int lane = 0; lane < 3; ++lane)
        for (int step = 0; step < 6; ++step) {
            // A lit egg uses the segment palette, and an unlit one with ghosts uses the ghost
            // palette; otherwise the place stays empty.
            const bool here = s.all || s.items[lane][step];
            if (here)
                draw_star_egg(p, item_box(lane, step), lit);
            else if (s.ghosts)
                draw_star_egg(p, item_box(lane, step), dim);
        }
    for (int lane = 0; lane < 3; ++lane) {
        if (s.all || s.got[lane]) draw_sparkle(p, got_boxes[lane], on);
        if (s.all || s.missed[lane]) draw_cracked_egg(p, miss_boxes[lane], lit);
    }

    // The all view shows one pose at each place: 1, 5 and 8.
    if (s.all) {
        for (int g = 0; g < 3; ++g)
            draw_zendra(p, zendra_boxes[g], g == 0 ? 1 : g == 1 ? 5 : 8, lit);
        for (int pos = 0; pos < 3; ++pos)
            draw_pim(p, pim_boxes[pos], PimPose::normal, lit);
    } else {
        if (s.zendra >= 1 && s.zendra <= 10) {
            // Poses 1 and 2 stand at place 0, 3 to 6 at place 1, and 7 to 10 at place 2; 0 or any
            // other number draws no figure.
            const int group = s.zendra <= 2 ? 0 : s.zendra <= 6 ? 1 : 2;
            draw_zendra(p, zendra_boxes[group], s.zendra, lit);
        }
        // s.pim counts places from 1; 0 draws no figure.
        if (s.pim >= 1 && s.pim <= 3) draw_pim(p, pim_boxes[s.pim - 1], s.pim_pose, lit);
    }
    p.restore();
}

namespace {

struct ButtonPlace {
    const char* name;
    QRectF box;
};
const ButtonPlace unit_buttons[] = {
    {"SET", {56, 342, 41, 25}},   {"GAME A", {109, 342, 41, 25}}, {"GAME B", {164, 342, 41, 25}},
    {"TIME", {218, 342, 41, 25}}, {"LEFT", {60, 592, 50, 40}},    {"RIGHT", {204, 592, 50, 40}},
};

} // namespace

QRectF unit_button(const QString& name) {
    for (const ButtonPlace& b : unit_buttons)
        if (name == QLatin1String(b.name)) return b.box;
    // An unknown name gives an empty rectangle.
    return {};
}

QRectF unit_screen() {
    // The LCD's place in the unit's coordinates, used by draw_unit.
    return {96, 400, 120, 160};
}

void draw_unit(QPainter& p, const QRectF& target, const LcdState& s) {
    using namespace manual;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(target.topLeft());
    // The unit is drawn in its own coordinates, unit_width by unit_height, and each axis is scaled
    // to the target separately.
    p.scale(target.width() / unit_width, target.height() / unit_height);

    // Case: a night-blue slab; the lower part is a cream panel that carries the controls.
    p.setPen(QPen(QColor(4, 16, 40), 3));
    p.setBrush(QColor(26, 38, 104));
    p.drawRoundedRect(QRectF(4, 4, 306, 675), 30, 30);
    p.setPen(QPen(QColor(150, 140, 120), 1.5));
    p.setBrush(QColor(238, 232, 216));
    p.drawRoundedRect(QRectF(16, 304, 282, 362), 16, 16);

    // Printed artwork: name, moon, stars, Zendra and the title.
    p.setPen(Qt::NoPen);
    text_in_box(p, QRectF(104, 28, 106, 16), QStringLiteral("K O R V E L"), QColor(214, 222, 240));
    p.setBrush(QColor(240, 214, 150));
    QPainterPath moon;
    moon.addEllipse(QRectF(244, 44, 26, 26));
    QPainterPath bite;
    bite.addEllipse(QRectF(252, 38, 26, 26));
    // The crescent is a circle minus the same circle moved 8 right and 6 up.
    p.drawPath(moon.subtracted(bite));
    // Ten stars are scattered by modular steps. For i = 4 the centre is (30 + 284 % 254, 60 + 172
    // % 200) = (60, 232), and the radii cycle through 1.6, 2.3 and 3.0.
    for (int i = 0; i < 10; ++i)
        draw_star(p, QPointF(30 + (i * 71) % 254, 60 + (i * 43) % 200), 1.6 + (i % 3) * 0.7, 0.45,
                  QColor(255, 240, 200, 200));
    Palette pale = lcd_palette(QColor(232, 236, 250), QColor(26, 38, 104));
    // pale gets an outline in the case colour, so the figure's parts are separated by lines of the
    // background.
    pale.outline = QColor(26, 38, 104);
    draw_zendra(p, QRectF(112, 80, 90, 104), 3, pale);
    QPainterPath title;
    title.addText(0, 0, manual::serif(40, true, true), QStringLiteral("Zendrathon"));
    const QRectF tb = title.boundingRect();
    // Unlike text_in_box, the title is scaled to 250 units wide whatever its height, and centred
    // on (157, 204).
    const double ts = 250 / tb.width();
    QTransform t;
    t.translate(157, 204);
    t.scale(ts, ts);
    t.translate(-tb.center().x(), -tb.center().y());
    p.setPen(QPen(QColor(60, 36, 10), 1.5));
    p.setBrush(QColor(232, 170, 60));
    p.drawPath(t.map(title));
    p.setPen(Qt::NoPen);
    text_in_box(p, QRectF(112, 234, 90, 11), QStringLiteral("P E N T A V O X"), QColor(214, 222, 240));
    p.setBrush(QColor(10, 16, 40));
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(125 + i * 16, 271), 3.5, 3.5);
    p.setBrush(QColor(52, 64, 120));
    p.drawRoundedRect(QRectF(240, 258, 46, 22), 5, 5);
    text_in_box(p, QRectF(248, 262, 30, 14), QStringLiteral("Q50"), QColor(214, 222, 240));

    // Buttons: SET grey, the others red, with their names below.
    for (const ButtonPlace& b : unit_buttons) {
        // Only LEFT and RIGHT, 40 high, count as big: they get larger corners, a label 8 below
        // instead of 6, and a white arrow.
        const bool big = b.box.height() > 30;
        const QRectF label = QRectF(b.box.left() - 1, b.box.bottom() + (big ? 8 : 6), b.box.width() + 2, 9);
        text_in_box(p, label, QString::fromLatin1(b.name), QColor(50, 44, 40));
        p.setPen(QPen(QColor(90, 20, 20), 1.5));
        // Two letters tell SET from the other names, none of which starts with SE.
        const bool set = b.name[0] == 'S' && b.name[1] == 'E';
        p.setBrush(set ? QColor(136, 144, 160) : QColor(208, 48, 40));
        if (set) p.setPen(QPen(QColor(60, 66, 80), 1.5));
        p.drawRoundedRect(b.box, big ? 12 : 11, big ? 12 : 11);
        p.setPen(Qt::NoPen);
        if (big) {
            const bool left = b.name[0] == 'L';
            QPolygonF arrow;
            const QPointF c = b.box.center();
            // d = -1 turns the arrow for LEFT: the tip lies 10 left of the centre and the base 7
            // right of it.
            const double d = left ? -1 : 1;
            arrow << QPointF(c.x() + 10 * d, c.y()) << QPointF(c.x() - 7 * d, c.y() - 10)
                  << QPointF(c.x() - 7 * d, c.y() + 10);
            p.setBrush(Qt::white);
            p.drawPolygon(arrow);
        }
    }
    text_in_box(p, QRectF(124, 640, 66, 10), QStringLiteral("VELMORA"), QColor(150, 110, 40));
    Palette ink = lcd_palette(QColor(40, 44, 60), QColor(238, 232, 216));
    draw_pim(p, QRectF(140, 590, 34, 42), PimPose::normal, ink);

    // Screen bezel and the LCD itself.
    p.setPen(Qt::NoPen);
    // The bezel is filled before draw_lcd, which paints its glass only within unit_screen().
    p.setBrush(QColor(28, 30, 36));
    p.drawRoundedRect(QRectF(84, 388, 146, 186), 8, 8);
    draw_lcd(p, unit_screen(), s);
    text_in_box(p, QRectF(114, 564, 86, 8), QStringLiteral("STAR-EGG  CATCH"), QColor(214, 170, 80));
    p.restore();
}

void draw_keycap(QPainter& p, const QRectF& box, const QString& label) {
    using namespace manual;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 128, 142), 1));
    p.setBrush(QColor(214, 220, 230));
    p.drawRoundedRect(box, 4, 4);
    p.setBrush(QColor(248, 249, 252));
    p.setPen(Qt::NoPen);
    // The inner face is inset more at the bottom (4) than at the top (1.5), leaving a darker edge
    // below.
    p.drawRoundedRect(box.adjusted(2, 1.5, -2, -4), 3, 3);
    p.setPen(colour::ink);
    // A single character that is neither letter nor digit is set at 17 instead of 12.
    const bool symbol = label.size() == 1 && !label[0].isLetterOrNumber();
    fit_text(p, box.adjusted(3, 1, -3, -4), label, sans(symbol ? 17 : 12, true));
    p.restore();
}

} // namespace art
