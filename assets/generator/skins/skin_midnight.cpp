// The first shipped skin: the KORVEL Zendrathon as designed, a tall midnight-blue unit with a
// champagne faceplate, laid out exactly on the designed positions, in a shaped window.

#include "skins/skin_art.h"
#include "skins/skin_case.h"
#include "skins/skin_print.h"
#include "skins/skin_units.h"
#include "skins/skin_writer.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace skin_art {

using lcd::ElementId;

namespace {

// The case outline sits 3 pixels inside this size on every side (3+308+3=314, 3+677+3=683), so a
// margin is never painted and stays transparent in the released picture.
const QSize unit_size{314, 683};
const QRectF case_outline{3, 3, 308, 677};
const QColor outline_colour{12, 15, 36};
const QColor gold{226, 186, 96};
const QColor silver{214, 218, 230};
const QColor print_dark{40, 44, 66};
const QColor glass_top{196, 206, 178};
const QColor glass_bottom{178, 190, 160};

// One style serves both paint_ghosts and render_segment, so unlit outlines and lit segments share
// a hue; ghost alpha 19 against ink alpha 238 makes an unlit outline about 8% as strong as a lit
// one.
LcdStyle midnight_lcd() {
    LcdStyle s;
    s.ink = QColor(22, 28, 26, 238);
    s.ghost = QColor(22, 28, 26, 19);
    s.edge_contrast = 2.2;
    return s;
}

// Called once with pressed false on the released picture and once with true on a copy of the bare
// case, so the two pictures differ only inside the button rects. The arrow glyph sits 1.5 px above
// centre when released and 0.5 px below when pressed, and it is dimmer when pressed; -1 points it
// left and 1 points it right.
void paint_buttons(QPainter& p, bool pressed) {
    const QColor red(196, 52, 46), grey(128, 134, 150);
    button_shape(p, QRectF(designed_rect(ElementId::btn_set_top)), 11, grey, pressed);
    for (ElementId id : {ElementId::btn_game_a_top, ElementId::btn_game_b_top, ElementId::btn_time_top})
        button_shape(p, QRectF(designed_rect(id)), 11, red, pressed);
    for (ElementId id : {ElementId::btn_left_top, ElementId::btn_right_top}) {
        const QRectF r(designed_rect(id));
        button_shape(p, r, 17, red, pressed);
        arrow(p, r.center() + QPointF(0, pressed ? 0.5 : -1.5), id == ElementId::btn_left_top ? -1 : 1,
              QColor(255, 232, 214, pressed ? 170 : 215));
    }
}

// Paints every part of the unit that never changes, back to front; each layer covers the ones
// painted before it, so reordering the blocks changes the picture.
void paint_case(QPainter& p) {
    QPainterPath outline;
    outline.addRoundedRect(case_outline, 30, 30);
    // Hard outer edge: a half-covered pixel would mix with the see-through colour into a visible fringe.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(outline_colour);
    p.drawPath(outline);
    p.setRenderHint(QPainter::Antialiasing, true);

    // The gradient runs along the unit's diagonal, from the lightest blue at the top-left corner
    // to the darkest at the bottom-right.
    QLinearGradient body(0, 0, 314, 683);
    body.setColorAt(0, QColor(58, 72, 150));
    body.setColorAt(0.45, QColor(36, 46, 104));
    body.setColorAt(1, QColor(22, 28, 70));
    p.setBrush(body);
    // The body is inset 2 px inside the hard outline, so its antialiased edge blends into the dark
    // outline and not into transparent pixels.
    p.drawRoundedRect(case_outline.adjusted(2, 2, -2, -2), 28, 28);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 46), 1.4));
    p.drawRoundedRect(case_outline.adjusted(4, 4, -4, -4), 26, 26);
    p.setPen(Qt::NoPen);

    // Night sky print: stars, a crescent moon, Zendra juggling on her cloud.
    const QPointF stars[] = {{40, 84}, {70, 128}, {262, 92}, {282, 150}, {226, 128}, {52, 176},
                             {98, 72}, {212, 70}, {36, 232}, {280, 226}, {150, 66},  {120, 152}};
    // Every third star (indexes 0, 3, 6 and 9) gets radius 3.2; the others get 1.9.
    int k = 0;
    for (QPointF s : stars) {
        const double r = (k++ % 3 == 0) ? 3.2 : 1.9;
        // Each quadratic curve is pulled toward the star's centre, which gives four points with
        // concave sides.
        QPainterPath star;
        star.moveTo(s.x(), s.y() - r);
        star.quadTo(s, QPointF(s.x() + r, s.y()));
        star.quadTo(s, QPointF(s.x(), s.y() + r));
        star.quadTo(s, QPointF(s.x() - r, s.y()));
        star.quadTo(s, QPointF(s.x(), s.y() - r));
        p.fillPath(star, QColor(240, 226, 170, 200));
    }
    // The bite circle is offset by (6, -5) and is slightly smaller, so subtracting it leaves a
    // crescent open to the upper right.
    QPainterPath moon;
    moon.addEllipse(QPointF(258, 56), 13, 13);
    QPainterPath bite;
    bite.addEllipse(QPointF(264, 51), 11.5, 11.5);
    p.fillPath(moon.subtracted(bite), QColor(240, 226, 170, 230));

    print_figures(p, unit_size, QPointF(157, 128), 4.0,
                  {ElementId::im_item_top_2_1, ElementId::im_item_top_2_2, ElementId::im_item_top_2_3,
                   ElementId::im_item_top_2_4, ElementId::im_item_top_2_5},
                  QColor(236, 232, 246, 235));

    fill_text(p, "KORVEL", {Face::sans_bold, 17, 5.5}, QPointF(157, 36), silver);
    // The gradient spans y 186..222, the band of the title centred at 204, so every letter runs
    // from pale at the top through gold to dark brown at the bottom.
    QLinearGradient gold_fill(0, 186, 0, 222);
    gold_fill.setColorAt(0, QColor(255, 232, 160));
    gold_fill.setColorAt(0.5, gold);
    gold_fill.setColorAt(1, QColor(170, 120, 50));
    const QPainterPath title = text_path("Zendrathon", {Face::serif_bold, 40, 0, 0.18}, QPointF(157, 204));
    // The stroke is drawn before the fill, so the fill hides its inner half and only a 1.6 px dark
    // rim shows around the letters.
    p.strokePath(title, QPen(QColor(14, 16, 40), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(title, gold_fill);
    fill_text(p, "PENTAVOX", {Face::sans_bold, 10, 4.5}, QPointF(157, 240), silver);

    // Five voices: five speaker holes.
    for (int i = 0; i < 5; ++i) {
        // The hole centres run from x 125 to 189 in 16-pixel steps; their middle, 157, is the
        // unit's horizontal centre.
        const QPointF c(125 + i * 16, 272);
        p.setBrush(QColor(8, 10, 26));
        p.drawEllipse(c, 4, 4);
        p.setBrush(QColor(255, 255, 255, 40));
        // A flattened light ellipse 3 px below each hole's centre lights its lower lip.
        p.drawEllipse(c + QPointF(0, 3), 3, 1.2);
    }
    p.setBrush(QColor(255, 255, 255, 30));
    p.drawRoundedRect(QRectF(240, 258, 46, 22), 5, 5);
    fill_text(p, "Q50", {Face::sans_bold, 12, 1}, QPointF(263, 269), silver);

    // Faceplate
    const QRectF plate(16, 304, 282, 362);
    p.setBrush(QColor(10, 12, 30));
    // The dark shape is 1.5 px larger on every side and drawn first, so the plate sits inside a
    // thin dark border.
    p.drawRoundedRect(plate.adjusted(-1.5, -1.5, 1.5, 1.5), 19, 19);
    QLinearGradient plate_fill(plate.topLeft(), plate.bottomRight());
    plate_fill.setColorAt(0, QColor(238, 233, 220));
    plate_fill.setColorAt(1, QColor(200, 193, 176));
    p.setBrush(plate_fill);
    p.drawRoundedRect(plate, 18, 18);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 120, 60, 150), 1));
    p.drawRoundedRect(plate.adjusted(6, 6, -6, -6), 13, 13);
    p.setPen(Qt::NoPen);

    const Lettering label{Face::sans_bold, 8.5, 0.8};
    for (auto [id, text] : {std::pair{ElementId::btn_set_top, "SET"},
                            {ElementId::btn_game_a_top, "GAME A"},
                            {ElementId::btn_game_b_top, "GAME B"},
                            {ElementId::btn_time_top, "TIME"}}) {
        const QRectF r(designed_rect(id));
        // Each label is centred under its button, 11 px below the button's bottom edge.
        fill_text(p, text, label, QPointF(r.center().x(), r.bottom() + 11), print_dark);
    }
    fill_text(p, "LEFT", label, QPointF(85, 646), print_dark);
    fill_text(p, "RIGHT", label, QPointF(229, 646), print_dark);

    // Bezel around the screen
    const QRectF bezel(82, 386, 148, 188);
    p.setBrush(QColor(20, 22, 34));
    p.drawRoundedRect(bezel, 10, 10);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(gold, 0.9));
    p.drawRoundedRect(bezel.adjusted(4, 4, -4, -4), 7, 7);
    p.setPen(Qt::NoPen);
    // The caption sits just inside the bezel's bottom edge (386+188=574).
    fill_text(p, "STAR-EGG  CATCH", {Face::sans_bold, 6.5, 1.3}, QPointF(156, 566.5),
              QColor(226, 186, 96, 230));
    // The five dots run from x 140 to 172, centred on 156 like the caption below them.
    for (int i = 0; i < 5; ++i) {
        p.setBrush(QColor(226, 186, 96, 200));
        p.drawEllipse(QPointF(140 + i * 8, 393), 1.3, 1.3);
    }

    // The glass, with every segment's faint outline, under the segments themselves.
    const QRectF screen(designed_screen);
    QLinearGradient glass(screen.topLeft(), screen.bottomLeft());
    glass.setColorAt(0, glass_top);
    glass.setColorAt(1, glass_bottom);
    p.setBrush(glass);
    p.drawRect(screen);
    paint_ghosts(p, midnight_lcd());

    // Pim printed between LEFT and RIGHT, with the maker's name.
    print_figures(p, unit_size, QPointF(157, 608), 1.5, {ElementId::im_hero_2_1, ElementId::im_hero_2_3},
                  QColor(40, 44, 66, 220));
    fill_text(p, "VELMORA", {Face::sans_bold, 8, 3}, QPointF(157, 644), QColor(120, 90, 40));
}

} // namespace

