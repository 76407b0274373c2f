// The pages for skin makers: Config.ini, the skin file, element sections and picture rules, and the
// numbered list of the 104 elements.

#include "manual/manual_pages.h"

#include <QFontMetricsF>

#include <cstdio>

namespace manual {

namespace {

// A block of file text in a tinted box.
double code_block(QPainter& p, double x, double y, double w, const QStringList& lines) {
    // Rows are 15 px apart with 5 px of padding above and below, so the box is 15 px per line plus
    // 10 px tall; seven lines give 115 px.
    const double lh = 15;
    const double h = lines.size() * lh + 10;
    p.fillRect(QRectF(x, y, w, h), QColor(240, 243, 248));
    p.fillRect(QRectF(x, y, 3, h), colour::sky);
    p.setFont(mono(11));
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        // The colour follows the first character of the line: a '[' section header is navy, a ';'
        // comment grey, and anything else plain ink.
        p.setPen(line.startsWith(QLatin1Char('['))   ? colour::navy
                 : line.startsWith(QLatin1Char(';')) ? colour::grey
                                                     : colour::ink);
        // Text starts 10 px in from the box edge, and the extra 11 px puts the baseline of line i
        // near the bottom of its 15 px row.
        p.drawText(QPointF(x + 10, y + 5 + i * lh + 11), line);
        // Lines are never wrapped or clipped. A line wider than the box less 14 px of insets is
        // only reported on stderr, so the page still renders and the text must be shortened by
        // hand.
        if (QFontMetricsF(p.font()).horizontalAdvance(line) > w - 14)
            std::fprintf(stderr, "manual: code line too wide: %s\n", qPrintable(line));
    }
    // The height is returned because code_block moves no Flow; callers use it to place whatever
    // comes below the box.
    return h;
}

// Table style for the dense key tables. Only the vertical cell padding changes, to 1 px; every
// other field keeps the TableStyle default.
TableStyle compact() {
    TableStyle st;
    st.pad_y = 1;
    return st;
}

} // namespace

void page_config_ini(QPainter& p) {
    frame(p, 17);
    // A Flow is a column cursor: each block call draws at its current y and then moves it down.
    Flow f(p, 17, margin_left, 70, margin_right - margin_left);
    f.para(QStringLiteral("A skin is a folder of pictures with a skin file that places them. `Config.ini` in "
                          "the program folder lists the skins; changes apply at the next start."));
    // The code box and the bullet column share this top edge. The bullet Flow starts 2 px higher
    // to undo the 2 px added here, so its text starts where the paragraph ended.
    const double top = f.y() + 2;
    // The height is kept because code_block does not advance f, and the table below needs to know
    // where the box ends.
    const double h =
        code_block(p, margin_left, top, 236,
                   {QStringLiteral("[Common]"), QStringLiteral("Skins=3"), QStringLiteral("[Skin3]"),
                    QStringLiteral("Path=Graphics\\MySkin\\"), QStringLiteral("Name=My own skin"),
                    QStringLiteral("SkinFile=Skin.ini"), QStringLiteral("SkinPreviewImg=Preview.png")});
    // The bullets use the space right of the 236 px code box, with a 16 px gutter (252 - 236).
    Flow r(p, 17, margin_left + 252, top - 2, margin_right - margin_left - 252);
    r.bullet(QStringLiteral("Section and key names may be written in any case."));
    r.bullet(QStringLiteral("A `;` at the start of a line makes it a comment."));
    r.bullet(QStringLiteral("Numbers are decimal, or hexadecimal after `$` or `0x`; a value that is not a "
                            "number counts as the default."));
    r.bullet(QStringLiteral("Folders are separated with `\\`, as in the shipped file."));
    // The table starts 6 px below whichever of the code box and the bullet column reaches lower,
    // so neither is overlapped whatever the text lengths.
    Flow t(p, 17, margin_left, top + std::max(h, r.y() - top) + 6, margin_right - margin_left);
    // The column widths add up to 588 px. Flow::table only reports on stderr when that exceeds
    // this Flow's width.
    t.table({78, 112, 124, 274},
            {{QStringLiteral("Section"), QStringLiteral("Key"), QStringLiteral("Default"),
              QStringLiteral("Meaning")},
             {QStringLiteral("Common"), QStringLiteral("`Skins`"), QStringLiteral("2"),
              QStringLiteral("Number of skins; Skin1 to SkinN are read.")},
             {QStringLiteral("SkinN"), QStringLiteral("`Path`"), QStringLiteral("Graphics\\SkinN\\"),
              QStringLiteral("The skin's folder; a closing `\\` is added.")},
             {QStringLiteral("SkinN"), QStringLiteral("`Name`"), QStringLiteral("Nameless Skin"),
              QStringLiteral("The name in the splash screen's list.")},
             {QStringLiteral("SkinN"), QStringLiteral("`SkinFile`"), QStringLiteral("Skin.ini"),
              QStringLiteral("The skin file in that folder.")},
             {QStringLiteral("SkinN"), QStringLiteral("`SkinPreviewImg`"), QStringLiteral("SkinPreview.png"),
              QStringLiteral("The preview picture in that folder.")}},
            compact());
    t.para(QStringLiteral(
        "Section `[Manual]` names the folder of this manual's pages, `ManualDir` "
        "(Graphics\\Manual\\), and the viewer's size: `ManualWidth` 640, `ManualHeight` 430."));
}

