// Troubleshooting and the back cover.

#include "manual/manual_pages.h"

#include <QLinearGradient>

namespace manual {

using namespace art;

// Lays out page 23: the frame first, then one flowing column between the margins that holds a
// table of problems and what to do, followed by a note.
void page_troubleshooting(QPainter& p) {
    frame(p, 23);
    // The flow starts 70 units down and spans margin_left to margin_right, so the table and the
    // note share that width and stack in the order they are added.
    Flow f(p, 23, margin_left, 70, margin_right - margin_left);
    // The column widths 250 and 338 add up to 588 units. The first row is the header, and each
    // later row pairs a symptom with its remedy.
    f.table(
        {250, 338},
        {{QStringLiteral("Problem"), QStringLiteral("What to do")},
         {QStringLiteral("No sound at all"),
          QStringLiteral("Check the volume. If \"(no sound)\" was chosen, tick **Display splash screen at "
                         "startup** in the menu, restart and choose another output.")},
         {QStringLiteral("One game is silent"),
          QStringLiteral("LEFT was pressed while GAME A or GAME B was held.")},
         {QStringLiteral("^Configuration file (Config.ini) not found.^"),
          QStringLiteral("`Config.ini` must lie beside the `zendrathon` program.")},
         {QStringLiteral("^Skin configuration file (...) not found.^"),
          QStringLiteral("Check `Path` and `SkinFile` of the skin in `Config.ini`.")},
         {QStringLiteral("^Sound folder unproperly installed.^"),
          QStringLiteral("`Sound/Gameover.wav` is missing: restore it, or choose \"(no sound)\".")},
         {QStringLiteral("A red square, black border"),
          QStringLiteral("A picture of the skin, or a manual page, is missing.")},
         {QStringLiteral("^... is not a valid integer^"),
          QStringLiteral("A colour in the skin file is mistyped; write it as `$00BBGGRR`.")},
         {QStringLiteral("Play stays grey"), QStringLiteral("Choose both a skin and a sound output.")},
         {QStringLiteral("Keys or a gamepad do nothing"),
          QStringLiteral("Click the unit first; use the digit row, not the keypad; map an unknown pad in "
                         "`SDL_GAMECONTROLLERCONFIG`.")}},
        TableStyle{11, 5, 1, true, true, colour::navy});
    // The note is added after the table on the same Flow, so it lands wherever the table ended,
    // however tall its wrapped rows turn out.
    f.note(
        QStringLiteral("Your settings"),
        QStringLiteral("Keys, high scores, skin, sound output and display choices are kept in "
                       "`~/.config/Velmora/KorvelQ50.conf`. To start afresh, close the simulator and delete "
                       "that file."));
}

// The back cover calls no frame, matching the empty section and title of the last entry in the
// pages table. Everything here is placed in absolute page units.
void page_back_cover(QPainter& p) {
    // A vertical gradient runs from the top to the bottom of the page, from navy at the top to a
    // lighter blue at the bottom.
    QLinearGradient bg(0, 0, 0, page_height);
    bg.setColorAt(0, colour::navy);
    bg.setColorAt(1, QColor(20, 66, 128));
    p.fillRect(QRectF(0, 0, page_width, page_height), bg);
    // The positions come from modular arithmetic, so the 30 stars scatter the same way on every
    // run. For example, i = 1 gives (131, 43) with outer radius 2.4, and i = 3 gives (393, 129)
    // with radius 1.4. The y modulus keeps every star in the top 200 units, and the radii cycle
    // through 1.4, 2.4 and 3.4.
    for (int i = 0; i < 30; ++i)
        draw_star(p, QPointF((i * 131) % page_width, (i * 43) % 200), 1.4 + (i % 3), 0.45,
                  QColor(255, 240, 200, 150));

    // One full-colour palette is shared by Zendra, Pim and the small egg at the foot.
    Palette pal = colour_palette();
    draw_zendra(p, QRectF(60, 70, 110, 130), 10, pal);
    draw_pim(p, QRectF(470, 110, 80, 100), PimPose::jig_left, pal);
    draw_sparkle(p, QRectF(552, 98, 26, 26), QColor(255, 228, 120));

    p.setPen(Qt::white);
    p.setFont(serif(34, true, true));
    p.drawText(QRectF(0, 96, page_width, 50), Qt::AlignCenter, QStringLiteral("Velmora"));
    p.setPen(QColor(250, 214, 140));
    p.setFont(sans(13, true));
    p.drawText(QRectF(0, 146, page_width, 22), Qt::AlignCenter,
               QStringLiteral("KORVEL Zendrathon \u00b7 Q50 \u00b7 PENTAVOX"));

    p.fillRect(QRectF(170, 214, 300, 1), QColor(255, 255, 255, 90));
    p.setPen(QColor(224, 234, 248));
    p.setFont(sans(13));
    const QString lines[] = {QStringLiteral("www.velmora.example"),
                             QStringLiteral("Simulator page: www.velmora.example/sim/"),
                             QStringLiteral("zendrathon@velmora.example")};
    // The three lines sit at y 232, 256 and 280 in 20-unit boxes, so the last one ends at 300,
    // above the footer text that starts at 340.
    double y = 232;
    for (const QString& line : lines) {
        p.drawText(QRectF(0, y, page_width, 20), Qt::AlignCenter, line);
        y += 24;
    }
    p.setFont(sans(11));
    p.setPen(QColor(180, 198, 226));
    // The footer box leaves 60 units on each side and wraps within its 40-unit height.
    p.drawText(
        QRectF(60, 340, page_width - 120, 40), Qt::AlignCenter | Qt::TextWordWrap,
        QStringLiteral(
            "Korvel: Zendrathon (Pentavox) Simulator \u00b7 Version 5.00 * Multi-skin System, Final *"));
    draw_star_egg(p, QRectF(304, 384, 24, 30), pal);
}

} // namespace manual
