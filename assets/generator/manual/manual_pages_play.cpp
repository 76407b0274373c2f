// The pages about playing: starting a game, the two games, scoring, the jig, misses, high scores.

#include "manual/manual_pages.h"

#include <algorithm>

namespace manual {

using namespace art;

namespace {

// An LCD with a thin bezel and a caption below it.
void screen_figure(QPainter& p, const QRectF& glass, const LcdState& s, const QString& text) {
    // save and restore keep the antialiasing, pen and brush set up for the bezel from carrying
    // into draw_lcd and the caption.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(58, 64, 78));
    // The bezel is the glass grown by 4 units on each side with 5-unit corners. It is painted
    // before the LCD so that the glass covers its middle.
    p.drawRoundedRect(glass.adjusted(-4, -4, 4, 4), 5, 5);
    p.restore();
    // The default source is the whole 120 by 160 screen. Every glass passed in on these pages
    // (168×224, 132×176, 135×180) keeps that 3:4 ratio, so the screen is not stretched.
    draw_lcd(p, glass, s);
    // The caption box reaches 12 units past the glass on each side and starts 6 below it, giving a
    // 30-unit band for up to two lines.
    caption(p, QRectF(glass.left() - 12, glass.bottom() + 6, glass.width() + 24, 30), text);
}

// Builds the screen seen while a game button is held: one game sign plus the sound sign, the
// digits as given, Pim at position 2 of 1 to 3, and Zendra in pose 5. All other fields keep their
// LcdState defaults: no items, no miss marks, ghosts on.
LcdState ready_screen(bool game_a, const QString& digits) {
    LcdState s;
    // Exactly one game bit is set, then the sound bit is ORed in; game_a = true gives bits 0 and
    // 10, that is 0x401.
    s.indicators = (game_a ? ind_game_a : ind_game_b) | ind_sound;
    s.digits = digits;
    s.pim = 2;
    s.zendra = 5;
    return s;
}

} // namespace

// Page 6 puts the held-button screen on the left and a 384-wide column of numbered steps from x
// 230. Each Flow call goes below the previous one.
void page_start_game(QPainter& p) {
    frame(p, 6);
    // The four characters of "1250" fill digit positions 1 to 4.
    screen_figure(p, QRectF(36, 76, 168, 224), ready_screen(true, QStringLiteral("1250")),
                  QStringLiteral("GAME A held: its high score"));

    Flow f(p, 6, 230, 70, 384);
    f.numbered(1,
               QStringLiteral("**Hold GAME A** (or GAME B) while the watch or the last game's final screen "
                              "shows. The game's sign lights, with its high score, the sound sign and Pim in "
                              "the middle. Zendra stands ready on her cloud."));
    f.numbered(2,
               QStringLiteral("**Release the button.** The start jingle plays; about three seconds later the "
                              "digits change to 0 and the first star-egg drops."));
    f.numbered(3,
               QStringLiteral("**Move Pim** with **LEFT** and **RIGHT**, one place per press. Pim moves at "
                              "once, even between two beats of the game."));
    f.numbered(4,
               QStringLiteral("**Catch** every star-egg at the bottom of its chute. The game ends after the "
                              "third miss."));
    f.note(QStringLiteral("No pause, no way out"),
           QStringLiteral("While a game runs, TIME, GAME A and GAME B do nothing. A game ends only with "
                          "the third miss; then the buttons work again."));
    f.para(QStringLiteral("During the start-up test, GAME A and GAME B first bring up the time of day; press "
                          "again to reach a game."));
}

void page_games(QPainter& p) {
    frame(p, 7);
    Flow f(p, 7, margin_left, 70, margin_right - margin_left);
    f.para(
        QStringLiteral("Zendra tosses star-eggs into three chutes. At each beat of the game one chute moves "
                       "its star-eggs one step down, the chutes taking turns; a star-egg needs six steps to "
                       "reach Pim."));
    f.para(
        QStringLiteral("At the bottom a star-egg is judged at the next beat: if Pim stands in its chute by "
                       "then, even at the last moment, it drops into the basket; otherwise it cracks on the "
                       "ground. Zendra never throws on two beats in a row, and soon throws into empty "
                       "chutes. Game B is faster and busier:"));
    // Both tables start at the same height, 2 units below where the two paragraphs ended.
    const double top = f.y() + 2;
    // The widths add up to 112 + 76 + 90 = 278, the same as the width of each half-page Flow, so
    // each table fills its half.
    const std::vector<double> widths = {112, 76, 90};
    // This is the default table style except for a vertical padding of 1, so the eight rows stay
    // compact.
    TableStyle st;
    st.pad_y = 1;
    Flow left(p, 7, margin_left, top, 278);
    left.table(widths,
               {{QStringLiteral("Game A points"), QStringLiteral("Beat"), QStringLiteral("Star-eggs")},
                {QStringLiteral("0 \u2013 30"), QStringLiteral("0.31 s"), QStringLiteral("1")},
                {QStringLiteral("40 \u2013 90"), QStringLiteral("0.31 s"), QStringLiteral("up to 2")},
                {QStringLiteral("100 \u2013 190"), QStringLiteral("0.285 s"), QStringLiteral("up to 2")},
                {QStringLiteral("200 \u2013 290"), QStringLiteral("0.27 s"), QStringLiteral("up to 2")},
                {QStringLiteral("300 \u2013 490"), QStringLiteral("0.255 s"), QStringLiteral("up to 2")},
                {QStringLiteral("500 \u2013 590"), QStringLiteral("0.255 s"), QStringLiteral("up to 5")},
                {QStringLiteral("600 \u2013 990"), QStringLiteral("0.215 s"), QStringLiteral("up to 5")}},
               st);
    // The right table's left edge is margin_right − 278, so its right edge meets the right margin.
    Flow right(p, 7, margin_right - 278, top, 278);
    right.table(widths,
                {{QStringLiteral("Game B points"), QStringLiteral("Beat"), QStringLiteral("Star-eggs")},
                 {QStringLiteral("0 \u2013 30"), QStringLiteral("0.285 s"), QStringLiteral("1")},
                 {QStringLiteral("40 \u2013 90"), QStringLiteral("0.285 s"), QStringLiteral("up to 3")},
                 {QStringLiteral("100 \u2013 290"), QStringLiteral("0.25 s"), QStringLiteral("up to 3")},
                 {QStringLiteral("300 \u2013 490"), QStringLiteral("0.225 s"), QStringLiteral("up to 3")},
                 {QStringLiteral("500 \u2013 690"), QStringLiteral("0.21 s"), QStringLiteral("up to 5")},
                 {QStringLiteral("700 \u2013 990"), QStringLiteral("0.185 s"), QStringLiteral("up to 5")}},
                st);
    // The text goes on from left.y() because the left table has eight rows to the right table's
    // seven, and both use the same style, so the left one ends lower.
    Flow after(p, 7, margin_left, left.y(), margin_right - margin_left);
    after.para(QStringLiteral("After every thousand points the pace starts again from the top row."));

    // Six beats in a row: the chutes take their steps in turn.
    const double y = after.y() + 2, w = 92, h = 32;
    const Palette egg = colour_palette();
    // Six boxes 92 wide are spaced 99.2 apart. Box beat starts at margin_left + beat × 99.2, so
    // the last one ends at margin_left + 588, the same span as the table on page 23.
    for (int beat = 0; beat < 6; ++beat) {
        const QRectF box(margin_left + beat * (w + 7.2), y, w, h);
        p.fillRect(box, colour::sky_pale);
        p.setPen(colour::navy);
        p.setFont(sans(11, true));
        // The label takes the first 40 units after a 6-unit inset, and the lane lines start at 56,
        // so they do not overlap.
        p.drawText(QRectF(box.left() + 6, box.top(), 40, h), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Beat %1").arg(beat + 1));
        for (int lane = 0; lane < 3; ++lane) {
            // The three lane lines sit at 56, 68 and 80 units into the box.
            const double x = box.left() + 56 + lane * 12;
            // The moving lane is beat % 3, so beats 1 to 6 move lanes 0, 1, 2, 0, 1, 2. That lane
            // is drawn gold, 3 units wide, with an egg on it; the others are thin rule-coloured
            // lines.
            const bool moving = lane == beat % 3;
            p.setPen(QPen(moving ? colour::gold.darker(110) : colour::rule, moving ? 3 : 2, Qt::SolidLine,
                          Qt::RoundCap));
            p.drawLine(QPointF(x, box.top() + 5), QPointF(x, box.bottom() - 5));
            // The 10-wide egg box starts 5 left of the line, so the egg is centred on it.
            if (moving) draw_star_egg(p, QRectF(x - 5, box.top() + 10, 10, 12), egg);
        }
    }
}

// Page 8 shows two 132×176 screens side by side, a catch and the jig, and beside them a 278-wide
// text column from x 336.
void page_scoring(QPainter& p) {
    frame(p, 8);
    LcdState catching;
    catching.indicators = ind_game_a;
    // The leading space blanks digit position 1, so 990 shows on three digits.
    catching.digits = QStringLiteral(" 990");
    catching.pim = 3;
    catching.pim_pose = PimPose::catching;
    // items has three rows of six steps. Row 2 step 5 is the last step of its chute, and row 0
    // step 2 is an egg still on its way. pim counts 1 to 3, while these row indices run 0 to 2.
    catching.items[2][5] = true;
    catching.items[0][2] = true;
    catching.zendra = 4;
    screen_figure(p, QRectF(32, 74, 132, 176), catching, QStringLiteral("A catch at 990"));
    LcdState jig;
    jig.indicators = ind_game_a;
    jig.digits = QStringLiteral("1000");
    jig.pim = 3;
    jig.pim_pose = PimPose::jig_left;
    // got[2] lights the catch marker of that lane, with Pim in his jig pose beside it.
    jig.got[2] = true;
    jig.zendra = 4;
    screen_figure(p, QRectF(180, 74, 132, 176), jig, QStringLiteral("Pim's victory jig"));

    Flow f(p, 8, 336, 70, 278);
    f.heading(QStringLiteral("Points"));
    f.para(QStringLiteral("Each star-egg caught scores **10 points** with a bright chirp and sparkles in the "
                          "basket."));
    f.para(
        QStringLiteral("The score shows on four digits; after 9990 it goes on from 0, so 10010 shows as 10. "
                       "The shown score is the one that counts."));
    f.heading(QStringLiteral("The victory jig"));
    f.para(
        QStringLiteral("At every **1000 points** Pim walks to the right and dances for about four seconds. "
                       "The star-eggs in the chutes vanish; points and miss marks stay. Play resumes with "
                       "Pim in the middle, at the slowest beat."));

    // The figures end at 74 + 176 = 250, and their captions reach 250 + 6 + 30 = 286. A start of
    // at least 292 therefore clears the captions by 6, and the max also clears the text column
    // when that runs longer.
    Flow below(p, 8, margin_left, std::max(292.0, f.y() + 6), margin_right - margin_left);
    below.note(
        QStringLiteral("Tip"),
        QStringLiteral("The chutes move in turn, left, middle, right. Watch the lowest star-egg and you "
                       "always know where Pim must be next."));
}

void page_misses(QPainter& p) {
    frame(p, 9);
    LcdState miss;
    miss.indicators = ind_game_b;
    miss.digits = QStringLiteral(" 340");
    miss.pim = 1;
    // misses stays 0 while missed[1] lights the cracked egg in the middle lane, matching the text
    // that a miss mark lights only as play resumes.
    miss.misses = 0;
    miss.missed[1] = true;
    miss.items[2][2] = true;
    miss.zendra = 7;
    screen_figure(p, QRectF(32, 74, 132, 176), miss, QStringLiteral("A miss in the middle"));
    LcdState over;
    over.indicators = ind_game_b;
    over.digits = QStringLiteral("1470");
    over.pim = 2;
    // Three marks and one cracked egg in the right lane make the game-over screen.
    over.misses = 3;
    over.missed[2] = true;
    over.zendra = 2;
    screen_figure(p, QRectF(180, 74, 132, 176), over, QStringLiteral("Game over: three marks"));

    Flow f(p, 9, 336, 70, 278);
    f.heading(QStringLiteral("A miss"));
    f.para(
        QStringLiteral("A star-egg that reaches the bottom while Pim stands elsewhere cracks on the ground "
                       "with a buzz. Play stops for about three seconds while Zendra laughs; then a "
                       "**miss mark** lights and play goes on at the same pace."));
    f.heading(QStringLiteral("Game over"));
    f.para(QStringLiteral("The **third miss** ends the game. Zendra waves, the third mark lights and the "
                          "game-over tune plays. A beaten high score is saved."));

    // The block starts at 292 or 4 below the text column, whichever is lower.
    Flow below(p, 9, margin_left, std::max(292.0, f.y() + 4), margin_right - margin_left);
    below.para(
        QStringLiteral("The final screen stays for 30 seconds, then the time of day returns. Until then "
                       "**GAME A** or **GAME B** brings up a new game at once and **TIME** goes straight "
                       "to the watch."));
    below.note(
        QStringLiteral("When the marks light"),
        QStringLiteral("A miss mark lights about three seconds after its miss, as play resumes. The third "
                       "lights just before the game-over tune."));
}

// Page 10 has a 370-wide text column on the left, with a screen figure and a key combination drawn
// by hand at x 420 and beyond.
void page_high_scores(QPainter& p) {
    frame(p, 10);
    Flow f(p, 10, margin_left, 70, 370);
    f.heading(QStringLiteral("High scores"));
    f.para(QStringLiteral("Game A and game B each keep their own high score. It shows while you hold the "
                          "game's button, before the game starts."));
    f.para(QStringLiteral("A game that ends **above** the high score replaces it; an equal score does not. "
                          "High scores are kept when the simulator closes."));
    f.para(QStringLiteral("To clear both, choose **Reset Hiscores** from the menu. A beep confirms it; a "
                          "number on the screen stays until the screen is next drawn."));
    f.heading(QStringLiteral("Playing silently"));
    f.para(QStringLiteral("The sound can be switched off for a single game:"));
    f.numbered(1, QStringLiteral("Hold **GAME A** or **GAME B**."));
    f.numbered(2, QStringLiteral("While holding it, press **LEFT**: the sound sign goes out."));
    f.numbered(3, QStringLiteral("Release the game button: the game starts after **0.1 s** instead of 3.1 s, "
                                 "without a sound."));
    f.para(QStringLiteral("The next game has its sound again."));

    // ready_screen(false) sets game B plus the sound sign; assigning ind_game_b alone then drops
    // the sound sign, which is what this figure shows.
    LcdState silent = ready_screen(false, QStringLiteral(" 860"));
    silent.indicators = ind_game_b;
    // The bezel and LCD steps repeat those of screen_figure. The caption, though, uses a 184-wide
    // box from x 420 rather than glass.left() − 12 and a width 24 wider than the glass, so the
    // longer text fits.
    const QRectF glass(444, 82, 135, 180);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(58, 64, 78));
    p.drawRoundedRect(glass.adjusted(-4, -4, 4, 4), 5, 5);
    p.restore();
    draw_lcd(p, glass, silent);
    caption(p, QRectF(420, glass.bottom() + 6, 184, 30),
            QStringLiteral("GAME B held, LEFT pressed: the sound sign is out"));
    // The row at y 334 holds a 34-wide cap, a 26-wide slot for the "+", a second cap at kx + 60,
    // and the note from kx + 100.
    const double kx = 430;
    draw_keycap(p, QRectF(kx, 334, 34, 30), QStringLiteral("2"));
    p.setPen(colour::ink);
    p.setFont(sans(16, true));
    p.drawText(QRectF(kx + 34, 334, 26, 30), Qt::AlignCenter, QStringLiteral("+"));
    draw_keycap(p, QRectF(kx + 60, 334, 34, 30), QStringLiteral("\u2190"));
    p.setFont(sans(11));
    p.setPen(colour::grey);
    p.drawText(QRectF(kx + 100, 334, 100, 30), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               QStringLiteral("with the standard keys"));
}

} // namespace manual