void page_skin_file(QPainter& p) {
    frame(p, 18);
    Flow f(p, 18, margin_left, 70, margin_right - margin_left);
    f.para(QStringLiteral("The skin file (normally `Skin.ini`) sets the unit's size and its surroundings. "
                          "`Fullscreen` keys apply in full screen, `Shaped` in a window."));
    // These widths also total 588 px, the same as the Config.ini key table.
    f.table({76, 118, 84, 310},
            {{QStringLiteral("Section"), QStringLiteral("Key"), QStringLiteral("Default"),
              QStringLiteral("Meaning")},
             {QStringLiteral("Common"), QStringLiteral("`GameWidth`"), QStringLiteral("314"),
              QStringLiteral("Width of the unit; the window's width.")},
             {QStringLiteral("Common"), QStringLiteral("`GameHeight`"), QStringLiteral("683"),
              QStringLiteral("Height of the unit; the window's height.")},
             {QStringLiteral("Fullscreen"), QStringLiteral("`BackdropFile`"), QStringLiteral("nil"),
              QStringLiteral("Picture behind the unit.")},
             {QStringLiteral("Fullscreen"), QStringLiteral("`BackdropStretch`"), QStringLiteral("0"),
              QStringLiteral("1: stretched to the screen. 0: centred, own size.")},
             {QStringLiteral("Fullscreen"), QStringLiteral("`BgColor`"), QStringLiteral("$00be7846"),
              QStringLiteral("Colour of the screen around unit and backdrop.")},
             {QStringLiteral("Fullscreen"), QStringLiteral("`GameOffsetX`"), QStringLiteral("Center"),
              QStringLiteral("Left edge of the unit. Center or 0: centred.")},
             {QStringLiteral("Fullscreen"), QStringLiteral("`GameOffsetY`"), QStringLiteral("Center"),
              QStringLiteral("Top edge of the unit. Center or 0: at the top.")},
             {QStringLiteral("Fullscreen"), QStringLiteral("`LogoFile`"), QStringLiteral("nil"),
              QStringLiteral("Picture shown in a corner at its own size.")},
             {QStringLiteral("Fullscreen"), QStringLiteral("`LogoPosition`"), QStringLiteral("1"),
              QStringLiteral("0 top left, 1 top right, 2 bottom left, 3 bottom right")},
             {QStringLiteral("Shaped"), QStringLiteral("`TranspColor`"), QStringLiteral("$00ff00ff"),
              QStringLiteral("See-through colour of the window.")}},
            compact());

    // The swatch and both side paragraphs share this top edge, just under the table.
    const double top = f.y();
    // Colour swatch for the worked example.
    p.fillRect(QRectF(margin_left, top + 2, 40, 40), QColor(0x46, 0x78, 0xbe));
    // A 1 px outline in the rule colour keeps the swatch edge visible. NoBrush stops drawRect from
    // filling over the swatch.
    p.setPen(colour::rule);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(margin_left, top + 2, 40, 40));
    // The colour note sits 50 px right of the swatch (40 px swatch plus a 10 px gap). The offsets
    // note has its own column from x 340 to the right margin, and each Flow only checks its own
    // bottom.
    Flow c(p, 18, margin_left + 50, top, 250);
    c.para(QStringLiteral("**Colours** are written `$00BBGGRR`: `$00be7846` is blue BE, green 78, red 46."));
    Flow o(p, 18, 340, top, margin_right - 340);
    o.para(QStringLiteral("**Offsets** shift every element; negative ones are allowed."));
}

