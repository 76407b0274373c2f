// The pages about the simulator: starting it, keys, key settings, the menu, full-screen and windowed
// display, the manual viewer and the About box.

#include "manual/manual_pages.h"
#include "splash/splash_art.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>

namespace manual {

using namespace art;

namespace {

// Draws a title-bar window chrome around r so the content can be drawn into r afterwards. The
// outline sits 3 px outside r on the left, right and bottom and 22 px above it. The title bar
// covers r.top()-21 to r.top()-2, leaving a thin strip of the light window body between the bar
// and the content. save/restore keep the pen, brush and font changes from reaching the caller's
// painter.
void window_frame(QPainter& p, const QRectF& r, const QString& title) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 100, 118), 1));
    p.setBrush(QColor(222, 228, 238));
    p.drawRect(r.adjusted(-3, -22, 3, 3));
    p.fillRect(QRectF(r.left() - 2, r.top() - 21, r.width() + 4, 19), QColor(52, 84, 130));
    p.setPen(Qt::white);
    p.setFont(sans(11, true));
    p.drawText(QRectF(r.left() + 4, r.top() - 21, r.width() - 8, 19), Qt::AlignLeft | Qt::AlignVCenter,
               title);
    p.restore();
}

} // namespace

void page_simulator(QPainter& p) {
    frame(p, 11);
    // The screenshot keeps a 16:9 box (288×162). Its bottom at y 254 leaves room for the numbered
    // markers at y 290 and the legend at 306.
    const QRectF shot(36, 92, 288, 162);
    window_frame(p, shot, QStringLiteral("About this game..."));
    splash::draw_screen(p, shot);
    // s scales splash-screen coordinates into the shot, so the callout points follow the picture
    // if the shot box is resized.
    const double s = shot.width() / splash::width;
    // Maps a point given in splash-screen units to page coordinates. For example, at(60, 430)
    // lands at shot.left() + 60·s, shot.top() + 430·s.
    auto at = [&](double x, double y) { return QPointF(shot.left() + x * s, shot.top() + y * s); };
    // part is the spot on the scaled screenshot a leader points at. mark is where the numbered
    // marker sits in the row below the shot.
    struct Callout {
        QPointF part;
        QPointF mark;
    };
    // The markers are 50 apart, with a wider gap before the last, and are numbered 1–5 in array
    // order. That order must match the bold numbers in the legend text.
    const Callout callouts[] = {
        {at(60, 430), QPointF(46, 290)},   {at(150, 385), QPointF(96, 290)},
        {at(240, 348), QPointF(146, 290)}, {at(370, 318), QPointF(196, 290)},
        {at(630, 300), QPointF(256, 290)},
    };
    int n = 1;
    for (const Callout& c : callouts) {
        leader(p, c.mark, c.part);
        marker(p, c.mark, n++);
    }
    // The legend and the left column share x 36 and width 288, ending at 324. The right column
    // starts at 346, so the two do not overlap.
    Flow legend(p, 11, 36, 306, 288);
    legend.para(QStringLiteral("**1** Show this screen at every start  **2** Play  **3** Sound output  "
                               "**4** Skin  **5** Preview of the chosen skin"));

    Flow f(p, 11, 346, 70, 268);
    f.heading(QStringLiteral("Start"));
    f.para(QStringLiteral("From the source folder run `bash scripts/run.sh`; it builds the simulator when "
                          "needed and starts it. An installed copy starts with the command `zendrathon` "
                          "or from the Games menu."));
    f.heading(QStringLiteral("Splash screen"));
    f.para(QStringLiteral("Choose a skin and a sound output, then click **Play** (or press Enter or 1). "
                          "Esc quits. Play stays grey until both are chosen."));
    f.bullet(QStringLiteral("**Microsoft DirectSound**: your desktop's sound server (PipeWire, PulseAudio or "
                            "ALSA)."));
    f.bullet(QStringLiteral("**Windows MultiMedia**: ALSA directly."));
    f.bullet(QStringLiteral("**(no sound)**: silent."));
    f.para(QStringLiteral("Clear the check box to start straight with your last choices next time."));
}

