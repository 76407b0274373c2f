// Splash screen, About box and icon pictures.
//
// Files written into the program folder:
//   Graphics/Splash/Background.png    800 x 450, background of the splash screen
//   Graphics/Splash/Title.png         460 x 160, box art above the controls
//   Graphics/Splash/Play.png          107 x 30, Play button
//   Graphics/Splash/PlayDisabled.png  107 x 30, Play button while no choice is made
//   Graphics/Splash/Donate.png        107 x 30, donation button
//   Graphics/About/Author.png         116 x 160, picture of the About box
//   Graphics/Icon/zendrathon.png      256 x 256 application icon
//   Graphics/Icon/zendrathon_<N>.png  the same at 512, 128, 64, 48, 32, 24, 22 and 16, the sizes desktop icon
//                                     themes ask for, so a desktop menu never has to scale a picture

#include "splash/splash_art.h"

#include "maker.h"
#include "manual/manual_art.h"
#include "manual/manual_style.h"
#include "png_file.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>

namespace splash {

using namespace art;
using manual::colour::gold;
using manual::colour::navy;

namespace {

const QColor strip_blue(8, 41, 82); // the check box strip, $522908

// Places count stars at repeatable spots. i and seed are mixed by integer arithmetic instead of a
// random generator, so every run draws the same sky, and a different seed gives a different
// layout. The last three digits of k give the horizontal fraction and those of k / 7 give the
// vertical one. For seed 1 and i 0, k is 104729, so x lies 0.729 of the way across and y lies
// 0.961 of the way down (14961 mod 1000). Sizes cycle through 1.6, 2.5 and 3.4 with i, and a star
// may reach slightly past the area's edge.
void stars(QPainter& p, const QRectF& area, int count, int seed, const QColor& c) {
    for (int i = 0; i < count; ++i) {
        const int k = i * 7919 + seed * 104729;
        const double x = area.left() + (k % 1000) / 1000.0 * area.width();
        const double y = area.top() + ((k / 7) % 1000) / 1000.0 * area.height();
        draw_star(p, QPointF(x, y), 1.6 + (i % 3) * 0.9, 0.45, c);
    }
}

} // namespace

// Draws in a fixed 800 by 450 unit space: the painter is moved to the target's corner and scaled
// so those units fill the target. The save at the start and the restore at the end give the
// caller's painter state back. Later shapes paint over earlier ones, so the order of the blocks
// below decides what lies on top.
void draw_background(QPainter& p, const QRectF& target) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(target.topLeft());
    // The x and y factors are separate. An 800 by 450 target draws at 1:1 and a 400 by 225 one at
    // half size, while a target of another aspect ratio stretches the picture.
    p.scale(target.width() / width, target.height() / height);

    // The gradient covers only the top 414 units and the bottom strip fills the remaining 36.
    // Together they cover every pixel, which lets make_splash save this picture as an opaque
    // image.
    QLinearGradient base(0, 0, 0, 414);
    base.setColorAt(0, QColor(246, 250, 255));
    base.setColorAt(1, QColor(214, 230, 248));
    p.fillRect(QRectF(0, 0, width, 414), base);

    // Faint clouds and stars in the margins, away from the labels and lists.
    p.setOpacity(0.55);
    draw_cloud(p, QRectF(-30, 352, 120, 56), QColor(255, 255, 255));
    draw_cloud(p, QRectF(360, 360, 110, 50), QColor(255, 255, 255));
    // Opacity goes back to full straight after the clouds. Otherwise every later shape and text
    // would also be drawn at 55 percent.
    p.setOpacity(1);
    // The two margin groups use seeds 1 and 2 so their patterns differ. The colour's alpha of 150
    // keeps them faint without touching the painter's opacity.
    stars(p, QRectF(6, 230, 36, 170), 6, 1, QColor(120, 160, 215, 150));
    stars(p, QRectF(416, 240, 38, 110), 4, 2, QColor(120, 160, 215, 150));

