// The second shipped skin: the Coral Deluxe, a wide coral unit with the screen shown at twice the size,
// segments that cast a faint shadow on the reflector, ivory buttons beside the screen, and in full-screen
// mode a dusk-sky backdrop with the game's logo.

#include "skins/skin_art.h"
#include "skins/skin_case.h"
#include "skins/skin_print.h"
#include "skins/skin_units.h"
#include "skins/skin_writer.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdint>

namespace skin_art {

using lcd::ElementId;

namespace {

// The case outline below is inset 3 pixels inside this size, leaving a band of the see-through
// colour around the rounded corners.
const QSize unit_size{700, 470};
const QRectF case_outline{3, 3, 694, 464};
const QColor outline_colour{84, 28, 26};
const QColor ivory{240, 230, 206};
const QColor print_light{255, 244, 232};
const QColor glass_top{208, 216, 196};
const QColor glass_bottom{186, 197, 172};
// The ground of the BMP segments: the glass's middle colour, so their smoothed edges match the glass.
const QColor bmp_ground{197, 206, 184};

// At scale 2 with origin (230, 60), the designed 120 by 160 screen becomes the 240 by 320 window
// that paint_case draws at (230, 60) and that im_background_screen_top covers. The ghost is the
// ink's colour at alpha 20.
LcdStyle coral_lcd() {
    LcdStyle s;
    s.scale = 2;
    s.screen_origin = QPointF(230, 60);
    s.ink = QColor(26, 30, 62, 240);
    s.ghost = QColor(26, 30, 62, 20);
    s.shadow = QColor(30, 40, 30, 70);
    s.shadow_offset = 2;
    s.edge_contrast = 1.6;
    return s;
}

// The down and top elements of each button share one rectangle, so the pressed picture lies
// exactly under the clickable one. Every unlisted id falls to the default, which includes both
// right-button elements. The default mirrors the left button across the 700-pixel width: 69 + 88 =
// 157, and 700 − 157 = 543.
QRect button_rect(ElementId id) {
    switch (id) {
    case ElementId::btn_set_top:
        return {83, 190, 60, 24};
    case ElementId::btn_game_a_down:
    case ElementId::btn_game_a_top:
        return {547, 84, 80, 30};
    case ElementId::btn_game_b_down:
    case ElementId::btn_game_b_top:
        return {547, 140, 80, 30};
    case ElementId::btn_time_down:
    case ElementId::btn_time_top:
        return {547, 196, 80, 30};
    case ElementId::btn_left_down:
    case ElementId::btn_left_top:
        return {69, 290, 88, 72};
    default:
        return {543, 290, 88, 72};
    }
}

// Places each element: the whole unit for the background, the screen window for the glass,
// button_rect for buttons, and a row along the bottom for the large and small digit glyphs. Every
// other segment goes where styled_rect puts it. The glyph ranges rely on each size's ten glyphs
// having consecutive indices from its number_0.
QRect element_rect(const LcdStyle& lcd, ElementId id) {
    const int index = lcd::index_of(id);
    const int large = lcd::index_of(ElementId::im_panel_number_0);
    const int small = lcd::index_of(ElementId::im_panel_number_small_0);
    if (id == ElementId::im_background) return QRect(QPoint(0, 0), unit_size);
    if (id == ElementId::im_background_screen_top) return {230, 60, 240, 320};
    if (is_button(id)) return button_rect(id);
    // The digit pictures are never shown; they lie out of the way along the bottom edge.
    if (index >= large && index < large + 10)
        return {{10 + 26 * (index - large), 396}, styled_rect(lcd, id).size()};
    if (index >= small && index < small + 10)
        return {{280 + 24 * (index - small), 400}, styled_rect(lcd, id).size()};
    return styled_rect(lcd, id);
}

// Draws every button in one state. The caller runs it once for each picture over the same case.
// The arrow's centre moves 1.5 up when released and 0.5 down when pressed, following the body in
// button_shape, and the pressed arrow is more transparent.
void paint_buttons(QPainter& p, bool pressed) {
    const QColor set_grey(178, 172, 160);
    button_shape(p, QRectF(button_rect(ElementId::btn_set_top)), 11, set_grey, pressed);
    for (ElementId id : {ElementId::btn_game_a_top, ElementId::btn_game_b_top, ElementId::btn_time_top})
        button_shape(p, QRectF(button_rect(id)), 14, ivory, pressed);
    for (ElementId id : {ElementId::btn_left_top, ElementId::btn_right_top}) {
        const QRectF r(button_rect(id));
        button_shape(p, r, 34, ivory, pressed);
        p.save();
        p.translate(r.center() + QPointF(0, pressed ? 0.5 : -1.5));
        // The arrow is drawn at 1.7 times its size around the button's centre, so its 7-pixel tip
        // ends about 12 pixels from it.
        p.scale(1.7, 1.7);
        arrow(p, QPointF(0, 0), id == ElementId::btn_left_top ? -1 : 1,
              QColor(214, 92, 74, pressed ? 190 : 240));
        p.restore();
    }
}

// Five holes on a circle of radius 22, every 72 degrees starting straight up at −90°. Each has a
// faint highlight ellipse 4 pixels below its middle, and a smaller hole sits in the centre.
void pentagon_speaker(QPainter& p, QPointF centre) {
    for (int i = 0; i < 5; ++i) {
        const double a = (-90 + i * 72) * M_PI / 180;
        const QPointF c = centre + QPointF(22 * std::cos(a), 22 * std::sin(a));
        p.setBrush(QColor(70, 22, 22));
        p.drawEllipse(c, 5.5, 5.5);
        p.setBrush(QColor(255, 255, 255, 50));
        p.drawEllipse(c + QPointF(0, 4), 4, 1.4);
    }
    p.setBrush(QColor(70, 22, 22));
    p.drawEllipse(centre, 3, 3);
}

// Paints the released case without buttons: outline, body, trim, printing, bezel, glass and unlit
// segments. Each layer covers the one before, so the ghosts come last to lie on top of the glass.
void paint_case(QPainter& p, const LcdStyle& lcd) {
    QPainterPath outline;
    outline.addRoundedRect(case_outline, 44, 44);
    // Hard outer edge: a half-covered pixel would mix with the see-through colour into a visible fringe.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(outline_colour);
    p.drawPath(outline);
    // Antialiasing goes back on for everything inside the outline, where edges blend with the
    // case's own colours rather than the see-through one.
    p.setRenderHint(QPainter::Antialiasing, true);

    QLinearGradient body(0, 0, 0, unit_size.height());
    body.setColorAt(0, QColor(244, 128, 102));
    body.setColorAt(0.5, QColor(226, 98, 80));
    body.setColorAt(1, QColor(186, 66, 58));
    p.setBrush(body);
    // The body is inset 2 pixels, leaving the dark outline as a rim. The two strokes further in
    // are a light trim line and a dashed seam.
    p.drawRoundedRect(case_outline.adjusted(2, 2, -2, -2), 42, 42);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1.6));
    p.drawRoundedRect(case_outline.adjusted(5, 5, -5, -5), 39, 39);
    p.setPen(QPen(QColor(255, 236, 214, 110), 1.2, Qt::DashLine));
    p.drawRoundedRect(case_outline.adjusted(14, 14, -14, -14), 31, 31);
    // The pen is cleared again so the later rounded rects and the glass are drawn without an edge.
    p.setPen(Qt::NoPen);

