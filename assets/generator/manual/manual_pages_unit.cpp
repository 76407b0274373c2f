// Cover, contents and the pages about the unit itself: its buttons, its screen and the watch.

#include "manual/manual_pages.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>

namespace manual {

using namespace art;

void page_cover(QPainter& p) {
    // A vertical gradient over the full page height, dark at the top and lighter toward the
    // bottom.
    QLinearGradient sky(0, 0, 0, page_height);
    sky.setColorAt(0, QColor(6, 26, 60));
    sky.setColorAt(0.6, QColor(28, 76, 140));
    sky.setColorAt(1, QColor(90, 150, 210));
    p.fillRect(QRectF(0, 0, page_width, page_height), sky);
    // Forty stars at scattered spots with no random source: x steps by 97 modulo the page width
    // and y by 61 modulo 260. The stars stay in the upper part of the page and land in the same
    // places on every run.
    for (int i = 0; i < 40; ++i) {
        const double x = (i * 97) % page_width, y = (i * 61) % 260;
        // The radius cycles through 1.5, 2.3, 3.1 and 3.9 with i % 4, and the alpha through 160,
        // 190 and 220 with i % 3, so neighbouring stars differ in size and brightness.
        draw_star(p, QPointF(x, y), 1.5 + (i % 4) * 0.8, 0.45, QColor(255, 240, 200, 160 + (i % 3) * 30));
    }

    // Right half: Zendra tosses star-eggs down three chutes to Pim.
    const Palette pal = colour_palette();
    draw_zendra(p, QRectF(408, 28, 150, 176), 3, pal);
    // Three dashed chutes start under Zendra's box. The middle one drops straight down at x 483,
    // and the outer two lean 62 px left and right.
    p.setPen(QPen(QColor(255, 255, 255, 90), 2, Qt::DashLine));
    p.drawLine(QPointF(462, 206), QPointF(400, 318));
    p.drawLine(QPointF(483, 206), QPointF(483, 318));
    p.drawLine(QPointF(504, 206), QPointF(566, 318));
    p.setPen(Qt::NoPen);
    draw_star_egg(p, QRectF(418, 238, 22, 27), pal);
    draw_star_egg(p, QRectF(474, 270, 20, 25), pal);
    draw_star_egg(p, QRectF(536, 250, 22, 27), pal);
    // A soft pool of light centred on the middle chute at x 483, fading to transparent over 90 px.
    // The ellipse is flattened to 60 px high.
    QRadialGradient glow(QPointF(483, 360), 90);
    glow.setColorAt(0, QColor(255, 236, 170, 120));
    glow.setColorAt(1, QColor(255, 236, 170, 0));
    p.setBrush(glow);
    p.drawEllipse(QPointF(483, 360), 90, 60);
    // Pim's box is 64 px wide from x 452, so its centre (484) lines up with the glow and the
    // middle chute.
    draw_pim(p, QRectF(452, 312, 64, 80), PimPose::catching, pal);
    draw_sparkle(p, QRectF(508, 300, 22, 22), QColor(255, 228, 120));

    // Left half: the title block.
    p.setPen(colour::gold);
    p.setFont(sans(16, true));
    p.drawText(QRectF(40, 54, 320, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("K O R V E L"));
    p.setPen(Qt::white);
    // fit_text steps the 54 px serif down one pixel at a time until the title fits the 340 × 64
    // box.
    fit_text(p, QRectF(36, 80, 340, 64), QStringLiteral("Zendrathon"), serif(54, true),
             Qt::AlignLeft | Qt::AlignVCenter);
    p.fillRect(QRectF(40, 150, 120, 3), colour::gold);
    p.setPen(QColor(220, 232, 248));
    p.setFont(sans(15, true));
    p.drawText(QRectF(40, 162, 340, 22), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Model Q50  \u00b7  PENTAVOX"));
    p.setFont(sans(13));
    p.drawText(QRectF(40, 186, 340, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Pocket game and watch with five-voice sound"));

    p.setPen(Qt::white);
    p.setFont(sans(22, true));
    p.drawText(QRectF(40, 244, 340, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Instruction manual"));
    p.setPen(QColor(220, 232, 248));
    p.setFont(sans(13));
    p.drawText(QRectF(40, 276, 340, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("The unit, its games and the simulator"));
    p.drawText(QRectF(40, 296, 340, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Simulator version 5.00 \u00b7 Multi-skin System"));

    // A semi-transparent (alpha 200) band 38 px tall from y 392 carries the footer line.
    p.fillRect(QRectF(0, 392, page_width, 38), QColor(6, 26, 60, 200));
    p.setPen(Qt::white);
    p.setFont(serif(18, true, true));
    p.drawText(QRectF(40, 392, 200, 38), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Velmora"));
    p.setPen(QColor(200, 214, 236));
    p.setFont(sans(11));
    p.drawText(QRectF(300, 392, 300, 38), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("www.velmora.example"));
}

void page_contents(QPainter& p) {
    frame(p, 2);
    struct Entry {
        int page;
        bool section;
        const char* text;
    };
    // Entries are in page order. A section row starts a heading, and the rows after it belong to
    // it.
    const Entry entries[] = {
        {3, true, "The unit"},
        {3, false, "The unit at a glance"},
        {4, false, "The screen"},
        {5, false, "The watch"},
        {6, true, "Playing"},
        {6, false, "Starting a game"},
        {7, false, "Game A and Game B"},
        {8, false, "Scoring and the victory jig"},
        {9, false, "Misses and the end of a game"},
        {10, false, "High scores and silent play"},
        {11, true, "The simulator"},
        {11, false, "Starting the simulator"},
        {12, false, "Keys, mouse and gamepad"},
        {13, false, "Key settings"},
        {14, false, "The menu"},
        {15, false, "Full screen and the game menu"},
        {16, false, "Window, manual and About box"},
        {17, true, "Making a skin"},
        {17, false, "Config.ini"},
        {18, false, "The skin file"},
        {19, false, "Elements and pictures"},
        {20, false, "Element numbers"},
        {23, true, "Help"},
        {23, false, "Troubleshooting"},
    };
    // x0 is the current column's left edge and y the top of the next row.
    double x0 = 30, y = 72;
    for (const Entry& e : entries) {
        // The section on page 17 switches to a second column at x 350 and returns to the top.
        // Sections before it fill the left column.
        if (e.section && e.page == 17) {
            x0 = 350;
            y = 72;
        }
        // Sub-entries are indented 16 px under their section, and their rows are 16 px tall
        // against 21 px for sections.
        const double x = e.section ? x0 : x0 + 16;
        const double h = e.section ? 21 : 16;
        // Every section row after the first in a column gets 4 px of extra space above it; a
        // section at the top of a column gets none.
        if (e.section && y > 72) y += 4;
        p.setFont(e.section ? sans(13, true) : sans(12));
        p.setPen(e.section ? colour::navy : colour::ink);
        const QString text = QString::fromLatin1(e.text);
        p.drawText(QPointF(x, y + h - 4), text);
        const double tw = QFontMetricsF(p.font()).horizontalAdvance(text);
        p.setPen(QPen(colour::rule, 1, Qt::DotLine));
        // The dotted leader runs from 6 px after the text to x0 + 232, just short of the
        // page-number box that starts 2 px further right.
        p.drawLine(QPointF(x + tw + 6, y + h - 5), QPointF(x0 + 232, y + h - 5));
        p.setPen(e.section ? colour::navy : colour::ink);
        // Page numbers are right-aligned in a 30 px box at x0 + 234, so their right edges line up
        // however many digits they have.
        p.drawText(QRectF(x0 + 234, y, 30, h - 2), Qt::AlignRight | Qt::AlignBottom, QString::number(e.page));
        y += h;
    }

    // The welcome text starts at y 226. The right column's entries end at 198 (72 + 21 + 4 × 16 +
    // 4 + 21 + 16), which leaves 28 px between them.
    Flow f(p, 2, 350, 226, 264);
    f.heading(QStringLiteral("Welcome"));
    f.para(
        QStringLiteral("High above the hills, Zendra the sky juggler sits on her little cloud and tosses "
                       "star-eggs down three chutes. Below, Pim the basket keeper runs to catch every one. "
                       "Your KORVEL Zendrathon is a watch and a game in one: this manual explains the "
                       "unit, both games and the simulator that brings it to your desktop."));
}

void page_unit(QPainter& p) {
    frame(p, 3);
    // The drawing is 152 px wide, and its height is scaled by unit_height / unit_width to keep the
    // unit's proportions.
    const QRectF unit(52, 70, 152, 152 * unit_height / unit_width);
    LcdState screen;
    screen.indicators = ind_time_1 | ind_colon | ind_pm;
    screen.digits = QStringLiteral("1008");
    draw_unit(p, unit, screen);
    // s converts unit coordinates to page pixels. at() maps a part's rectangle in those
    // coordinates to the page point at its centre.
    const double s = unit.width() / unit_width;
    auto at = [&](const QRectF& r) {
        return QPointF(unit.left() + r.center().x() * s, unit.top() + r.center().y() * s);
    };

    struct Callout {
        QPointF part;
        double y;
    };
    // Order matters here: the loop numbers the markers 1 to 8 in array order, and that order must
    // match the numbered list drawn at the right.
    const Callout callouts[] = {
        {QPointF(unit.left() + 157 * s, unit.top() + 50 * s), 92},
        {at(unit_button(QStringLiteral("SET"))), 160},
        {at(unit_button(QStringLiteral("GAME A"))), 188},
        {at(unit_button(QStringLiteral("GAME B"))), 216},
        {at(unit_button(QStringLiteral("TIME"))), 244},
        {at(unit_screen()), 300},
        {at(unit_button(QStringLiteral("LEFT"))), 356},
        {at(unit_button(QStringLiteral("RIGHT"))), 380},
    };
    int n = 1;
    for (const Callout& c : callouts) {
        // All markers sit in one column at x 228 at the listed heights. Each leader starts 9 px
        // left of its marker's centre and runs to the part.
        const QPointF m(228, c.y);
        leader(p, QPointF(m.x() - 9, m.y()), c.part);
        marker(p, m, n++);
    }

    Flow f(p, 3, 250, 70, 364);
    f.para(QStringLiteral("The Zendrathon stands upright in your hand: buttons above, screen in the lower "
                          "middle, run buttons below."));
    f.numbered(1, QStringLiteral("**Name plate** and printed artwork."));
    f.numbered(2, QStringLiteral("**SET**: reserved; it has no function on this model."));
    f.numbered(3, QStringLiteral("**GAME A**: hold to see game A's high score, release to play."));
    f.numbered(4, QStringLiteral("**GAME B**: the same for the faster game B."));
    f.numbered(5, QStringLiteral("**TIME**: steps through the five watch displays."));
    f.numbered(6, QStringLiteral("**LCD screen**, 120 by 160 pixels: Zendra at the top, the three chutes, "
                                 "Pim at the bottom, the digits and indicators above."));
    f.numbered(7, QStringLiteral("**LEFT** moves Pim one place to the left."));
    f.numbered(8, QStringLiteral("**RIGHT** moves Pim one place to the right."));
    f.note(QStringLiteral("One press, one action"),
           QStringLiteral("Holding a button acts once. TIME, LEFT and RIGHT count one at a time."));
}

void page_screen(QPainter& p) {
    frame(p, 4);
    // 240 × 320 is the 120 × 160 screen doubled, which is why s is 2 below.
    const QRectF lcd(50, 72, 240, 320);
    LcdState all;
    all.all = true;
    draw_lcd(p, lcd, all);
    // A dark 3 px frame drawn 3 px outside the screen, so it does not cover the edge segments.
    p.setPen(QPen(QColor(58, 64, 78), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(lcd.adjusted(-3, -3, 3, 3), 4, 4);
    const double s = 2;
    auto at = [&](const QRectF& r) {
        return QPointF(lcd.left() + r.center().x() * s, lcd.top() + r.center().y() * s);
    };
    struct Callout {
        QPointF part;
        QPointF mark;
    };
    // The marks sit outside the screen's x span of 50–290, at x 30 on the left or x 310 on the
    // right. Array order gives the numbers 1–9, matching the list.
    const Callout callouts[] = {
        {at(QRectF(12, 8, 20, 8)), QPointF(30, 88)},   // game indicators
        {at(lcd_digit_box(2)), QPointF(30, 134)},      // digits
        {at(QRectF(14, 30, 6, 6)), QPointF(30, 150)},  // sound
        {at(lcd_miss_mark_box(3)), QPointF(310, 158)}, // miss marks
        {at(lcd_zendra_box(2)), QPointF(310, 200)},    // Zendra
        {at(lcd_item_box(3, 3)), QPointF(310, 250)},   // star-eggs
        {at(lcd_pim_box(3)), QPointF(310, 300)},       // Pim
        {at(lcd_got_box(3)), QPointF(310, 330)},       // sparkle
        {at(lcd_missed_box(3)), QPointF(310, 372)},    // cracked egg
    };
    int n = 1;
    for (const Callout& c : callouts) {
        leader(p, c.mark, c.part);
        marker(p, c.mark, n++);
    }

    Flow f(p, 4, 334, 70, 280);
    f.para(QStringLiteral("All segments lit, as in the start-up test:"));
    f.numbered(
        1, QStringLiteral("**Indicators**: GAME A, GAME B, TIME 1, TIME 2, ALARM, DATE, CHRONO, AM, PM."));
    f.numbered(2, QStringLiteral("**Digits**: four large, one small."));
    f.numbered(3, QStringLiteral("**Sound** indicator and bell."));
    f.numbered(4, QStringLiteral("**Miss marks**: one cracked egg per miss."));
    f.numbered(5, QStringLiteral("**Zendra** on her cloud, in three places."));
    f.numbered(6, QStringLiteral("**Star-eggs**, six steps down each chute."));
    f.numbered(7, QStringLiteral("**Pim** at the left, middle or right."));
    f.numbered(8, QStringLiteral("**Sparkle**: a star-egg caught."));
    f.numbered(9, QStringLiteral("**Cracked egg**: a star-egg missed."));
    f.note(QStringLiteral("Start-up test"),
           QStringLiteral("When the unit starts, every segment lights for 30 seconds; then the time shows. "
                          "GAME A, GAME B or TIME ends the test at once."));
}

namespace {

void watch_panel(QPainter& p, const QRectF& box, const LcdState& s, const QString& title,
                 const QString& text) {
    // The glass height keeps the 110:36 proportions of the rectangle passed to draw_lcd, so the
    // picture scales evenly: a 178 px panel is about 58 px tall.
    const QRectF glass(box.left(), box.top(), box.width(), box.width() * 36 / 110);
    draw_lcd(p, glass, s, QRectF(6, 4, 110, 36));
    p.setPen(QPen(QColor(58, 64, 78), 2));
    p.setBrush(Qt::NoBrush);
    // The outline is drawn 1 px outside the glass.
    p.drawRoundedRect(glass.adjusted(-1, -1, 1, 1), 3, 3);
    p.setPen(colour::navy);
    p.setFont(sans(12, true));
    // The title goes 4 px under the glass and the description 20 px under it, in a 40 px
    // word-wrapped box. box.height() is never read. With a 178 px panel the text ends about 118 px
    // down, inside the 120 px that page_watch passes.
    p.drawText(QRectF(box.left(), glass.bottom() + 4, box.width(), 16), Qt::AlignLeft | Qt::AlignVCenter,
               title);
    p.setPen(colour::ink);
    p.setFont(sans(11));
    p.drawText(QRectF(box.left(), glass.bottom() + 20, box.width(), 40),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
}

} // namespace

void page_watch(QPainter& p) {
    frame(p, 5);
    Flow f(p, 5, margin_left, 70, margin_right - margin_left);
    f.para(QStringLiteral(
        "Outside a game the Zendrathon is a watch. Each press of **TIME** shows the next "
        "display: TIME 1 \u2192 TIME 2 \u2192 ALARM \u2192 DATE \u2192 CHRONO \u2192 TIME 1. The time "
        "and the date come from your computer's clock."));

    // Three panels of 178 px with 27 px gaps per row, at offsets 0, 205 and 410 from margin_left.
    // The two rows start at y 122 and 252.
    const double w = 178, gap = 27;
    LcdState t1;
    t1.indicators = ind_time_1 | ind_colon | ind_am;
    t1.digits = QStringLiteral(" 947");
    watch_panel(p, QRectF(margin_left, 122, w, 120), t1, QStringLiteral("TIME 1"),
                QStringLiteral("Hours and minutes, 12-hour clock with AM or PM."));
    // Copying t1 carries over every field not set below; only the indicators and digits change.
    LcdState t2 = t1;
    t2.indicators = ind_time_2 | ind_colon | ind_pm;
    t2.digits = QStringLiteral("1158");
    watch_panel(p, QRectF(margin_left + w + gap, 122, w, 120), t2, QStringLiteral("TIME 2"),
                QStringLiteral("The same time of day, under the TIME 2 sign."));
    LcdState al;
    al.indicators = ind_alarm | ind_am | ind_colon;
    al.digits = QStringLiteral("1200");
    watch_panel(p, QRectF(margin_left + 2 * (w + gap), 122, w, 120), al, QStringLiteral("ALARM"),
                QStringLiteral("Shows 12:00 AM. The alarm is for display only."));
    LcdState dt;
    dt.indicators = ind_date | ind_colon;
    dt.digits = QStringLiteral("1225");
    watch_panel(p, QRectF(margin_left, 252, w, 120), dt, QStringLiteral("DATE"),
                QStringLiteral("Month left of the colon, day right: 12:25 is 25 December."));
    LcdState ch;
    ch.indicators = ind_chrono | ind_colon;
    ch.digits = QStringLiteral("0000");
    // CHRONO is the only panel that sets small_digit.
    ch.small_digit = 0;
    watch_panel(p, QRectF(margin_left + w + gap, 252, w, 120), ch, QStringLiteral("CHRONO"),
                QStringLiteral("Shows 00:00 and a small 0; it does not count."));

    // The sixth grid slot, under ALARM, holds the note instead of a panel, starting 2 px below the
    // panels' top of 252.
    Flow side(p, 5, margin_left + 2 * (w + gap), 254, w);
    side.note(QStringLiteral("Good to know"),
              QStringLiteral("Seconds are not shown. The colon stays lit. Time and date are set on your "
                             "computer, not on the unit."));
}

} // namespace manual