    // A star-egg drops down a dashed chute between the controls and the preview.
    p.setPen(QPen(QColor(150, 180, 220), 1.5, Qt::DashLine));
    // The star-eggs below are 16 units wide from x 428, so they sit centred on this line (428 + 8
    // = 436).
    p.drawLine(QPointF(436, 228), QPointF(436, 404));
    p.setPen(Qt::NoPen);
    Palette pal = colour_palette();
    draw_star_egg(p, QRectF(428, 262, 16, 20), pal);
    draw_star_egg(p, QRectF(428, 330, 16, 20), pal);

    // Top right: a strip of night sky above the preview.
    QLinearGradient night(460, 0, 800, 0);
    night.setColorAt(0, QColor(20, 60, 120));
    night.setColorAt(1, navy);
    // The strip is 44 units tall, the same height as the label's box below, so AlignVCenter
    // centres the label within the strip. The stars keep to its left part, x 470 to 640.
    p.fillRect(QRectF(460, 0, 340, 44), night);
    stars(p, QRectF(470, 4, 170, 36), 8, 3, QColor(255, 236, 180));
    p.setPen(QColor(250, 214, 140));
    p.setFont(manual::sans(13, true));
    p.drawText(QRectF(476, 0, 300, 44), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("KORVEL  \u00b7  Q50"));

    // Preview panel.
    const QRectF panel(466, 52, 328, 356);
    QLinearGradient glass(panel.topLeft(), panel.bottomLeft());
    glass.setColorAt(0, QColor(255, 255, 255));
    glass.setColorAt(1, QColor(232, 240, 250));
    p.setPen(QPen(QColor(70, 120, 190), 2));
    p.setBrush(glass);
    p.drawRoundedRect(panel, 12, 12);
    p.setPen(QPen(QColor(70, 120, 190, 90), 1));
    p.setBrush(Qt::NoBrush);
    // The inner outline lies 5 units inside with radius 8 instead of 12, so its corners follow the
    // outer ones. Its alpha of 90 keeps it a faint second line.
    p.drawRoundedRect(panel.adjusted(5, 5, -5, -5), 8, 8);

    // Bottom strip: the check box sits on its colour at the left; the name of the game at the right.
    p.fillRect(QRectF(0, 412, width, 2), gold);
    // The gold line (412 to 414) overlaps the last two units of the sky gradient. This blue strip
    // then fills 414 to 450, the bottom of the picture.
    p.fillRect(QRectF(0, 414, width, 36), strip_blue);
    // The eggs start at x 600, 618 and 636, each 12 wide with 6 units between them. The last ends
    // at 648, before the name's box begins at 660.
    for (int i = 0; i < 3; ++i)
        draw_star_egg(p, QRectF(600 + i * 18, 421, 12, 16), pal);
    p.setPen(Qt::white);
    p.setFont(manual::serif(17, true, true));
    p.drawText(QRectF(660, 414, 126, 36), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Zendrathon"));
    p.restore();
}

// Uses the same scaling scheme as draw_background, in 460 by 160 units. The inner save and restore
// limit a clip to the scenery, so the lettering drawn afterwards is not clipped.
void draw_title(QPainter& p, const QRectF& target) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(target.topLeft());
    p.scale(target.width() / 460, target.height() / 160);