    fill_text(p, "KORVEL", {Face::sans_bold, 19, 5}, QPointF(113, 40), print_light);
    fill_text(p, "PENTAVOX", {Face::sans_bold, 8.5, 3.2}, QPointF(113, 60), QColor(255, 236, 214, 210));
    pentagon_speaker(p, QPointF(113, 122));
    p.setBrush(QColor(255, 255, 255, 45));
    p.drawRoundedRect(QRectF(560, 26, 54, 26), 6, 6);
    fill_text(p, "Q50", {Face::sans_bold, 14, 1}, QPointF(587, 39.5), print_light);

    const Lettering label{Face::sans_bold, 9.5, 1.2};
    // Each label is centred 13 pixels below its button's bottom edge. For the left button at (69,
    // 290, 88, 72), that point is (113, 375).
    for (auto [id, text] : {std::pair{ElementId::btn_set_top, "SET"},
                            {ElementId::btn_game_a_top, "GAME A"},
                            {ElementId::btn_game_b_top, "GAME B"},
                            {ElementId::btn_time_top, "TIME"},
                            {ElementId::btn_left_top, "LEFT"},
                            {ElementId::btn_right_top, "RIGHT"}}) {
        const QRectF r(button_rect(id));
        fill_text(p, text, label, QPointF(r.center().x(), r.bottom() + 13), print_light);
    }