// Where on a gamepad a button is: the four face buttons in their diamond, or the D-pad's cross, with the
// ones that work the button filled.
enum class PadPart { south, east, north_or_west, dpad_left, dpad_right };

// Draws a 24-ish px icon of either the D-pad or the four face buttons, with the part that triggers
// the action filled gold and the rest in the pale off colour.
void draw_pad_part(QPainter& p, const QRectF& box, PadPart part) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = box.center();
    const QPen outline(colour::navy, 1.2);
    const QColor off(236, 240, 246);
    if (part == PadPart::dpad_left || part == PadPart::dpad_right) {
        // arm is half the box width and w a third. For a 24 px box that is arm 12 and w 8, so the
        // cross is 24 long with 8 px thick arms.
        const double arm = box.width() / 2, w = box.width() / 3;
        QPainterPath cross;
        // The two rectangles overlap in the centre square. Winding fill plus simplified() merges
        // them into one outline, so no inner edges are stroked across the middle.
        cross.setFillRule(Qt::WindingFill);
        cross.addRect(QRectF(c.x() - arm, c.y() - w / 2, 2 * arm, w));
        cross.addRect(QRectF(c.x() - w / 2, c.y() - arm, w, 2 * arm));
        p.setPen(outline);
        p.setBrush(off);
        p.drawPath(cross.simplified());
        // The lit arm runs from the cross's outer edge to the edge of the centre square, arm - w/2
        // long (8 px for a 24 px box). Left starts at c.x-arm and right at c.x+w/2. The 0.8 inset
        // keeps the navy outline visible around the gold.
        const double x = part == PadPart::dpad_left ? c.x() - arm : c.x() + w / 2;
        p.fillRect(QRectF(x, c.y() - w / 2, arm - w / 2, w).adjusted(0.8, 0.8, -0.8, -0.8), colour::gold);
    } else {
        // The button centres sit d = half-width − 5 from the middle, with radius 4. For a 24 px
        // box, d is 7, so each button reaches 11 px out and stays inside the 12 px half-box.
        const double d = box.width() / 2 - 5, r = 4;
        const struct {
            QPointF at;
            bool lit;
        } buttons[] = {
            {{c.x(), c.y() + d}, part == PadPart::south},
            {{c.x() + d, c.y()}, part == PadPart::east},
            {{c.x(), c.y() - d}, part == PadPart::north_or_west},
            {{c.x() - d, c.y()}, part == PadPart::north_or_west},
        };
        p.setPen(outline);
        for (const auto& b : buttons) {
            p.setBrush(b.lit ? colour::gold : off);
            p.drawEllipse(b.at, r, r);
        }
    }
    p.restore();
}