void make_midnight_skin(const QDir& dir) {
    SkinWriter skin(dir, "KORVEL Zendrathon Q50 - Midnight (the unit as designed)", unit_size);
    skin.transp_color = QColor(255, 0, 255);
    skin.fullscreen.bg_color = QColor(18, 20, 44);

    QImage released(unit_size, QImage::Format_ARGB32_Premultiplied);
    released.fill(Qt::transparent);
    QImage pressed = released;
    {
        // Both painters live only in this block, so they have finished before the pictures are
        // copied below.
        QPainter p(&released);
        p.setPen(Qt::NoPen);
        paint_case(p);
        // This snapshot holds the case without any buttons, so the pressed picture is built from
        // it and carries no released button under a pressed one.
        QImage plain = released;
        paint_buttons(p, false);
        QPainter q(&pressed);
        q.drawImage(0, 0, plain);
        q.setPen(Qt::NoPen);
        // This painter needs antialiasing set here; p already has it on, because paint_case ends
        // with it enabled.
        q.setRenderHint(QPainter::Antialiasing);
        paint_buttons(q, true);
    }
    const LcdStyle lcd = midnight_lcd();
    for (int i = 0; i < lcd::skin_element_count; ++i) {
        const auto id = static_cast<ElementId>(i);
        const QRect r = designed_rect(id);
        const QString stem = file_stem(id);
        // The branch order matters: SET is matched before the general button branches, and pressed
        // pictures are matched before the remaining buttons.
        if (id == ElementId::im_background) {
            skin.place(id, r, "unit.png", released);
        } else if (id == ElementId::im_background_screen_top) {
            skin.place(id, r, "glass.png", glass_overlay(r.size(), 1));
        } else if (id == ElementId::btn_set_top) {
            // SET takes its crop straight from the released unit and has no separate pressed
            // picture.
            skin.place(id, r, "button_" + stem + ".png", released.copy(r));
        } else if (is_button(id) && stem.endsWith("_down")) {
            skin.place(id, r, "button_" + stem + ".png", pressed.copy(r));
        } else if (is_button(id)) {
            // Released buttons get clickable_area of their size instead of a crop, because their
            // look is already part of unit.png.
            skin.place(id, r, "button_" + stem + ".png", clickable_area(r.size()));
        } else if (is_digit_position(id)) {
            // Digit positions get a blank transparent picture; the size is in the file name, so
            // positions of equal width and height share one file.
            QImage blank(r.size(), QImage::Format_ARGB32);
            blank.fill(Qt::transparent);
            skin.place(id, r, QString("digit_blank_%1x%2.png").arg(r.width()).arg(r.height()), blank);
        } else if (id >= ElementId::im_panel_miss_1 && id <= ElementId::im_panel_miss_3) {
            skin.place(id, r, "miss_mark.png", render_segment(lcd, id));
        } else {
            // Every other element is an LCD segment rendered in the midnight style and saved under
            // its own stem.
            skin.place(id, r, stem + ".png", render_segment(lcd, id));
        }
    }
    skin.finish();
}

} // namespace skin_art
