// The figures of the game on the LCD: Pim the basket keeper at the bottom, the star-eggs falling down
// the three chutes, the sparkle of a catch and the cracked egg of a miss, and Zendra the sky juggler on
// her cloud at the top. All shapes are in designed-layout pixels.

#include "skins/skin_art.h"

#include <QPainterPath>
#include <QTransform>

#include <cmath>

namespace skin_art {

using lcd::ElementId;

namespace {

// Every figure fills with the painter's brush, so the brush colour serves as the current ink;
// strokes take their pen colour from it so that lines match fills.
QColor ink_of(const QPainter& painter) {
    return painter.brush().color();
}

void stroke(QPainter& painter, QPointF a, QPointF b, double width) {
    painter.setPen(QPen(ink_of(painter), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(a, b);
    // Back to no pen, so later drawPath and drawEllipse fills get no outline.
    painter.setPen(Qt::NoPen);
}

// Removes ink: the eye of a figure, the weave of a basket, the star on an egg.
template <typename Draw> void knock_out(QPainter& painter, Draw draw) {
    // save and restore keep the Clear mode and the black brush from reaching later shapes. In
    // Clear mode the brush colour plays no part; the brush only has to be solid so the shape's
    // pixels are cleared to full transparency.
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setBrush(Qt::black);
    draw();
    painter.restore();
}

// Walks 2 × points vertices at 180 / points degrees apart, alternating the outer and inner radius.
// The −90 puts the first outer point straight up at rotation 0. For example, with 5 points there
// are 10 vertices 36° apart: i = 0 sits at −90° on r_out and i = 1 at −54° on r_in.
QPainterPath star_path(QPointF c, double r_out, double r_in, int points, double rotation_deg) {
    QPolygonF poly;
    for (int i = 0; i < points * 2; ++i) {
        const double a = (rotation_deg - 90 + i * 180.0 / points) * M_PI / 180.0;
        const double r = (i % 2) ? r_in : r_out;
        poly << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

// An egg of unit height, narrower at the top, centred on the origin.
QPainterPath unit_egg() {
    QPainterPath egg;
    egg.moveTo(0, -0.5);
    // The second cubic mirrors the first about the vertical axis, running from the top point (0,
    // −0.5) down to (0, 0.5) and back up.
    egg.cubicTo(0.42, -0.5, 0.44, 0.5, 0, 0.5);
    egg.cubicTo(-0.44, 0.5, -0.42, -0.5, 0, -0.5);
    return egg;
}

// A star-egg filling the box, turned by the given angle as it tumbles down its chute. Its star shows
// where the egg is drawn large enough for it not to read as a hole.
void star_egg(QPainter& painter, QRectF box, double angle) {
    // The turned egg's bounding box is measured first, so the scale fits the rotated shape rather
    // than the upright one.
    QTransform turn;
    turn.rotate(angle);
    const QRectF bounds = turn.map(unit_egg()).boundingRect();
    // Leaves 0.4 of slack across each axis. For the upright egg in a 4.4 by 5.6 box, the height
    // limits the fit because the unit egg is narrower than tall, giving s = (5.6 − 0.4) / 1 = 5.2.
    const double s = std::min((box.width() - 0.4) / bounds.width(), (box.height() - 0.4) / bounds.height());
    // QTransform applies the last call first, so each point is turned about the egg's centre, then
    // scaled, then moved onto the box centre.
    QTransform fit;
    fit.translate(box.center().x(), box.center().y());
    fit.scale(s, s);
    fit.rotate(angle);
    painter.drawPath(fit.map(unit_egg()));
    // m11 is the painter's horizontal scale, since map_design and render_segment only translate
    // and scale. This tests the box width in output pixels. A 12-wide box gets no star at scale 1
    // but gets one at scale 1.5 (12 × 1.5 = 18).
    if (box.width() * painter.transform().m11() >= 18) {
        // Radii scale with the egg, and the star's rotation uses the same angle, so it tumbles
        // with the shell.
        const QPainterPath star = star_path(box.center(), s * 0.2, s * 0.09, 5, angle);
        knock_out(painter, [&] { painter.drawPath(star); });
    }
}

void basket(QPainter& painter, QRectF box) {
    QPainterPath body;
    // A trapezoid wider at the rim. For an 8-wide box the inset is 1.12, so the bottom runs from
    // left + 1.12 to right − 1.12.
    const double inset = box.width() * 0.14;
    body.moveTo(box.left(), box.top());
    body.lineTo(box.right(), box.top());
    body.lineTo(box.right() - inset, box.bottom());
    body.lineTo(box.left() + inset, box.bottom());
    body.closeSubpath();
    painter.drawPath(body);
    // The weave gap is cut only in taller baskets. The 5.3-high basket of im_hero_1_2 gets it and
    // the 4.6-high one of im_hero_1_3 does not. The band stops 1 short of each side so the basket
    // keeps a closed outline.
    if (box.height() >= 5) {
        const double y = box.top() + box.height() * 0.42;
        knock_out(painter, [&] { painter.drawRect(QRectF(box.left() + 1, y, box.width() - 2, 0.8)); });
    }
}

// Pim: cap with a visor, round head, smock, two legs; `facing` is -1 (left) or +1 (right).
void pim_body(QPainter& painter, double cx, double top, double bottom, int facing) {
    // Every part is placed relative to cx and top, except the legs and feet, which also use
    // bottom. Multiplying by f mirrors the visor, eye and feet toward the facing side.
    const double f = facing;
    painter.drawEllipse(QPointF(cx, top + 6.5), 5, 5);
    QPainterPath cap;
    cap.moveTo(cx - 5.2, top + 5);
    cap.cubicTo(cx - 5, top - 0.3, cx + 5, top - 0.3, cx + 5.2, top + 5);
    cap.lineTo(cx + f * 8.5, top + 5.2);
    cap.lineTo(cx + f * 8.5, top + 3.8);
    cap.closeSubpath();
    painter.drawPath(cap);
    // One band separates the cap from the face, and the eye sits 2.4 toward the facing side.
    knock_out(painter, [&] {
        painter.drawRect(QRectF(cx - 5.5, top + 5, 11, 0.9));
        painter.drawEllipse(QPointF(cx + f * 2.4, top + 7.6), 0.95, 0.95);
    });
    QPainterPath smock;
    smock.moveTo(cx - 3.5, top + 12);
    smock.lineTo(cx + 3.5, top + 12);
    smock.lineTo(cx + 5.5, top + 20.5);
    smock.lineTo(cx - 5.5, top + 20.5);
    smock.closeSubpath();
    painter.drawPath(smock);
    // The legs run from top + 20 to 3.5 above bottom. For im_hero_1_1 (top 504, bottom 532) that
    // gives legs 4.5 high, with the feet ellipses below them.
    painter.drawRect(QRectF(cx - 4, top + 20, 2.6, bottom - top - 23.5));
    painter.drawRect(QRectF(cx + 1.4, top + 20, 2.6, bottom - top - 23.5));
    painter.drawEllipse(QRectF(cx - 4.2 + f * 1.5 - 1.2, bottom - 3.6, 4.4, 3.2));
    painter.drawEllipse(QRectF(cx + 1.2 + f * 1.5 - 1.2, bottom - 3.6, 4.4, 3.2));
    // The free hand rests on the hip, away from the basket side.
    stroke(painter, QPointF(cx - f * 4.2, top + 13.8), QPointF(cx - f * 7.6, top + 17.2), 2.0);
}

// Zendra's head under her pointed jester cap, whose tip (with its bell) may lean any way; she looks
// toward `facing`.
void zendra_head(QPainter& painter, QPointF head, int facing, QPointF tip) {
    // The cap is the arc over the head closed by two straight sides to the tip, so leaning the tip
    // leans the whole point. The bell is drawn as a dot on the tip.
    painter.drawEllipse(head, 2.6, 2.6);
    QPainterPath cap;
    cap.moveTo(head + QPointF(-2.7, -0.7));
    cap.quadTo(head + QPointF(0, -3.4), head + QPointF(2.7, -0.7));
    cap.lineTo(tip);
    cap.closeSubpath();
    painter.drawPath(cap);
    painter.drawEllipse(tip, 1.05, 1.05);
    // Clears a brim line under the cap and a 1 by 1 eye, placed 1.2 toward `facing`.
    knock_out(painter, [&] {
        painter.drawRect(QRectF(head.x() - 3, head.y() - 0.9, 6, 0.7));
        painter.drawRect(QRectF(head.x() + facing * 1.2 - 0.5, head.y() + 0.1, 1, 1));
    });
}

void zendra_dress(QPainter& painter, QPointF head, double hem_y) {
    QPainterPath dress;
    // Starts 3.4 below the head centre, just past its 2.6 radius, and widens to ±3.8 one pixel
    // above hem_y.
    dress.moveTo(head.x() - 1.2, head.y() + 3.4);
    dress.lineTo(head.x() + 1.2, head.y() + 3.4);
    dress.lineTo(head.x() + 3.8, hem_y - 1);
    dress.lineTo(head.x() - 3.8, hem_y - 1);
    dress.closeSubpath();
    painter.drawPath(dress);
}

void cloud(QPainter& painter, QRectF r) {
    QPainterPath c;
    const double h = r.height();
    // Three overlapping puffs: a low left one, a tall middle one and a right one.
    c.addEllipse(QRectF(r.left(), r.top() + h * 0.35, r.width() * 0.42, h * 0.65));
    c.addEllipse(QRectF(r.left() + r.width() * 0.22, r.top(), r.width() * 0.5, h * 0.85));
    c.addEllipse(QRectF(r.right() - r.width() * 0.42, r.top() + h * 0.3, r.width() * 0.42, h * 0.7));
    // With the default odd-even rule the overlaps of the ellipses would be left unfilled. The
    // winding rule plus simplified() merges them into one outline.
    c.setFillRule(Qt::WindingFill);
    painter.drawPath(c.simplified());
}

void hand(QPainter& painter, QPointF from, QPointF to) {
    // The arm is a 1.5-wide line ending in a round hand of radius 1.2 at `to`.
    stroke(painter, from, to, 1.5);
    painter.drawEllipse(to, 1.2, 1.2);
}

void sparkle(QPainter& painter, QRectF box) {
    const QPointF c = box.center();
    // The burst reaches to 0.2 inside each edge, and its waist k is a fifth of the smaller
    // half-size. For im_item_1_got (14 by 18) this gives rx = 6.8, ry = 8.8 and k = 1.36.
    const double rx = box.width() / 2 - 0.2, ry = box.height() / 2 - 0.2;
    const double k = std::min(rx, ry) * 0.2;
    QPainterPath burst;
    burst.moveTo(c.x(), c.y() - ry);
    burst.lineTo(c.x() + k, c.y() - k);
    burst.lineTo(c.x() + rx, c.y());
    burst.lineTo(c.x() + k, c.y() + k);
    burst.lineTo(c.x(), c.y() + ry);
    burst.lineTo(c.x() - k, c.y() + k);
    burst.lineTo(c.x() - rx, c.y());
    burst.lineTo(c.x() - k, c.y() - k);
    burst.closeSubpath();
    painter.drawPath(burst);
    for (int i = 0; i < 4; ++i) {
        // i = 0, 1, 2 and 3 give the top-left, top-right, bottom-left and bottom-right corners.
        // Each small star sits 66% of the way there, turned 45° so its points lie on the
        // diagonals.
        const double sx = (i % 2) ? 1 : -1, sy = (i / 2) ? 1 : -1;
        painter.drawPath(star_path(QPointF(c.x() + sx * rx * 0.66, c.y() + sy * ry * 0.66), 1.5, 0.5, 4, 45));
    }
}

// A star-egg smashed on the ground: the lower shell with a jagged rim, the cap flung aside, a splash.
void smashed_egg(QPainter& painter, QRectF box, int cap_side) {
    // The splash ellipse lies 1.8 above the box bottom, spanning nearly the full box width and 1.6
    // high.
    const double cx = box.center().x(), ground = box.bottom() - 1.8;
    const double w = box.width(), h = box.height();
    painter.drawEllipse(QPointF(cx, ground), w / 2 - 0.4, 1.6);
    QPainterPath cup;
    // The shell half-width is 24% of the box width, and the rim is 36% of the box height above the
    // ground. For an 18 by 17 box that is 4.32 and 6.12.
    const double half = w * 0.24, rim = ground - h * 0.36;
    cup.moveTo(cx - half, rim);
    // Five equal steps across the rim, with every odd step raised by 1.6, form the jagged edge.
    for (int i = 1; i <= 5; ++i)
        cup.lineTo(cx - half + i * (2 * half / 5), rim + ((i % 2) ? -1.6 : 0));
    cup.lineTo(cx + half, ground - 1.5);
    cup.quadTo(cx, ground + 1.2, cx - half, ground - 1.5);
    cup.closeSubpath();
    painter.drawPath(cup);
    QPainterPath cap;
    // The cap is built around the origin in its own units: a dome from −2.6 to 2.6, closed by a
    // four-step zigzag back across its base.
    cap.moveTo(-2.6, 0);
    cap.cubicTo(-2.6, -3.6, 2.6, -3.6, 2.6, 0);
    for (int i = 1; i <= 4; ++i)
        cap.lineTo(2.6 - i * 1.3, (i % 2) ? 1.2 : 0);
    cap.closeSubpath();
    // Points are scaled by w / 16 first, then tilted 35° toward cap_side, then moved 0.3 w to that
    // side, so the cap flies off left for −1 and right for +1.
    QTransform place;
    place.translate(cx + cap_side * w * 0.3, box.top() + h * 0.3);
    place.rotate(cap_side * 35);
    place.scale(w / 16, w / 16);
    painter.drawPath(place.map(cap));
    painter.drawEllipse(QPointF(box.left() + 1.3, ground - 3.2), 0.9, 0.9);
    painter.drawEllipse(QPointF(box.right() - 1.3, ground - 3.8), 0.9, 0.9);
    // The third droplet lands on the side opposite the cap.
    painter.drawEllipse(QPointF(cx - cap_side * w * 0.34, box.top() + h * 0.42), 0.8, 0.8);
}

// The shapes use absolute designed-layout coordinates that fall inside each id's rectangle in
// skin_layout. For example, the basket of im_hero_1_2 spans x 114.3 to 122.3 within its rectangle
// at x 114, width 10. Pose 1 of each position draws Pim; the other poses draw an arm stroke and a
// basket.
void hero(QPainter& painter, ElementId id) {
    switch (id) {
    case ElementId::im_hero_1_1:
        pim_body(painter, 129, 504, 532, -1);
        break;
    case ElementId::im_hero_1_2:
        stroke(painter, QPointF(123.6, 518.4), QPointF(120.5, 521.2), 2.0);
        basket(painter, QRectF(114.3, 520.4, 8, 5.3));
        break;
    case ElementId::im_hero_1_3:
        stroke(painter, QPointF(120.6, 516), QPointF(117.8, 513.6), 2.0);
        basket(painter, QRectF(112.3, 509.3, 7.6, 4.6));
        break;
    case ElementId::im_hero_2_1:
        pim_body(painter, 153, 505, 532, 1);
        break;
    case ElementId::im_hero_2_2:
        stroke(painter, QPointF(158.6, 519.4), QPointF(161.6, 522.2), 2.0);
        basket(painter, QRectF(159.7, 521.4, 8, 5.3));
        break;
    case ElementId::im_hero_2_3:
        stroke(painter, QPointF(161.6, 517), QPointF(164.4, 514.6), 2.0);
        basket(painter, QRectF(163, 510.3, 7.7, 4.6));
        break;
    case ElementId::im_hero_3_1:
        pim_body(painter, 192, 504, 533, 1);
        break;
    case ElementId::im_hero_3_2:
        stroke(painter, QPointF(195.8, 516), QPointF(198.6, 517.8), 2.0);
        basket(painter, QRectF(197.6, 516.4, 6.2, 4.4));
        break;
    case ElementId::im_hero_3_3:
        stroke(painter, QPointF(199.6, 513.8), QPointF(200.4, 510.6), 1.8);
        basket(painter, QRectF(198.2, 507.3, 4.6, 3.4));
        break;
    case ElementId::im_hero_3_5:
        stroke(painter, QPointF(189.6, 514.6), QPointF(182.6, 516.4), 2.0);
        basket(painter, QRectF(176.4, 513.2, 6.4, 5.4));
        break;
    case ElementId::im_hero_3_6:
        stroke(painter, QPointF(185.6, 513.4), QPointF(181.4, 509.8), 2.0);
        basket(painter, QRectF(175.4, 506.3, 6.2, 4.6));
        break;
    default:
        // In the layout table, im_hero_1_4, im_hero_2_4 and im_hero_3_4 are 1 by 1, so this fills
        // one designed pixel.
        painter.drawRect(QRectF(designed_rect(id)));
        break; // the one-pixel catch markers
    }
}

// Zendra's frames draw the cloud, head and dress from absolute designed coordinates. The other ids
// draw eggs mid-juggle, hands or small stars. Ids without a case draw nothing.
void item_top(QPainter& painter, ElementId id) {
    switch (id) {
    case ElementId::im_item_top_1_1: // sitting on her cloud, arms folded away
        cloud(painter, QRectF(111.4, 461.4, 16.2, 6.4));
        zendra_head(painter, QPointF(119.6, 453.6), 1, QPointF(119.2, 446.4));
        zendra_dress(painter, QPointF(119.6, 453.4), 462.5);
        break;
    case ElementId::im_item_top_1_2:
        hand(painter, QPointF(125.4, 453.4), QPointF(131.4, 450.4));
        break;
    case ElementId::im_item_top_1_3:
        hand(painter, QPointF(117.2, 454.6), QPointF(111.6, 445.6));
        hand(painter, QPointF(122.0, 454.6), QPointF(125.6, 445.6));
        break;
    case ElementId::im_item_top_2_1:
        cloud(painter, QRectF(140.4, 460.8, 16.2, 6.0));
        zendra_head(painter, QPointF(148.6, 453.4), 1, QPointF(154.6, 449.0));
        zendra_dress(painter, QPointF(148.6, 453.2), 461.5);
        hand(painter, QPointF(147.4, 457), QPointF(144.2, 458.2));
        hand(painter, QPointF(149.8, 457), QPointF(153.0, 458.2));
        break;
    case ElementId::im_item_top_2_2:
        star_egg(painter, QRectF(146.4, 443.2, 4.4, 5.6), 0);
        break;
    case ElementId::im_item_top_2_3:
        star_egg(painter, QRectF(142.1, 447.1, 3.9, 4.6), -40);
        break;
    case ElementId::im_item_top_2_4:
        star_egg(painter, QRectF(140.2, 453.2, 4.6, 4.6), -80);
        break;
    case ElementId::im_item_top_2_5:
        star_egg(painter, QRectF(154.2, 457.2, 4.6, 4.6), 60);
        break;
    case ElementId::im_item_top_3_1: // peering down from the cloud's edge
        cloud(painter, QRectF(176.4, 469.4, 14.2, 6.2));
        zendra_head(painter, QPointF(185.0, 462.0), -1, QPointF(180.0, 457.4));
        zendra_dress(painter, QPointF(185.0, 461.8), 470.2);
        hand(painter, QPointF(183.6, 465.6), QPointF(179.4, 462.2));
        break;
    case ElementId::im_item_top_3_2: // laughing, hands on her belly
        cloud(painter, QRectF(193.4, 469.6, 14.2, 6.0));
        zendra_head(painter, QPointF(201.4, 465.0), -1, QPointF(202.6, 459.6));
        zendra_dress(painter, QPointF(201.4, 465.0), 470.4);
        hand(painter, QPointF(199.8, 467.8), QPointF(197.2, 469.0));
        hand(painter, QPointF(203.0, 467.8), QPointF(205.6, 469.0));
        break;
    case ElementId::im_item_top_3_3:
        painter.drawPath(star_path(QPointF(197, 459.5), 2.4, 0.7, 4, 0));
        break;
    case ElementId::im_item_top_3_4:
        stroke(painter, QPointF(204.8, 458.4), QPointF(205.6, 456.6), 1.1);
        stroke(painter, QPointF(206.8, 458.4), QPointF(207.4, 456.6), 1.1);
        break;
    case ElementId::im_item_top_3_5:
        painter.drawPath(star_path(QPointF(202, 456.5), 2.0, 0.6, 4, 0));
        break;
    default:
        break;
    }
}

} // namespace

void draw_figure_segment(QPainter& painter, ElementId id) {
    // Dispatch relies on the enum order: each group of ids forms one contiguous range.
    if (id >= ElementId::im_hero_1_1 && id <= ElementId::im_hero_3_6) {
        hero(painter, id);
    } else if (id >= ElementId::im_item_1_1 && id <= ElementId::im_item_3_6) {
        // The 18 falling-egg ids run lane by lane, six steps each. For example, index 8 is lane 1,
        // step 2.
        const int index = lcd::index_of(id) - lcd::index_of(ElementId::im_item_1_1);
        const int lane = index / 6, step = index % 6;
        const QRectF box(designed_rect(id));
        // Lane 0 turns −38° per step; lanes 1 and 2 turn +38°, with lane 1 starting from 90°. So
        // lane 1, step 2 is 2 × 38 + 90 = 166°, and lane 0, step 5 is −190°.
        const double spin = (lane == 0 ? -1 : 1) * 38.0 * step + (lane == 1 ? 90 : 0);
        star_egg(painter, box, spin);
    } else if (id >= ElementId::im_item_1_got && id <= ElementId::im_item_3_got) {
        sparkle(painter, QRectF(designed_rect(id)));
    } else if (id >= ElementId::im_item_1_miss && id <= ElementId::im_item_3_miss) {
        // Only lane 1's cap flies to the left; the other lanes throw it right.
        smashed_egg(painter, QRectF(designed_rect(id)), id == ElementId::im_item_1_miss ? -1 : 1);
    } else {
        item_top(painter, id);
    }
}

void draw_segment(QPainter& painter, ElementId id) {
    // Ids from im_hero_1_1 through im_item_top_3_5 are drawn by this file; every other id goes to
    // draw_panel_segment.
    if (id >= ElementId::im_hero_1_1 && id <= ElementId::im_item_top_3_5)
        draw_figure_segment(painter, id);
    else
        draw_panel_segment(painter, id);
}

} // namespace skin_art