void page_keyboard(QPainter& p) {
    frame(p, 12);
    // The left column is 300 wide, matching the row bands drawn below.
    Flow f(p, 12, margin_left, 70, 300);
    f.para(
        QStringLiteral("Work the unit with the keys, a gamepad or the mouse (the left button on a pictured "
                       "button). Keys and gamepad work while the unit's window is active."));
    struct Row {
        const char* button;
        const char* key;
        PadPart part;
        const char* pad;
    };
    const Row rows[] = {
        {"GAME A", "1", PadPart::south, "A"},
        {"GAME B", "2", PadPart::east, "B"},
        {"TIME", "3", PadPart::north_or_west, "Y, X or Back"},
        {"LEFT", "\u2190", PadPart::dpad_left, "D-pad or stick"},
        {"RIGHT", "\u2192", PadPart::dpad_right, "D-pad or stick"},
    };
    // The key table is painted by hand under the intro paragraph, starting at the Flow's current
    // y. The Flow is moved past the table afterwards with set_y.
    double y = f.y();
    p.setPen(colour::grey);
    p.setFont(sans(10, true));
    // The column headings line up with the keycap (x+100) and the pad icon (x+158) in each row
    // below.
    p.drawText(QRectF(margin_left + 100, y, 50, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("KEY"));
    p.drawText(QRectF(margin_left + 158, y, 100, 14), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("GAMEPAD"));
    y += 16;
    // Each row is a 30 px band stepped by 33, leaving a 3 px gap. The text, keycap (26 tall at
    // y+2) and pad icon (24 tall at y+3) are all centred vertically in the band.
    for (const Row& r : rows) {
        p.fillRect(QRectF(margin_left, y, 300, 30), QColor(246, 248, 252));
        p.setPen(colour::navy);
        p.setFont(sans(13, true));
        p.drawText(QRectF(margin_left + 10, y, 90, 30), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromLatin1(r.button));
        // The key strings hold UTF-8 arrows, so they are decoded with fromUtf8. The button and pad
        // texts are plain ASCII, read as Latin-1.
        draw_keycap(p, QRectF(margin_left + 100, y + 2, 34, 26), QString::fromUtf8(r.key));
        draw_pad_part(p, QRectF(margin_left + 157, y + 3, 24, 24), r.part);
        p.setPen(colour::ink);
        p.setFont(sans(12));
        // The pad text box spans 190–300, ending at the band's right edge.
        p.drawText(QRectF(margin_left + 190, y, 110, 30), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromLatin1(r.pad));
        y += 33;
    }
    // y already includes the last row's 3 px gap. The extra 6 separates the table from the
    // following paragraph.
    f.set_y(y + 6);
    f.para(QStringLiteral("The digits are those of the main keyboard, not the keypad. Shift, Ctrl and Alt "
                          "make no difference. Change the keys with **Key settings** (next page)."));

    // The right column starts at 350 and is 264 wide. The shortcut table's widths (64 + 200) fill
    // exactly that width.
    Flow g(p, 12, 350, 70, 264);
    g.heading(QStringLiteral("Gamepad"));
    g.para(QStringLiteral("Plug one in at any time; two act as one. Buttons count by their place, as on an "
                          "Xbox pad (A is the lowest), the stick past half-way."));
    g.heading(QStringLiteral("Shortcut keys"));
    g.table({64, 200}, {{QStringLiteral("Key"), QStringLiteral("Command")},
                        {QStringLiteral("F1"), QStringLiteral("About box")},
                        {QStringLiteral("F2"), QStringLiteral("Open Readme.txt")},
                        {QStringLiteral("F3"), QStringLiteral("Whatsnew.txt (not available)")},
                        {QStringLiteral("F4"), QStringLiteral("View this manual")},
                        {QStringLiteral("F12"), QStringLiteral("Full screen on or off")},
                        {QStringLiteral("Esc"), QStringLiteral("Exit the simulator")}});
    g.para(QStringLiteral("Rest the pointer on a button to see its key; the right mouse button opens the "
                          "menu."));
}

void page_key_settings(QPainter& p) {
    frame(p, 13);
    // The dialog at its real size.
    const QRectF d(96, 90, 448, 163);
    window_frame(p, d, QStringLiteral("Key settings"));
    // This fills the whole content area dark blue over the light body window_frame drew, leaving
    // only the chrome around it.
    p.fillRect(d, QColor(8, 41, 82));
    auto label = [&](const QRectF& r, const QString& text, bool heading, Qt::Alignment align,
                     const QColor& c) {
        // Both branches pick the same bold font, so headings differ from other labels only by the
        // underline.
        QFont f = heading ? sans(11, true) : sans(11, true);
        f.setUnderline(heading);
        p.setFont(f);
        p.setPen(c);
        // The rectangle is translated by d.topLeft(), which turns dialog-relative coordinates into
        // page coordinates.
        p.drawText(r.translated(d.topLeft()), align | Qt::AlignVCenter, text);
    };
    // A 120×21 drop-down box. A 16 px shaded strip on the right holds a down-pointing triangle,
    // and the text is inset 18 px on the right so it never runs under that strip.
    auto list = [&](double x, double y, const QString& text) {
        const QRectF r = QRectF(x, y, 120, 21).translated(d.topLeft());
        p.setPen(QPen(QColor(122, 138, 160), 1));
        p.setBrush(Qt::white);
        p.drawRect(r);
        p.fillRect(QRectF(r.right() - 16, r.top() + 1, 16, r.height() - 1), QColor(226, 232, 240));
        QPolygonF tri;
        tri << QPointF(r.right() - 12, r.top() + 8) << QPointF(r.right() - 4, r.top() + 8)
            << QPointF(r.right() - 8, r.top() + 13);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 40, 40));
        p.drawPolygon(tri);
        p.setPen(Qt::black);
        p.setFont(sans(11));
        p.drawText(r.adjusted(4, 0, -18, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    };
    const QColor white(Qt::white), red(255, 0, 0);
    label(QRectF(8, 8, 124, 13), QStringLiteral("Main operations"), true, Qt::AlignLeft, white);
    label(QRectF(316, 8, 124, 13), QStringLiteral("Game controls"), true, Qt::AlignRight, white);
    // The left lists sit at x 8 with their labels at 136. The right lists sit at 320 with
    // right-aligned labels ending at 312. 320+120 = 440 leaves the same 8 px margin as on the
    // left.
    list(8, 29, QStringLiteral("1"));
    label(QRectF(136, 33, 72, 14), QStringLiteral("Game A"), false, Qt::AlignLeft, white);
    // Game B is deliberately shown on LEFT ARROW, the same key as Left, so both labels are drawn
    // red. This is the clash the caption explains.
    list(8, 61, QStringLiteral("<LEFT ARROW>"));
    label(QRectF(136, 65, 72, 14), QStringLiteral("Game B"), false, Qt::AlignLeft, red);
    list(8, 93, QStringLiteral("3"));
    label(QRectF(136, 97, 72, 14), QStringLiteral("Time"), false, Qt::AlignLeft, white);
    label(QRectF(216, 33, 96, 14), QStringLiteral("Left"), false, Qt::AlignRight, red);
    list(320, 29, QStringLiteral("<LEFT ARROW>"));
    label(QRectF(216, 65, 96, 14), QStringLiteral("Right"), false, Qt::AlignRight, white);
    list(320, 61, QStringLiteral("<RIGHT ARROW>"));
    // 183 + 82/2 = 224, which is half of 448, so the button is centred in the dialog.
    const QRectF accept = QRectF(183, 130, 82, 25).translated(d.topLeft());
    p.setPen(QPen(QColor(150, 156, 166), 1));
    p.setBrush(QColor(214, 218, 224));
    p.drawRect(accept);
    // The text is drawn in a pale grey rather than black to show the greyed state the caption
    // describes.
    p.setPen(QColor(160, 164, 172));
    p.setFont(sans(11, true));
    p.drawText(accept, Qt::AlignCenter, QStringLiteral("- ACCEPT -"));
    caption(p, QRectF(96, 259, 448, 18),
            QStringLiteral("Game B and Left share a key: both names turn red and ACCEPT is greyed."));

    Flow f(p, 13, margin_left, 284, 286);
    f.para(QStringLiteral("Right-click the unit and choose **Key settings**; the unit waits while the dialog "
                          "is open. Any of these 44 keys can be chosen:"));
    Flow g(p, 13, 328, 284, 286);
    g.para(QStringLiteral("**Enter** or **- ACCEPT -** saves the keys; they work at once. **Esc** keeps the "
                          "old keys."));
    // The keycaps start below whichever of the two paragraphs ends lower, so neither column's text
    // is overdrawn.
    const double ky = std::max(f.y(), g.y()) + 2;
    const QStringList first = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                               QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                               QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
                               QStringLiteral("9")};
    double x = margin_left;
    // The caps are 21 px on a 22 px step. The ten digits take 220 px, followed by an 8 px group
    // gap.
    for (const QString& k : first) {
        draw_keycap(p, QRectF(x, ky, 21, 21), k);
        x += 22;
    }
    x += 8;
    for (const char* k : {"\u2191", "\u2193", "\u2190", "\u2192"}) {
        draw_keycap(p, QRectF(x, ky, 21, 21), QString::fromUtf8(k));
        x += 22;
    }
    x += 8;
    // The groups shown total 10 digits + 4 arrows + 4 modifiers + 26 letters = 44, the count the
    // paragraph above states.
    for (const char* k : {"ALT", "CTRL", "SHIFT", "SPACEBAR"}) {
        // Width is chosen by spelling. Only "SPACEBAR" has 'P' second, giving 96. Only "ALT"
        // starts with 'A', giving 40. CTRL and SHIFT get 50.
        const double w = k[1] == 'P' ? 96 : k[0] == 'A' ? 40 : 50;
        draw_keycap(p, QRectF(x, ky, w, 21), QString::fromLatin1(k));
        x += w + 2;
    }
    // The letters go on a second row 24 px lower. A 22.6 step spreads the 26 caps over about 588
    // px.
    x = margin_left;
    for (char c = 'A'; c <= 'Z'; ++c) {
        draw_keycap(p, QRectF(x, ky + 24, 21, 21), QString(QLatin1Char(c)));
        x += 22.6;
    }
}

