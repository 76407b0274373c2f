// The panel part of the LCD: the indicator words and symbols, the seven-segment digits and the miss
// marks. Words and symbols are pixel patterns, so they stay sharp at the screen's own size; digits and
// the cracked-egg marks are shapes.

#include "skins/skin_art.h"

#include <QPainterPath>
#include <QTransform>

#include <map>
#include <string_view>
#include <vector>

namespace skin_art {

using lcd::ElementId;

namespace {

using Pattern = std::vector<std::string_view>;

// Built once on first call. Each glyph is five rows with 'X' for a lit pixel; most are 3 wide, 'E'
// and '1' are 2 wide and 'm' is 5. letters().at throws std::out_of_range for any character not
// listed.
const std::map<char, Pattern>& letters() {
    static const std::map<char, Pattern> font = {
        {'A', {".X.", "X.X", "XXX", "X.X", "X.X"}},
        {'B', {"XX.", "X.X", "XX.", "X.X", "XX."}},
        {'C', {".XX", "X..", "X..", "X..", ".XX"}},
        {'D', {"XX.", "X.X", "X.X", "X.X", "XX."}},
        {'E', {"XX", "X.", "XX", "X.", "XX"}},
        {'G', {".XX", "X..", "X.X", "X.X", ".XX"}},
        {'H', {"X.X", "X.X", "XXX", "X.X", "X.X"}},
        {'L', {"X..", "X..", "X..", "X..", "XXX"}},
        {'M', {"X.X", "XXX", "XXX", "X.X", "X.X"}},
        {'P', {"XX.", "X.X", "XX.", "X..", "X.."}},
        {'R', {"XX.", "X.X", "XX.", "X.X", "X.X"}},
        {'T', {"XXX", ".X.", ".X.", ".X.", ".X."}},
        {'1', {".X", "XX", ".X", ".X", ".X"}},
        {'2', {"XX.", "..X", ".X.", "X..", "XXX"}},
        {'m', {"X...X", "XX.XX", "X.X.X", "X...X", "X...X"}},
    };
    return font;
}

// One 1x1 rect per 'X' at (left+col, top+row), drawn with the painter's current brush; each row is
// walked by its own length.
void fill_pattern(QPainter& painter, const Pattern& pattern, int left, int top) {
    for (std::size_t row = 0; row < pattern.size(); ++row)
        for (std::size_t col = 0; col < pattern[row].size(); ++col)
            if (pattern[row][col] == 'X')
                painter.drawRect(QRectF(left + static_cast<int>(col), top + static_cast<int>(row), 1, 1));
}

// Letters one pixel apart.
void fill_word(QPainter& painter, std::string_view word, int left, int top) {
    // The pen advances by the glyph's first-row width plus one. For "GAME": G at x, A at x+4, M at
    // x+8, E at x+12..x+13, so the separate "A" at x+16 below leaves a two-column gap.
    int x = left;
    for (char c : word) {
        const Pattern& p = letters().at(c);
        fill_pattern(painter, p, x, top);
        x += static_cast<int>(p.front().size()) + 1;
    }
}

// A 7x7 clock with its hands at the centre; the time words start at x+8 or x+9, one pixel right of
// it.
const Pattern clock_face = {".XXXXX.", "X..X..X", "X..X..X", "X..XX.X", "X.....X", "X.....X", ".XXXXX."};

const Pattern notes = {
    "...XXXXXX", "..XXXXXXX", "..X....XX", "..X.....X", "..X.....X", "..X.....X",
    "..X...XXX", ".XX..XXXX", "XXX..XXX.", "XXX......", ".X.......",
};

const Pattern bell = {
    ".....X.....", "....XXX....", "...XXXXX...", "..XXXXXXX..", "..XXXXXXX..", "..XXXXXXX..",
    "..XXXXXXX..", ".XXXXXXXXX.", "XXXXXXXXXXX", "...........", "....XXX....",
};

// A horizontal bar t thick whose ends come to points at xl and xr on the line yc, so neighbouring
// segments meet at mitred corners.
void hex_h(QPainterPath& path, double xl, double xr, double yc, double t) {
    const double h = t / 2;
    QPolygonF p{{xl, yc}, {xl + h, yc - h}, {xr - h, yc - h}, {xr, yc}, {xr - h, yc + h}, {xl + h, yc + h}};
    path.addPolygon(p);
    path.closeSubpath();
}

// The vertical counterpart of hex_h: pointed at yt and yb, t wide around xc.
void hex_v(QPainterPath& path, double xc, double yt, double yb, double t) {
    const double h = t / 2;
    QPolygonF p{{xc, yt}, {xc + h, yt + h}, {xc + h, yb - h}, {xc, yb}, {xc - h, yb - h}, {xc - h, yt + h}};
    path.addPolygon(p);
    path.closeSubpath();
}

// Segments a..g of each digit, as on every seven-segment display.
constexpr std::array<std::string_view, 10> digit_segments = {
    "abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"};

// digit must be 0..9. The edges l, r, top and bottom are the bars' centre lines, inset by t/2 so a
// 2-px bar stays inside the cell; gap trims 0.45 px from each bar end so touching segments stay
// apart.
QPainterPath seven_segment(QRectF cell, int digit) {
    const double t = 2.0, gap = 0.45;
    const double l = cell.left() + t / 2, r = cell.right() - t / 2;
    const double top = cell.top() + t / 2, bottom = cell.bottom() - t / 2, mid = cell.center().y();
    QPainterPath path;
    for (char s : digit_segments[static_cast<std::size_t>(digit)]) {
        switch (s) {
        case 'a':
            hex_h(path, l + gap, r - gap, top, t);
            break;
        case 'g':
            hex_h(path, l + gap, r - gap, mid, t);
            break;
        case 'd':
            hex_h(path, l + gap, r - gap, bottom, t);
            break;
        case 'f':
            hex_v(path, l, top + gap, mid - gap, t);
            break;
        case 'b':
            hex_v(path, r, top + gap, mid - gap, t);
            break;
        case 'e':
            hex_v(path, l, mid + gap, bottom - gap, t);
            break;
        case 'c':
            hex_v(path, r, mid + gap, bottom - gap, t);
            break;
        }
    }
    // Under the default odd-even rule, overlapping segment polygons would cancel into holes;
    // winding fill keeps any overlap solid.
    path.setFillRule(Qt::WindingFill);
    return path;
}

// A cracked egg: split by a zigzag, its cap lifted a little off the lower shell.
void cracked_egg(QPainter& painter, QRectF box) {
    // The egg is inset 1.5 px at each side and 0.6 px at the top, leaving room for the outward
    // bulge of the curves.
    const QRectF egg = box.adjusted(1.5, 0.6, -1.5, 0);
    QPainterPath shell;
    const double cx = egg.center().x();
    shell.moveTo(cx, egg.top());
    // The two cubic halves run from the top centre around the right side to the bottom and back
    // around the left; their control points sit 0.2 to 0.4 px beyond the box for a fuller belly.
    shell.cubicTo(egg.right() + 0.2, egg.top() + 0.3, egg.right() + 0.4, egg.bottom(), cx, egg.bottom());
    shell.cubicTo(egg.left() - 0.4, egg.bottom(), egg.left() - 0.2, egg.top() + 0.3, cx, egg.top());
    const double split = egg.top() + egg.height() * 0.5;
    QPainterPath below;
    below.moveTo(egg.left() - 1, split + 0.6);
    // The zigzag has five points at x = left + i*width/4: odd ones 1.6 px above the split and even
    // ones 0.6 px below, giving teeth 2.2 px deep.
    const int teeth = 4;
    for (int i = 0; i <= teeth; ++i)
        below.lineTo(egg.left() + i * egg.width() / teeth, split + ((i % 2) ? -1.6 : 0.6));
    // The region extends 1 px past the egg's sides and bottom, so intersecting with it keeps the
    // whole lower shell.
    below.lineTo(egg.right() + 1, split + 0.6);
    below.lineTo(egg.right() + 1, egg.bottom() + 1);
    below.lineTo(egg.left() - 1, egg.bottom() + 1);
    below.closeSubpath();
    // The lower shell is the part inside the region; the cap is the shell minus the region moved
    // 1.1 px up, so a 1.1 px crack opens between the two halves.
    painter.drawPath(shell.intersected(below));
    painter.drawPath(shell.subtracted(below.translated(0, -1.1)));
}

} // namespace

// Draws the element inside its designed rect with the painter's current brush; the small x and y
// offsets place each pattern within that rect.
void draw_panel_segment(QPainter& painter, ElementId id) {
    const QRect r = designed_rect(id);
    const int x = r.left(), y = r.top();
    switch (id) {
    case ElementId::im_panel_game_a:
        fill_word(painter, "GAME", x, y + 2);
        fill_word(painter, "A", x + 16, y + 2);
        break;
    case ElementId::im_panel_game_b:
        fill_word(painter, "GAME", x, y + 1);
        fill_word(painter, "B", x + 16, y + 1);
        break;
    case ElementId::im_panel_time_1:
        fill_pattern(painter, clock_face, x, y + 1);
        fill_word(painter, "1", x + 8, y + 2);
        break;
    case ElementId::im_panel_time_2:
        fill_pattern(painter, clock_face, x, y + 1);
        fill_word(painter, "2", x + 9, y + 2);
        break;
    case ElementId::im_panel_alarm:
        fill_word(painter, "ALM", x, y + 1);
        break;
    case ElementId::im_panel_date:
        fill_word(painter, "DATE", x + 1, y + 1);
        break;
    case ElementId::im_panel_chrono:
        fill_word(painter, "CHR", x + 3, y + 1);
        break;
    case ElementId::im_panel_time_am:
        fill_word(painter, "Am", x + 2, y + 1);
        break;
    case ElementId::im_panel_time_pm:
        fill_word(painter, "Pm", x + 1, y + 2);
        break;
    case ElementId::im_panel_time_colon:
        // The colon is two 2x2 dots, 4 px apart.
        painter.drawRect(QRectF(x + 1, y + 2, 2, 2));
        painter.drawRect(QRectF(x + 1, y + 6, 2, 2));
        break;
    case ElementId::im_panel_sound:
        fill_pattern(painter, notes, x, y);
        break;
    case ElementId::im_panel_bell:
        fill_pattern(painter, bell, x, y);
        break;
    case ElementId::im_panel_miss_1:
    case ElementId::im_panel_miss_2:
    case ElementId::im_panel_miss_3:
        cracked_egg(painter, r);
        break;
    default:
        if (is_digit_position(id)) {
            // A digit position is drawn as an 8, every segment, so its drawing covers every glyph
            // that can appear there.
            painter.drawPath(seven_segment(r, 8));
        } else if (is_digit_glyph(id)) {
            // Glyph pictures are counted from im_panel_number_0, and the index is taken modulo 10,
            // so glyph 18 draws an 8. This needs the glyph elements to be adjacent in ElementId.
            const int index = lcd::index_of(id) - lcd::index_of(ElementId::im_panel_number_0);
            painter.drawPath(seven_segment(r, index % 10));
        }
        break;
    }
}

} // namespace skin_art