void page_elements(QPainter& p) {
    frame(p, 19);
    // The left column is 330 px wide, the same width given to the code block below, so the box
    // lines up with the text.
    Flow f(p, 19, margin_left, 70, 330);
    f.para(QStringLiteral("Every picture of the unit is an element, numbered 1 to 104 (pages 20\u201322). "
                          "Section `[ImageN]` places element N; an absent key means an empty name or 0:"));
    // The code block is drawn at the flow's current y. set_y then moves the flow past it plus 8
    // px, so the bullets that follow start below the box.
    f.set_y(f.y() +
            code_block(p, margin_left, f.y(), 330,
                       {QStringLiteral("; the GAME A button"), QStringLiteral("[Image4]"),
                        QStringLiteral("Filename=button_game_a_top.png"), QStringLiteral("Left=109"),
                        QStringLiteral("Top=342"), QStringLiteral("Width=41"), QStringLiteral("Height=25")}) +
            8);
    f.bullet(
        QStringLiteral("An empty `Filename` or nil keeps the element's picture; a missing file shows as a "
                       "small **red square** with a black border."));
    f.bullet(QStringLiteral("Pictures are drawn at their own size from the element's top-left corner and cut "
                            "at its edges. Only SET (Image9) is stretched to fit."));

    // The right column starts at x 372, 42 px right of the 330 px left column, and is laid out
    // from the same top on its own.
    Flow r(p, 19, 372, 70, margin_right - 372);
    r.heading(QStringLiteral("Picture files"));
    r.para(QStringLiteral("The file's extension decides its type:"));
    r.bullet(QStringLiteral("**PNG** keeps its own transparency."));
    r.bullet(QStringLiteral("**JPEG** is always opaque."));
    r.bullet(QStringLiteral("**BMP**: on see-through elements, the colour of the bottom-left pixel becomes "
                            "transparent. Buttons (Image3\u201313) stay opaque."));
    r.note(QStringLiteral("Tip"),
           QStringLiteral("In a window, pixels of `TranspColor` are holes in the window "
                          "and let clicks through. Use a colour the unit does not need."));
    r.para(QStringLiteral("Letter case in file names does not matter. The easiest start is a copy of a "
                          "shipped skin folder with a new `[SkinN]` section."));
}