    // Title under the screen, and the maker's name.
    const QPainterPath title = text_path("Zendrathon", {Face::serif_bold, 30, 1, 0.18}, QPointF(350, 432));
    // The stroke goes first, so the fill covers its inner half and only a 1.5-pixel outline shows
    // around the light letters.
    p.strokePath(title, QPen(QColor(110, 34, 30), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(title, print_light);
    fill_text(p, "VELMORA", {Face::sans_bold, 8, 3}, QPointF(587, 430), QColor(255, 236, 214, 200));
    // Two hero parts at 1.5 times their designed size, centred together at (113, 424).
    print_figures(p, unit_size, QPointF(113, 424), 1.5, {ElementId::im_hero_2_1, ElementId::im_hero_2_3},
                  QColor(110, 34, 30, 200));

    // Bezel
    const QRectF bezel(212, 42, 276, 356);
    p.setBrush(QColor(44, 36, 42));
    p.drawRoundedRect(bezel, 16, 16);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(240, 230, 206, 160), 1.2));
    p.drawRoundedRect(bezel.adjusted(6, 6, -6, -6), 11, 11);
    p.setPen(Qt::NoPen);
    fill_text(p, "STAR-EGG  CATCH  *  LCD", {Face::sans_bold, 7, 1.6}, QPointF(350, 52.5),
              QColor(240, 230, 206, 200));

    // The same rectangle that element_rect gives the glass overlay and that the style's screen
    // fills at scale 2, so glass, segments and overlay line up.
    const QRectF screen(230, 60, 240, 320);
    QLinearGradient glass(screen.topLeft(), screen.bottomLeft());
    glass.setColorAt(0, glass_top);
    glass.setColorAt(1, glass_bottom);
    p.setBrush(glass);
    p.drawRect(screen);
    // The ghosts become part of the case picture itself, so every picture cut from it carries the
    // unlit segments.
    paint_ghosts(p, lcd);
}

// A small deterministic random sequence for the backdrop's stars.
struct Scatter {
    std::uint32_t state = 20260515;
    double next() {
        // A linear congruential step that wraps modulo 2^32 through unsigned overflow. The top 24
        // of the 32 bits, divided by 2^24, give a value in [0, 1).
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / 16777216.0;
    }
};