void page_menu(QPainter& p) {
    frame(p, 14);
    Flow f(p, 14, margin_left, 70, margin_right - margin_left);
    f.para(QStringLiteral("Right-click anywhere on the unit to open the menu. Its shortcut keys also work "
                          "without opening it, whenever the unit's window is active."));
    TableStyle st;
    // pad_y is set to 1 for this table only. The style is passed as the table call's last
    // argument.
    st.pad_y = 1;
    // A row with an empty key cell is a command that has no shortcut.
    f.table({214, 44, 330},
            {{QStringLiteral("Menu item"), QStringLiteral("Key"), QStringLiteral("What it does")},
             {QStringLiteral("**About...**"), QStringLiteral("F1"), QStringLiteral("Shows the About box.")},
             {QStringLiteral("View 'Readme.txt'"), QStringLiteral("F2"),
              QStringLiteral("Opens the readme in your text viewer.")},
             {QStringLiteral("View 'Whatsnew.txt'"), QStringLiteral("F3"),
              QStringLiteral("Greyed: the version history is in the program folder.")},
             {QStringLiteral("View manual"), QStringLiteral("F4"), QStringLiteral("Opens this manual.")},
             {QStringLiteral("Edit configuration file"), QString(),
              QStringLiteral("Opens `Config.ini` in your text editor.")},
             {QStringLiteral("Key settings"), QString(), QStringLiteral("Chooses the keys (page 13).")},
             {QStringLiteral("Reset Hiscores"), QString(),
              QStringLiteral("Sets both high scores to 0 at once, with a beep.")},
             {QStringLiteral("Display in fullscreen mode"), QStringLiteral("F12"),
              QStringLiteral("Ticked: full screen. Switching keeps the game going.")},
             {QStringLiteral("Display splash screen at startup"), QString(),
              QStringLiteral("Ticked: the splash screen shows at every start.")},
             {QStringLiteral("Exit"), QStringLiteral("Esc"), QStringLiteral("Ends the simulator at once.")}},
            st);
    f.para(QStringLiteral("In the menu, lines set apart the documents, the settings, the display choices and "
                          "Exit. Files open in your desktop's usual program for them."));
}