namespace {

// Builds the names in element-number order, so element N is names[N - 1]; the loops yield 104
// names. By prefix: 1–2 im_background, 3–13 btn_, 14–25 im_panel_, 26–30 digit_pos, 31–33 miss,
// 34–53 number, 54–67 im_hero, 68–91 im_item, 92–104 im_item_top. The legends on pages 20–22 cite
// these ranges, so adding or reordering a loop shifts every later number.
QStringList element_names() {
    QStringList names = {QStringLiteral("im_background"), QStringLiteral("im_background_screen_top")};
    // Each button gets a _down name and then a _top name: game_a is 3 and 4, game_b 5 and 6, time
    // 7 and 8.
    for (const char* b : {"game_a", "game_b", "time"}) {
        names << QStringLiteral("btn_%1_down").arg(QLatin1String(b))
              << QStringLiteral("btn_%1_top").arg(QLatin1String(b));
    }
    // set has only a _top name, which makes it the single element 9.
    names << QStringLiteral("btn_set_top");
    for (const char* b : {"left", "right"}) {
        names << QStringLiteral("btn_%1_down").arg(QLatin1String(b))
              << QStringLiteral("btn_%1_top").arg(QLatin1String(b));
    }
    for (const char* i : {"game_a", "game_b", "time_1", "time_2", "alarm", "date", "chrono", "time_am",
                          "time_pm", "time_colon", "sound", "bell"})
        names << QStringLiteral("im_panel_%1").arg(QLatin1String(i));
    for (int k = 1; k <= 5; ++k)
        names << QStringLiteral("im_panel_digit_pos_%1").arg(k);
    for (int k = 1; k <= 3; ++k)
        names << QStringLiteral("im_panel_miss_%1").arg(k);
    for (int d = 0; d <= 9; ++d)
        names << QStringLiteral("im_panel_number_%1").arg(d);
    for (int d = 0; d <= 9; ++d)
        names << QStringLiteral("im_panel_number_small_%1").arg(d);
    // Place 3 has six steps and places 1 and 2 four each: 4 + 4 + 6 = 14 names, 54 to 67. That
    // makes 66 and 67 im_hero_3_5 and im_hero_3_6.
    for (int pos = 1; pos <= 3; ++pos)
        for (int s = 1; s <= (pos == 3 ? 6 : 4); ++s)
            names << QStringLiteral("im_hero_%1_%2").arg(pos).arg(s);
    // Three lanes of six steps give 18 names, 68 to 85, followed by three _got (86–88) and three
    // _miss (89–91).
    for (int lane = 1; lane <= 3; ++lane)
        for (int s = 1; s <= 6; ++s)
            names << QStringLiteral("im_item_%1_%2").arg(lane).arg(s);
    for (int lane = 1; lane <= 3; ++lane)
        names << QStringLiteral("im_item_%1_got").arg(lane);
    for (int lane = 1; lane <= 3; ++lane)
        names << QStringLiteral("im_item_%1_miss").arg(lane);
    // Group 1 has three parts and groups 2 and 3 five each: 13 names, 92 to 104.
    for (int g = 1; g <= 3; ++g)
        for (int s = 1; s <= (g == 1 ? 3 : 5); ++s)
            names << QStringLiteral("im_item_top_%1_%2").arg(g).arg(s);
    return names;
}

// Elements first..last in three columns, then the legend below.
void element_table(QPainter& p, int page_no, int first, int last, const QStringList& legend) {
    frame(p, page_no);
    const QStringList names = element_names();
    const int count = last - first + 1;
    // Rounds up so that three columns hold every element and only the last column can be shorter.
    // 1–33 gives 11 per column and 34–69 gives 12. 70–104 gives (35 + 2) / 3 = 12, which leaves 11
    // (94–104) in the third column.
    const int per_column = (count + 2) / 3;
    // The table widths 30 + 166 equal col_w, and with no gap the three tables sit edge to edge.
    const double col_w = 196, gap = 0;
    TableStyle st = compact();
    // Tighter than compact(): 3 px side padding and no vertical padding.
    st.pad_x = 3;
    st.pad_y = 0;
    double bottom = 0;
    for (int c = 0; c < 3; ++c) {
        // Each column repeats the header row.
        std::vector<QStringList> rows = {{QStringLiteral("No."), QStringLiteral("Element")}};
        // A column covers per_column numbers from its start and stops early at last. names is
        // indexed from 0, hence n - 1, so first..last must stay within 1..104.
        for (int n = first + c * per_column; n < first + (c + 1) * per_column && n <= last; ++n)
            rows.push_back({QString::number(n), QStringLiteral("`") + names[n - 1] + QStringLiteral("`")});
        Flow col(p, page_no, margin_left + c * (col_w + gap), 70, col_w);
        col.table({30, 166}, rows, st);
        // The legend has to clear the tallest column, not only the last one drawn.
        bottom = std::max(bottom, col.y());
    }
    Flow f(p, page_no, margin_left, bottom + 2, margin_right - margin_left);
    for (const QString& line : legend)
        f.bullet(line);
}

} // namespace

void page_element_table_1(QPainter& p) {
    element_table(
        p, 20, 1, 33,
        {QStringLiteral("**1** pictures the whole unit and **2** lies over the screen; pressing either "
                        "drags the window."),
         QStringLiteral("**3\u201313** are buttons: `_top` takes the clicks, `_down` shows while held. "
                        "SET (**9**) is idle."),
         QStringLiteral("**14\u201325** are the signs, **26\u201330** the digit places (30 the small one), "
                        "**31\u201333** the miss marks."),
         QStringLiteral("All others are see-through: a BMP there loses its bottom-left pixel's colour.")});
}

void page_element_table_2(QPainter& p) {
    element_table(
        p, 21, 34, 69,
        {QStringLiteral("**34\u201353** are digit patterns, copied into the digit places; they "
                        "never show themselves."),
         QStringLiteral("`im_hero_P_S` is Pim at place P (1 left, 2 middle, 3 right). S: 1 body, 2 "
                        "basket low, 3 basket raised for a catch, 4 a marker after a catch; **66** and "
                        "**67** are the two poses of Pim's jig.")});
}

void page_element_table_3(QPainter& p) {
    element_table(
        p, 22, 70, 104,
        {QStringLiteral("`im_item_L_S` is a star-egg in chute L at step S (1 at the top, 6 at the "
                        "bottom). **86\u201388** are the sparkles of catches, **89\u201391** the cracked "
                        "eggs."),
         QStringLiteral("`im_item_top_G_S` is Zendra at place G: part 1 her body, the others her arms. "
                        "At the right, part 1 alone is Zendra laughing and part 2 the body for parts "
                        "3\u20135.")});
}

} // namespace manual