QImage backdrop() {
    // No transparent fill is needed, because the sky gradient covers every pixel first.
    QImage img(1920, 1080, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QLinearGradient sky(0, 0, 0, 1080);
    sky.setColorAt(0, QColor(16, 18, 52));
    sky.setColorAt(0.55, QColor(70, 46, 104));
    sky.setColorAt(0.8, QColor(196, 96, 104));
    sky.setColorAt(1, QColor(244, 150, 110));
    p.fillRect(img.rect(), sky);
    // One sequence serves the stars and the clouds, so the drawing is the same on every run.
    // Adding or removing a draw shifts every value after it.
    Scatter random;
    for (int i = 0; i < 260; ++i) {
        const QPointF at(random.next() * 1920, random.next() * 700);
        const double r = 0.6 + random.next() * 1.8;
        // Stars lie in the top 700 rows and fade toward the horizon: alpha 240 at y = 0 and 90 at
        // y = 700, from 90 + 150 × (1 − y/700).
        p.setBrush(QColor(255, 244, 220, static_cast<int>(90 + (1 - at.y() / 700) * 150)));
        p.drawEllipse(at, r, r);
    }
    // A soft glow of radius 190 and a solid disc of radius 70 share one centre.
    QRadialGradient glow(QPointF(1560, 230), 190);
    glow.setColorAt(0, QColor(255, 240, 200, 90));
    glow.setColorAt(1, QColor(255, 240, 200, 0));
    p.setBrush(glow);
    p.drawEllipse(QPointF(1560, 230), 190, 190);
    p.setBrush(QColor(252, 240, 206));
    p.drawEllipse(QPointF(1560, 230), 70, 70);
    // Clouds along the horizon, lit from below by the dusk.
    for (int layer = 0; layer < 2; ++layer) {
        QPainterPath clouds;
        for (int i = 0; i < 14; ++i) {
            const double x = -80 + i * 150 + layer * 70 + random.next() * 40;
            const double r = 70 + random.next() * 60;
            // Each layer holds 14 overlapping ellipses 1.4 times wider than tall. The second layer
            // is shifted 70 pixels right and 50 up.
            clouds.addEllipse(QPointF(x, 1010 - layer * 50 + random.next() * 30), r * 1.4, r);
        }
        clouds.setFillRule(Qt::WindingFill);
        p.setBrush(layer == 0 ? QColor(120, 62, 100, 200) : QColor(168, 86, 108, 150));
        // simplified() merges the overlapping ellipses into one outline, so the semi-transparent
        // fill does not build up darker where they overlap.
        p.drawPath(clouds.simplified());
    }
    // Zendra's star-eggs tumbling down the sky.
    print_figures(p, img.size(), QPointF(300, 300), 9,
                  {ElementId::im_item_top_2_1, ElementId::im_item_top_2_3}, QColor(255, 236, 214, 40));
    // Six consecutive ids from im_item_2_1, growing from scale 4 to 9 as they fall along a curve.
    // x steps by 40 and y grows by 14 × i², so the last lands at (620, 770).
    for (int i = 0; i < 6; ++i)
        print_figures(p, img.size(), QPointF(420 + i * 40.0, 420 + i * i * 14.0), 4 + i,
                      {static_cast<ElementId>(lcd::index_of(ElementId::im_item_2_1) + i)},
                      QColor(255, 236, 214, 36));
    p.end();
    return img;
}

QImage logo() {
    // Transparent ground, so only the lettering is opaque.
    QImage img(330, 120, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    fill_text(p, "K O R V E L", {Face::sans_bold, 15, 2}, QPointF(165, 22), QColor(255, 236, 214, 230));
    const QPainterPath title = text_path("Zendrathon", {Face::serif_bold, 46, 0, 0.18}, QPointF(165, 66));
    QLinearGradient gold(0, 44, 0, 88);
    gold.setColorAt(0, QColor(255, 236, 170));
    gold.setColorAt(0.5, QColor(232, 186, 96));
    gold.setColorAt(1, QColor(176, 118, 52));
    // As with the case title, the stroke comes first so only its outer half shows around the gold
    // fill.
    p.strokePath(title, QPen(QColor(40, 20, 40, 220), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(title, gold);
    fill_text(p, "P E N T A V O X   Q 5 0", {Face::sans_bold, 11, 1}, QPointF(165, 105),
              QColor(255, 236, 214, 210));
    p.end();
    return img;
}

} // namespace

void make_coral_skin(const QDir& dir) {
    // Pictures are written through the writer, and finish() is called only after the loop has
    // placed every element.
    SkinWriter skin(dir, "KORVEL Zendrathon Q50 - Coral Deluxe (large screen)", unit_size);
    skin.transp_color = QColor(255, 0, 255);
    skin.fullscreen.backdrop_file = "backdrop.jpg";
    skin.fullscreen.backdrop_stretch = 1;
    skin.fullscreen.bg_color = QColor(40, 26, 64);
    skin.fullscreen.game_offset_y = "160";
    skin.fullscreen.logo_file = "logo.png";
    skin.fullscreen.logo_position = 1;
    skin.write_picture("backdrop.jpg", backdrop());
    skin.write_picture("logo.png", logo());

    const LcdStyle lcd = coral_lcd();
    // `pressed` is copied from the empty picture before any painting, so both start fully
    // transparent.
    QImage released(unit_size, QImage::Format_ARGB32_Premultiplied);
    released.fill(Qt::transparent);
    QImage pressed = released;
    {
        // The case is painted once; `plain` keeps it before the buttons, so the pressed picture
        // starts from the same case and differs only in the buttons.
        QPainter p(&released);
        p.setPen(Qt::NoPen);
        paint_case(p, lcd);
        const QImage plain = released;
        paint_buttons(p, false);
        QPainter q(&pressed);
        // The pressed picture takes the case from before the released buttons were drawn, so no
        // raised button shows under a pressed one.
        q.drawImage(0, 0, plain);
        q.setPen(Qt::NoPen);
        q.setRenderHint(QPainter::Antialiasing);
        // Both painters end when this scope closes, before the pictures are read below.
        paint_buttons(q, true);
    }
    const QColor key = skin.transp_color;
    // Each element gets one picture, chosen by kind in this order. The background, glass and set
    // button are tested before the general button test, and digit positions before the item and
    // miss ranges.
    for (int i = 0; i < lcd::skin_element_count; ++i) {
        const auto id = static_cast<ElementId>(i);
        const QRect r = element_rect(lcd, id);
        const QString stem = file_stem(id);
        if (id == ElementId::im_background) {
            // A BMP: the see-through colour around the case is its bottom-left pixel.
            const QImage flat = on_ground(released, key);
            skin.place(id, r, "unit.bmp", flat, without_ground(flat));
        } else if (id == ElementId::im_background_screen_top) {
            skin.place(id, r, "glass.png", glass_overlay(r.size(), lcd.scale));
        } else if (id == ElementId::btn_set_top) {
            // The set button has no down element, so its picture is the released case cut at its
            // rectangle, raised button included.
            skin.place(id, r, "button_set.jpg", released.copy(r));
        } else if (is_button(id) && stem.endsWith("_down")) {
            // A down element shows the pressed picture, cut at the same rectangle as its top
            // partner.
            skin.place(id, r, "button_" + stem + ".bmp", pressed.copy(r));
        } else if (is_button(id)) {
            skin.place(id, r, "button_" + stem + ".png", clickable_area(r.size()));
        } else if (is_digit_position(id)) {
            // Digit positions get an empty transparent picture. Positions of the same size share
            // one file name, since the name holds only the size.
            QImage blank(r.size(), QImage::Format_ARGB32);
            blank.fill(Qt::transparent);
            skin.place(id, r, QString("digit_blank_%1x%2.png").arg(r.width()).arg(r.height()), blank);
        } else if (id >= ElementId::im_item_1_1 && id <= ElementId::im_item_3_6) {
            // Items go to BMP on bmp_ground. The range test relies on the ids from im_item_1_1 to
            // im_item_3_6 being contiguous.
            const QImage flat = on_ground(render_segment(lcd, id), bmp_ground);
            skin.place(id, r, stem + ".bmp", flat, without_ground(flat));
        } else if (id >= ElementId::im_panel_miss_1 && id <= ElementId::im_panel_miss_3) {
            // All three miss marks are given the same file name.
            skin.place(id, r, "miss_mark.png", render_segment(lcd, id));
        } else {
            // Every other segment gets its own PNG named from its stem, including the digit glyphs
            // parked along the bottom.
            skin.place(id, r, stem + ".png", render_segment(lcd, id));
        }
    }
    skin.finish();
}

} // namespace skin_art