void page_fullscreen(QPainter& p) {
    frame(p, 15);
    // A screen with the unit over its backdrop and the game menu open.
    const QRectF scr(30, 74, 296, 167);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A dark 5 px border around the screen stands in for the monitor bezel. The gradient then runs
    // from darker blue at the top to lighter at the bottom.
    p.fillRect(scr.adjusted(-5, -5, 5, 5), QColor(40, 44, 52));
    QLinearGradient back(scr.topLeft(), scr.bottomLeft());
    back.setColorAt(0, QColor(30, 70, 140));
    back.setColorAt(1, QColor(70, 120, 190));
    p.fillRect(scr, back);
    // The unit is drawn as tall as the screen, with its width taken from the unit's own aspect
    // ratio. It is shifted 30 px right of centre so the open menu on the left covers less of it.
    const double uh = scr.height(), uw = uh * unit_width / unit_height;
    LcdState screen;
    screen.indicators = ind_game_a | ind_sound;
    screen.digits = QStringLiteral(" 120");
    screen.pim = 2;
    screen.zendra = 4;
    // Sample LCD content so the unit looks mid-game rather than blank.
    screen.items[1][3] = true;
    draw_unit(p, QRectF(scr.center().x() - uw / 2 + 30, scr.top(), uw, uh), screen);
    const QRectF menu(scr.left(), scr.top(), 112, 160);
    p.fillRect(QRectF(menu.left(), menu.top(), menu.width(), 12), Qt::black);
    // The menu has a solid black 12 px title strip over a body of black at alpha 204 (about 80 %),
    // so the unit shows faintly through it.
    p.fillRect(QRectF(menu.left(), menu.top() + 12, menu.width(), menu.height() - 12), QColor(0, 0, 0, 204));
    p.setPen(QPen(Qt::white, 1));
    // The three 7 px bars, 2.2 px apart, are the menu button described in the text.
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(menu.left() + 3, menu.top() + 3.5 + i * 2.2),
                   QPointF(menu.left() + 10, menu.top() + 3.5 + i * 2.2));
    p.setFont(sans(8, true));
    p.drawText(QRectF(menu.left() + 14, menu.top(), 80, 12), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Game menu"));
    // Empty strings are the gaps between groups. The entry texts are shortened to fit the 112 px
    // menu width.
    const char* entries[] = {"About...",
                             "View 'Readme.txt'",
                             "View 'Whatsnew.txt'",
                             "View manual",
                             "",
                             "Edit configuration file",
                             "Key settings",
                             "Reset Hiscores",
                             "",
                             "Display in fullscreen mode [V]",
                             "Display splash screen at st...",
                             "",
                             "Exit"};
    p.setFont(sans(7));
    // The bound 13 must equal the number of entries. 13 × 11.4 = 148.2, and adding the 12 px title
    // gives about the menu's 160 px height.
    for (int i = 0; i < 13; ++i) {
        // Index 2 is the Whatsnew entry, greyed to match the menu table on the previous page.
        p.setPen(i == 2 ? QColor(130, 130, 130) : QColor(Qt::white));
        p.drawText(QRectF(menu.left() + 4, menu.top() + 12 + i * 11.4, menu.width() - 6, 11.4),
                   Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(entries[i]));
    }
    p.restore();
    caption(p, QRectF(30, 248, 296, 30), QStringLiteral("Full screen with the game menu open"));

    Flow f(p, 15, 350, 70, 264);
    f.para(QStringLiteral("At first start the unit fills the screen: it stands over the skin's backdrop, "
                          "at the top and centred, unless the skin places it elsewhere. Press **F12** to "
                          "switch between full screen and a window; the game carries on."));
    f.heading(QStringLiteral("The game menu"));
    f.para(
        QStringLiteral("In full screen, click the three bars at the top-left corner to open the **game "
                       "menu**. It lists the commands of the right-click menu; ticked items end in ^[V]^."));

    // This second flow spans the full width starting at y 270, below both the screen picture and
    // the right column.
    Flow g(p, 15, margin_left, 270, margin_right - margin_left);
    g.para(
        QStringLiteral("Click an entry to run it; the menu closes. Clicking the bars again, right-clicking "
                       "or pressing F12 also closes it. Greyed entries and the gaps between groups do "
                       "nothing."));
    g.heading(QStringLiteral("What the skin decides"));
    g.bullet(QStringLiteral("The backdrop picture, stretched over the screen or centred at its own size."));
    g.bullet(QStringLiteral("The colour around the unit and the backdrop, and a logo in one corner."));
    g.bullet(
        QStringLiteral("Where the unit stands. Your choice of full screen or window is kept for the next "
                       "start."));
}