    // The box is inset by 8 and 4 units. This keeps the 2.5-unit gold pen, half of which falls
    // outside the rectangle, within the 460 by 160 area.
    const QRectF box(8, 4, 444, 152);
    QLinearGradient sky(box.topLeft(), box.bottomLeft());
    sky.setColorAt(0, QColor(10, 34, 76));
    sky.setColorAt(1, QColor(58, 118, 190));
    p.setPen(QPen(gold, 2.5));
    p.setBrush(sky);
    p.drawRoundedRect(box, 14, 14);
    p.save();
    p.setClipRect(box.adjusted(2, 2, -2, -2));
    stars(p, box, 26, 5, QColor(255, 240, 200, 200));
    Palette pal = colour_palette();
    draw_zendra(p, QRectF(20, 10, 104, 124), 0, pal);
    draw_star_egg(p, QRectF(128, 112, 16, 20), pal);
    // The glow is a radial gradient of radius 44 that fades to zero alpha. It is drawn through an
    // ellipse 44 wide and 26 tall, so it shows as a flat pool of light, and the draw_pim figure is
    // drawn afterwards to stand in it.
    QRadialGradient glow(QPointF(418, 136), 44);
    glow.setColorAt(0, QColor(255, 236, 170, 110));
    glow.setColorAt(1, QColor(255, 236, 170, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(418, 136), 44, 26);
    draw_pim(p, QRectF(396, 82, 44, 60), PimPose::normal, pal);
    p.restore();

    p.setPen(gold);
    p.setFont(manual::sans(14, true));
    p.drawText(QRectF(147, 18, 230, 20), Qt::AlignCenter, QStringLiteral("K O R V E L"));
    // The title becomes a path so it can be outlined and then filled. addText puts the baseline at
    // y 0, so the path's bounding rectangle is measured and the path is moved until its centre
    // lands on (262, 76). For example, a centre at (120, -15) gives a move of (142, 91).
    QPainterPath title;
    title.addText(0, 0, manual::serif(42, true), QStringLiteral("Zendrathon"));
    const QRectF br = title.boundingRect();
    QTransform t;
    t.translate(262 - br.center().x(), 76 - br.center().y());
    title = t.map(title);
    // The 5-unit dark stroke is drawn first. The pen-less fill drawn next covers the stroke's
    // inner half, leaving about 2.5 units of outline around the letters. Round caps and joins keep
    // that outline smooth at corners.
    p.setPen(QPen(QColor(6, 20, 48), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(title);
    p.setPen(Qt::NoPen);
    // The fill gradient runs from y 56 to 100, about 22 units either side of the centre line at
    // 76. The letters shade from white at the top to warm yellow at the bottom.
    QLinearGradient letters(0, 56, 0, 100);
    letters.setColorAt(0, QColor(255, 255, 255));
    letters.setColorAt(1, QColor(255, 226, 150));
    p.setBrush(letters);
    p.drawPath(title);
    p.setPen(QColor(220, 232, 248));
    p.setFont(manual::sans(14, true));
    p.drawText(QRectF(147, 108, 230, 22), Qt::AlignCenter, QStringLiteral("P E N T A V O X"));
    p.restore();
}

namespace {

// Has no save or restore, so the painter keeps the render hint, pen, brush and font set here.
void button_picture(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom,
                    const QColor& text_colour, const QString& text, bool arrow) {
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(bottom.darker(140), 1));
    p.setBrush(g);
    // The half-unit inset puts the 1-unit border on pixel centres inside r. At 1:1 the border
    // stays sharp and is not cut off at the image edge.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(r.left() + 8, r.top() + 2), QPointF(r.right() - 8, r.top() + 2));
    p.setPen(text_colour);
    p.setFont(manual::sans(14, true));
    // With an arrow, the label's box shrinks. For r from 0 to 107, the text is centred in x 6 to
    // 85 and the triangle spans x 85 to 95, 12 tall and pointing right.
    const QRectF text_box = arrow ? r.adjusted(6, 0, -22, 0) : r;
    p.drawText(text_box, Qt::AlignCenter, text);
    if (arrow) {
        QPolygonF tri;
        const double cx = r.right() - 22, cy = r.center().y();
        tri << QPointF(cx, cy - 6) << QPointF(cx + 10, cy) << QPointF(cx, cy + 6);
        p.setPen(Qt::NoPen);
        p.setBrush(text_colour);
        p.drawPolygon(tri);
    }
}

// Both states share the label and the arrow, so only the colours differ. The disabled picture
// therefore lines up exactly with the enabled one.
void draw_play(QPainter& p, const QRectF& r, bool enabled) {
    if (enabled)
        button_picture(p, r, QColor(255, 196, 64), QColor(214, 128, 10), QColor(60, 30, 0),
                       QStringLiteral("PLAY"), true);
    else
        button_picture(p, r, QColor(226, 228, 232), QColor(186, 190, 198), QColor(140, 144, 152),
                       QStringLiteral("PLAY"), true);
}

void draw_donate(QPainter& p, const QRectF& r) {
    button_picture(p, r, QColor(112, 162, 226), QColor(40, 92, 170), Qt::white, QStringLiteral("DONATE"),
                   false);
}

// Draws a mock drop-down box for draw_screen: a white field and a 17-unit grey button at the
// right. The downward triangle has its top corners 13 and 4 units from the right edge and its tip
// midway, at 8.5. The text box stops 20 units short of the right edge, keeping the text off the
// button.
void combo(QPainter& p, const QRectF& r, const QString& text) {
    p.setPen(QPen(QColor(122, 138, 160), 1));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.fillRect(QRectF(r.right() - 17, r.top() + 1, 17, r.height() - 1), QColor(226, 232, 240));
    QPolygonF tri;
    tri << QPointF(r.right() - 13, r.top() + 8) << QPointF(r.right() - 4, r.top() + 8)
        << QPointF(r.right() - 8.5, r.top() + 13);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    p.drawPolygon(tri);
    p.setPen(Qt::black);
    p.setFont(manual::sans(12));
    p.drawText(r.adjusted(4, 0, -20, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
}

} // namespace

// draw_background and draw_title get targets the size of their own unit spaces, so their own scale
// factors are 1 and only this function's scale maps to the target. The title goes at y 56, below
// the two heading lines at y 10 and 28.
void draw_screen(QPainter& p, const QRectF& target) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(target.topLeft());
    p.scale(target.width() / width, target.height() / height);
    draw_background(p, QRectF(0, 0, width, height));
    draw_title(p, QRectF(0, 56, 460, 160));
    p.setPen(Qt::black);
    p.setFont(manual::sans(13, true));
    p.drawText(QRectF(0, 10, 460, 17), Qt::AlignCenter,
               QStringLiteral("Korvel: Zendrathon (Pentavox) Simulator"));
    p.drawText(QRectF(0, 28, 460, 17), Qt::AlignCenter,
               QStringLiteral("Version 5.00 * Multi-skin System, Final *"));
    p.setFont(manual::sans(12));
    p.drawText(QRectF(118, 259, 56, 15), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("website:"));
    p.drawText(QRectF(118, 282, 56, 15), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("email:"));
    p.setPen(QColor(24, 82, 148));
    QFont link = manual::sans(12, true);
    link.setUnderline(true);
    p.setFont(link);
    p.drawText(QRectF(174, 259, 200, 15), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("www.velmora.example"));
    p.drawText(QRectF(174, 282, 240, 15), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("zendrathon@velmora.example"));
    p.setPen(Qt::black);
    p.setFont(manual::sans(12));
    p.drawText(QRectF(50, 308, 116, 21), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Select skin/theme:"));
    p.drawText(QRectF(50, 338, 116, 21), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Select sound driver:"));
    combo(p, QRectF(169, 308, 240, 21), QStringLiteral("Midnight (classic unit)"));
    combo(p, QRectF(169, 338, 240, 21), QStringLiteral("Microsoft DirectSound"));
    draw_play(p, QRectF(116, 370, 107, 30), true);
    draw_donate(p, QRectF(237, 370, 107, 30));
    LcdState screen;
    screen.indicators = ind_time_1 | ind_colon | ind_am;
    screen.digits = QStringLiteral(" 947");
    // The height is fixed at 330 units and the width follows the unit_width to unit_height ratio,
    // so the preview keeps its proportions. 630 - uw / 2 centres the unit on the preview panel
    // (466 + 328 / 2 = 630).
    const double uh = 330, uw = uh * unit_width / unit_height;
    draw_unit(p, QRectF(630 - uw / 2, 58, uw, uh), screen);
    p.setPen(Qt::black);
    p.setFont(manual::sans(11, true));
    p.drawText(QRectF(585, 392, 91, 13), Qt::AlignCenter, QStringLiteral("SKIN PREVIEW"));
    p.setPen(Qt::white);
    p.setFont(manual::sans(12));
    // The white 12-unit square on the bottom strip is the check box. The tick is centred in a box
    // one unit taller, drawn over it.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(14, 423, 12, 12));
    p.setPen(Qt::black);
    p.setFont(manual::sans(11, true));
    p.drawText(QRectF(14, 422, 12, 14), Qt::AlignCenter, QStringLiteral("\u2713"));
    p.setPen(Qt::white);
    p.setFont(manual::sans(12));
    p.drawText(QRectF(32, 421, 420, 17), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Display this splash screen at startup"));
    p.restore();
}

namespace {

// Fills all of r first, so the opaque Author.png has no unpainted pixel. The parts are drawn back
// to front: stars, sweater, neck, head, hair, glasses, mouth and frame. The stars keep to an area
// that ends 90 units above the bottom.
void draw_author(QPainter& p, const QRectF& r) {
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(r.topLeft(), r.bottomLeft());
    bg.setColorAt(0, QColor(24, 70, 132));
    bg.setColorAt(1, QColor(8, 41, 82));
    p.fillRect(r, bg);
    stars(p, r.adjusted(4, 4, -4, -90), 7, 9, QColor(255, 236, 180, 200));
    const double cx = r.center().x();
    // Shoulders in a sweater with a star on it.
    QPainterPath body;
    body.moveTo(cx - 52, r.bottom());
    body.cubicTo(QPointF(cx - 50, r.bottom() - 46), QPointF(cx - 30, r.bottom() - 52),
                 QPointF(cx, r.bottom() - 52));
    body.cubicTo(QPointF(cx + 30, r.bottom() - 52), QPointF(cx + 50, r.bottom() - 46),
                 QPointF(cx + 52, r.bottom()));
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(232, 163, 23));
    p.drawPath(body);
    draw_star(p, QPointF(cx + 24, r.bottom() - 24), 7, 0.45, QColor(255, 246, 220));
    // Neck, head, hair and glasses.
    p.setBrush(QColor(236, 196, 160));
    // The neck reaches from 66 to 48 units above the bottom, 4 units past the sweater's crest at
    // 52, so no gap shows. The head drawn next covers its upper end; in a 160-tall picture the
    // neck spans 94 to 112 and the head 38 to 102.
    p.drawRect(QRectF(cx - 9, r.bottom() - 66, 18, 18));
    p.drawEllipse(QRectF(cx - 27, r.top() + 38, 54, 64));
    QPainterPath hair;
    hair.moveTo(cx - 29, r.top() + 74);
    hair.cubicTo(QPointF(cx - 34, r.top() + 30), QPointF(cx + 10, r.top() + 20),
                 QPointF(cx + 28, r.top() + 44));
    hair.cubicTo(QPointF(cx + 34, r.top() + 54), QPointF(cx + 30, r.top() + 66),
                 QPointF(cx + 28, r.top() + 74));
    hair.cubicTo(QPointF(cx + 18, r.top() + 52), QPointF(cx - 8, r.top() + 56),
                 QPointF(cx - 29, r.top() + 74));
    p.setBrush(QColor(70, 44, 32));
    p.drawPath(hair);
    p.setPen(QPen(QColor(30, 30, 40), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(cx - 20, r.top() + 66, 16, 12));
    p.drawEllipse(QRectF(cx + 4, r.top() + 66, 16, 12));
    p.drawLine(QPointF(cx - 4, r.top() + 71), QPointF(cx + 4, r.top() + 71));
    p.setPen(QPen(QColor(150, 70, 60), 2, Qt::SolidLine, Qt::RoundCap));
    // Arc angles are in sixteenths of a degree, counted counter-clockwise from three o'clock. A
    // start of 200 and a span of 140 cover 200 to 340 degrees, the lower part of the ellipse,
    // which forms a smile.
    p.drawArc(QRectF(cx - 9, r.top() + 80, 18, 10), 200 * 16, 140 * 16);
    p.setPen(QPen(gold, 2));
    p.drawRect(r.adjusted(1, 1, -1, -1));
}

// All coordinates are fractions of size, so one drawing serves every icon size from 16 to 512. m
// is a sixteenth of size, so the background's inset is 0.4 px at 16 and 6.4 px at 256. Stars and
// basket lines are left out below 32.
void draw_icon(QPainter& p, double size) {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, size, size);
    const double m = size / 16;
    QLinearGradient bg(r.topLeft(), r.bottomLeft());
    bg.setColorAt(0, QColor(26, 74, 140));
    bg.setColorAt(1, navy);
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawRoundedRect(r.adjusted(m * 0.4, m * 0.4, -m * 0.4, -m * 0.4), size * 0.2, size * 0.2);
    Palette pal = colour_palette();
    if (size >= 32)
        stars(p, QRectF(size * 0.1, size * 0.08, size * 0.8, size * 0.3), 4, 11, QColor(255, 236, 180));
    // A big star-egg dropping into Pim's basket.
    draw_star_egg(p, QRectF(size * 0.30, size * 0.10, size * 0.40, size * 0.48), pal);
    QPainterPath basket;
    basket.moveTo(size * 0.14, size * 0.56);
    basket.lineTo(size * 0.86, size * 0.56);
    basket.lineTo(size * 0.74, size * 0.88);
    basket.lineTo(size * 0.26, size * 0.88);
    basket.closeSubpath();
    p.setBrush(QColor(206, 140, 64));
    p.drawPath(basket);
    if (size >= 32) {
        // The pen width is size / 48 with a floor of 1: 1 px at 32 and 48, about 10.7 px at 512.
        p.setPen(QPen(QColor(120, 70, 20), std::max(1.0, size / 48)));
        p.drawLine(QPointF(size * 0.20, size * 0.67), QPointF(size * 0.80, size * 0.67));
        p.drawLine(QPointF(size * 0.23, size * 0.77), QPointF(size * 0.77, size * 0.77));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    // The gold rim, from 0.52 to 0.59 of size, is drawn last. It covers the basket's top edge at
    // 0.56 and the lower end of the egg, which reaches 0.58.
    p.drawRoundedRect(QRectF(size * 0.10, size * 0.52, size * 0.80, size * 0.07), size * 0.03, size * 0.03);
}

// Creates the parent folders first. A failed write is only reported, so the remaining pictures are
// still made.
void save(const QImage& img, const QString& file) {
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (!write_png(img, file)) std::fprintf(stderr, "splash: cannot write %s\n", qPrintable(file));
}

// QImage's constructor leaves the pixel data uninitialised. Filling it with transparent makes
// every pixel left unpainted see-through in the saved PNG.
QImage transparent(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Loads the fonts before any drawing. Each picture gets its own painter, which is ended before
// save so all painting is finished when the image is written.
void make_splash(const QDir& dir) {
    manual::load_fonts();
    {
        QImage img(width, height, QImage::Format_RGB32);
        QPainter p(&img);
        draw_background(p, QRectF(0, 0, width, height));
        p.end();
        save(img, dir.filePath(QStringLiteral("Graphics/Splash/Background.png")));
    }
    {
        QImage img = transparent(460, 160);
        QPainter p(&img);
        draw_title(p, QRectF(0, 0, 460, 160));
        p.end();
        save(img, dir.filePath(QStringLiteral("Graphics/Splash/Title.png")));
    }
    // kind selects the picture: 0 is the enabled Play button, 1 the disabled one and 2 Donate.
    struct Button {
        const char* file;
        int kind;
    };
    for (const Button& b : {Button{"Play.png", 0}, Button{"PlayDisabled.png", 1}, Button{"Donate.png", 2}}) {
        QImage img = transparent(107, 30);
        QPainter p(&img);
        const QRectF r(0, 0, 107, 30);
        if (b.kind == 2)
            draw_donate(p, r);
        else
            draw_play(p, r, b.kind == 0);
        p.end();
        save(img, dir.filePath(QStringLiteral("Graphics/Splash/") + QString::fromLatin1(b.file)));
    }
    {
        QImage img(116, 160, QImage::Format_RGB32);
        QPainter p(&img);
        draw_author(p, QRectF(0, 0, 116, 160));
        p.end();
        save(img, dir.filePath(QStringLiteral("Graphics/About/Author.png")));
    }
    // Writes nine sizes. Only 256 gets the plain name; for example, 48 becomes zendrathon_48.png.
    for (int size : {512, 256, 128, 64, 48, 32, 24, 22, 16}) {
        QImage img = transparent(size, size);
        QPainter p(&img);
        draw_icon(p, size);
        p.end();
        const QString name =
            size == 256 ? QStringLiteral("zendrathon.png") : QStringLiteral("zendrathon_%1.png").arg(size);
        save(img, dir.filePath(QStringLiteral("Graphics/Icon/") + name));
    }
}

// This namespace-scope object is constructed during static initialisation, before main runs, and
// passes make_splash to RegisterMaker under the name "splash".
const RegisterMaker reg("splash", make_splash);

} // namespace

} // namespace splash