void page_window(QPainter& p) {
    frame(p, 16);
    Flow a(p, 16, margin_left, 70, 284);
    a.heading(QStringLiteral("Windowed mode"));
    a.para(QStringLiteral(
        "In a window only the unit shows, without a frame, at the top of the screen (below "
        "a top panel) and centred. To move it, press the left button on the case, the screen or SET and "
        "drag. The window slides up and sideways, but never below its starting place."));
    // The screen's top edge with the unit slid partly above it.
    const QRectF scr(margin_left + 20, 286, 244, 88);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(scr, QColor(226, 234, 244));
    // Clipping hides the part of the unit above the screen edge. It is switched off before the
    // edge line and arrows are drawn, so those can use the full area.
    p.setClipRect(scr);
    LcdState clock;
    clock.indicators = ind_time_1 | ind_colon | ind_pm;
    clock.digits = QStringLiteral(" 415");
    const double uh = 200, uw = uh * unit_width / unit_height;
    draw_unit(p, QRectF(scr.center().x() - uw / 2, scr.top() - 112, uw, uh), clock);
    p.setClipping(false);
    p.setPen(QPen(colour::navy, 2));
    p.drawLine(scr.topLeft(), scr.topRight());
    p.setPen(QPen(colour::gold.darker(120), 2.5, Qt::SolidLine, Qt::RoundCap));
    // The arrows run from 48 to 92 px either side of the centre. Each gets a two-stroke head 8 px
    // back and 6 px up and down, and d flips the direction for the left one.
    const QPointF c(scr.center().x(), scr.top() + 46);
    for (const QPointF& d : {QPointF(-1, 0), QPointF(1, 0)}) {
        const QPointF from = c + d * 48, to = c + d * 92;
        p.drawLine(from, to);
        p.drawLine(to, to - d * 8 + QPointF(0, 6));
        p.drawLine(to, to - d * 8 - QPointF(0, 6));
    }
    p.restore();
    caption(p, QRectF(scr.left(), scr.bottom() + 2, scr.width(), 16),
            QStringLiteral("The window slid up past the top edge"));
    a.heading(QStringLiteral("About box"));
    a.para(QStringLiteral("**F1** shows the author and two links: the simulator's web page and an e-mail to "
                          "the author. Esc closes it."));

    Flow b(p, 16, 330, 70, 284);
    b.heading(QStringLiteral("The manual viewer"));
    b.para(QStringLiteral("**F4** opens this manual, one page at a time, above the unit."));
    b.table({120, 164},
            {{QStringLiteral("To"), QStringLiteral("Use")},
             {QStringLiteral("Turn the page"), QStringLiteral("\u2190 \u2192 keys or the arrow buttons")},
             {QStringLiteral("Close"), QStringLiteral("Esc or the \u00d7 button")},
             {QStringLiteral("Move the viewer"), QStringLiteral("Drag the page")}});
    b.para(QStringLiteral("The viewer opens at the page you last read. A page turns when you release the "
                          "key or button."));
    // The note is pinned at y 328, below the corner buttons drawn at y 297–318, whatever height
    // the table above takes.
    b.set_y(328);
    b.note(QStringLiteral("The game goes on"),
           QStringLiteral("A game carries on while the manual or the About box is open."));

    // A small sketch of the viewer's corner buttons.
    auto button = [&](const QRectF& r, const QString& mark) {
        p.fillRect(r, QColor(0, 0, 255));
        p.fillRect(QRectF(r.left(), r.top(), r.width(), 2), QColor(192, 192, 255));
        p.fillRect(QRectF(r.left(), r.top(), 2, r.height()), QColor(192, 192, 255));
        p.fillRect(QRectF(r.left(), r.bottom() - 2, r.width(), 2), Qt::black);
        p.fillRect(QRectF(r.right() - 2, r.top(), 2, r.height()), Qt::black);
        p.setPen(Qt::white);
        p.setFont(sans(11, true));
        p.drawText(r, Qt::AlignCenter, mark);
    };
    const double y = 297;
    // The buttons are 24 wide on a 32 px step. The description text starts at 438, just after the
    // third button ends at 428.
    button(QRectF(340, y, 24, 21), QStringLiteral("\u2039"));
    button(QRectF(372, y, 24, 21), QStringLiteral("\u203a"));
    button(QRectF(404, y, 24, 21), QStringLiteral("\u00d7"));
    p.setPen(colour::grey);
    p.setFont(sans(11, false, true));
    p.drawText(QRectF(438, y - 4, 176, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("previous, next, close"));
}

} // namespace manual
