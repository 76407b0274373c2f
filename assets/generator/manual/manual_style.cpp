/*
 * Loads the fonts once and supplies the text machinery the manual pages draw with. The font
 * helpers build QFonts by pixel size from family names that load_fonts stores in file-level
 * strings, so load_fonts must run before any of them. Flow is a vertical cursor over one column:
 * each block method lays its text out at y_, moves y_ down and warns on stderr when the column
 * overflows. Text goes through split_words, which turns ** (bold), ` (code) and ^ (italic) markers
 * and newlines into styled words. layout then wraps those words greedily and either measures or
 * draws them.
 */
#include "manual/manual_style.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainterPath>

#include <cmath>
#include <cstdio>

namespace manual {

namespace {

// These family names stay empty until load_fonts runs, and stay empty after a failed load.
QString family_sans;
QString family_condensed;
QString family_mono;
QString family_serif;

// Registers one font file from a fixed system directory and returns its first family name. It
// returns an empty string when the file cannot be added; the failure is only reported, and drawing
// carries on with that empty family.
QString add_font(const char* file) {
    const int id = QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/") +
                                                     QString::fromLatin1(file));
    if (id < 0) {
        std::fprintf(stderr, "manual: font %s is missing (install fonts-dejavu-core)\n", file);
        return {};
    }
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

QFont make_font(const QString& family, int pixel_size, bool bold, bool italic) {
    QFont f(family);
    // Sizes are pixel sizes, not point sizes, so a size means the same number of image pixels
    // whatever DPI the device reports.
    f.setPixelSize(pixel_size);
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setKerning(true);
    return f;
}

// Bit flags. Markers toggle them with ^, so styles combine: **`x`** gives bold | code = 3.
enum Style { plain = 0, bold = 1, code = 2, italic = 4 };

struct Piece {
    QString text;
    int style;
};

// A word is its pieces joined with no space between, so "**SET**:" is one word made of a bold
// "SET" and a plain ":".
struct Word {
    std::vector<Piece> pieces;
    bool line_break = false; // a hard break follows this word
};

// Names that must not be split over two lines.
QString keep_together(QString s) {
    static const char* const pairs[] = {"GAME A", "GAME B", "TIME 1", "TIME 2",   "Game A",    "Game B",
                                        "game A", "game B", "Pim's",  "12:00 AM", "(no sound)"};
    for (const char* pair : pairs) {
        QString glued = QString::fromLatin1(pair);
        // A no-break space still renders as a space, but split_words splits only at ' ', so the
        // pair stays together.
        glued.replace(QLatin1Char(' '), QChar(0x00A0));
        s.replace(QString::fromLatin1(pair), glued);
    }
    return s;
}

// A style carries across spaces and words until its marker appears again, so "**Name plate**"
// gives two bold words. An unclosed marker styles the rest of the text.
std::vector<Word> split_words(const QString& raw) {
    const QString text = keep_together(raw);
    std::vector<Word> words;
    Word current;
    QString piece;
    int style = plain;
    auto flush_piece = [&] {
        if (!piece.isEmpty()) current.pieces.push_back({piece, style});
        piece.clear();
    };
    auto flush_word = [&](bool hard) {
        flush_piece();
        if (!current.pieces.empty() || hard) {
            current.line_break = hard;
            words.push_back(current);
        }
        current = Word{};
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A lone '*' is kept as text. Only a pair toggles bold, and the second '*' is skipped.
        if (c == QLatin1Char('*') && i + 1 < text.size() && text[i + 1] == QLatin1Char('*')) {
            flush_piece();
            style ^= bold;
            ++i;
        } else if (c == QLatin1Char('`')) {
            flush_piece();
            style ^= code;
        } else if (c == QLatin1Char('^')) {
            flush_piece();
            style ^= italic;
        } else if (c == QLatin1Char(' ') && (style & code)) {
            piece += QChar(0x00A0); // a command or a file name stays on one line
        } else if (c == QLatin1Char(' ')) {
            // Runs of spaces yield no empty words, because flush_word drops a word with no pieces
            // unless a hard break is asked for.
            flush_word(false);
        } else if (c == QLatin1Char('\n')) {
            // A newline always produces a word, even an empty one, so "\n\n" gives a blank line.
            flush_word(true);
        } else {
            piece += c;
        }
    }
    // The last word has no trailing space to flush it, so it is flushed here.
    flush_word(false);
    return words;
}

QFont font_for(int style, int px) {
    // Code text is set one pixel smaller in the mono family and never italic.
    if (style & code) return mono(px - 1, style & bold);
    return sans(px, style & bold, style & italic);
}

// Each piece is measured in its own font, since one word may mix styles.
double word_width(const Word& w, int px) {
    double total = 0;
    for (const Piece& piece : w.pieces)
        total += QFontMetricsF(font_for(piece.style, px)).horizontalAdvance(piece.text);
    return total;
}

double line_height(int px) {
    // 12 px text gives round(16.32) = 16 px lines.
    return std::round(px * 1.36);
}

} // namespace

void load_fonts() {
    // The sans family name is the guard, so once the regular sans face has loaded later calls do
    // nothing. If it failed, every call tries again.
    if (!family_sans.isEmpty()) return;
    family_sans = add_font("DejaVuSans.ttf");
    // The bold and italic files are added with their family names unused, so requests for bold or
    // italic can find the real faces.
    add_font("DejaVuSans-Bold.ttf");
    add_font("DejaVuSans-Oblique.ttf");
    add_font("DejaVuSans-BoldOblique.ttf");
    family_condensed = add_font("DejaVuSansCondensed.ttf");
    add_font("DejaVuSansCondensed-Bold.ttf");
    family_mono = add_font("DejaVuSansMono.ttf");
    add_font("DejaVuSansMono-Bold.ttf");
    family_serif = add_font("DejaVuSerif.ttf");
    add_font("DejaVuSerif-Bold.ttf");
    add_font("DejaVuSerif-Italic.ttf");
    add_font("DejaVuSerif-BoldItalic.ttf");
}

QFont sans(int pixel_size, bool b, bool i) {
    return make_font(family_sans, pixel_size, b, i);
}
QFont condensed(int pixel_size, bool b) {
    return make_font(family_condensed, pixel_size, b, false);
}
QFont mono(int pixel_size, bool b) {
    // Fractional advances keep long names as narrow as the font designs them.
    QFont f = make_font(family_mono, pixel_size, b, false);
    f.setHintingPreference(QFont::PreferVerticalHinting);
    return f;
}
QFont serif(int pixel_size, bool b, bool i) {
    return make_font(family_serif, pixel_size, b, i);
}

QImage blank_page() {
    // RGB32 has no alpha channel, so the page starts out as opaque paper.
    QImage img(page_width, page_height, QImage::Format_RGB32);
    img.fill(colour::paper);
    return img;
}

void draw_frame(QPainter& p, int page_no, const QString& section, const QString& title) {
    // save/restore keeps this function's pen and font changes from reaching the caller.
    p.save();
    // Fixed bands: a 24 px navy header with a 2 px gold rule under it, the title from y 32 to 58
    // with its underline at 59–62, and a footer rule at 406 with the footer text from 408 to 428.
    p.fillRect(QRectF(0, 0, page_width, 24), colour::navy);
    p.fillRect(QRectF(0, 24, page_width, 2), colour::gold);
    p.setPen(Qt::white);
    p.setFont(sans(11, true));
    p.drawText(QRectF(margin_left, 0, 300, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("KORVEL Zendrathon Q50"));
    p.setPen(QColor(250, 214, 140));
    p.setFont(sans(11));
    p.drawText(QRectF(300, 0, margin_right - 300, 24), Qt::AlignRight | Qt::AlignVCenter, section);

    p.setPen(colour::navy);
    p.setFont(sans(19, true));
    p.drawText(QRectF(margin_left, 32, margin_right - margin_left, 26), Qt::AlignLeft | Qt::AlignVCenter,
               title);
    p.fillRect(QRectF(margin_left, 59, 44, 3), colour::gold);
    p.fillRect(QRectF(margin_left + 46, 60, margin_right - margin_left - 46, 1), colour::rule);

    p.fillRect(QRectF(margin_left, 406, margin_right - margin_left, 1), colour::rule);
    p.setPen(colour::grey);
    p.setFont(sans(11));
    p.drawText(QRectF(margin_left, 408, 300, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Velmora \u00b7 Instruction manual"));
    p.setFont(sans(11, true));
    p.drawText(QRectF(margin_right - 100, 408, 100, 20), Qt::AlignRight | Qt::AlignVCenter,
               QString::number(page_no));
    p.restore();
}

void fit_text(QPainter& p, const QRectF& box, const QString& text, QFont font, int flags) {
    // Steps the pixel size down by 1 from the font's own size until the width fits and the height
    // is at most the box plus 2 px. The loop stops after trying 5 px, so text still too big at
    // that size is drawn at 5 px and overflows.
    double px = font.pixelSize();
    while (px > 4) {
        font.setPixelSize(int(px));
        const QFontMetricsF fm(font);
        if (fm.horizontalAdvance(text) <= box.width() && fm.height() <= box.height() + 2) break;
        px -= 1;
    }
    p.setFont(font);
    p.drawText(box, flags, text);
}

Flow::Flow(QPainter& p, int page_no, double x, double top, double width, double bottom)
    : p_(p), page_no_(page_no), x_(x), y_(top), width_(width), bottom_(bottom) {}

// Wraps greedily: each word goes on the current line if it fits after a space, otherwise it starts
// a new line. With draw false only the height is worked out, which lets callers size boxes and
// rows before painting. The result is the number of lines times line_height.
double Flow::layout(const QString& text, double x, double y, double width, int px, bool draw,
                    const QColor& ink) const {
    const std::vector<Word> words = split_words(text);
    const double lh = line_height(px);
    // The word gap and the baseline come from plain sans at the body size, whatever style the
    // words carry.
    const double space = QFontMetricsF(sans(px)).horizontalAdvance(QLatin1Char(' '));
    const double ascent = QFontMetricsF(sans(px)).ascent();
    double cx = 0;
    double line = 0;
    bool line_empty = true;
    for (const Word& w : words) {
        const double ww = word_width(w, px);
        // A word wider than the column is reported but still placed, alone on its line, and runs
        // past the right edge.
        if (ww > width + 0.5)
            std::fprintf(stderr, "manual page %d: word too wide: %s\n", page_no_,
                         qPrintable(w.pieces.empty() ? QString() : w.pieces.front().text));
        // No wrap happens before the first word of a line, which is why the over-wide word above
        // still gets a place.
        if (!line_empty && cx + space + ww > width) {
            line += 1;
            cx = 0;
            line_empty = true;
        }
        if (!line_empty) cx += space;
        if (draw) {
            double px_x = x + cx;
            for (const Piece& piece : w.pieces) {
                const QFont f = font_for(piece.style, px);
                p_.setFont(f);
                if (piece.style & code) {
                    const double pw = QFontMetricsF(f).horizontalAdvance(piece.text);
                    // Code pieces get a tinted box that is 1 px wider on each side and 2 px
                    // shorter than the line, drawn before the text.
                    p_.fillRect(QRectF(px_x - 1, y + line * lh + 1, pw + 2, lh - 2), QColor(238, 241, 246));
                    p_.setPen(QColor(20, 50, 100));
                } else {
                    p_.setPen(ink);
                }
                // The baseline is the line top plus the sans ascent plus 1 px.
                p_.drawText(QPointF(px_x, y + line * lh + ascent + 1), piece.text);
                px_x += QFontMetricsF(f).horizontalAdvance(piece.text);
            }
        }
        cx += ww;
        // Together with the next line, this makes line_empty false once any word with pieces is
        // placed. An empty hard-break word leaves it as it was.
        line_empty = w.pieces.empty() && line_empty;
        if (!w.pieces.empty()) line_empty = false;
        if (w.line_break) {
            line += 1;
            cx = 0;
            line_empty = true;
        }
    }
    // A trailing newline leaves an empty last line, which is not counted: "a\n" and "a" both
    // return one line, 16 px at 12 px text. Text with no words still returns one line.
    if (line_empty && line > 0) return line * lh;
    return (line + 1) * lh;
}

double Flow::measure(const QString& text, double width, int font_px) const {
    return layout(text, 0, 0, width, font_px, false);
}

void Flow::check(const char* what) const {
    // There is 0.5 px of tolerance. Overflow is only reported; nothing is clipped or moved.
    if (y_ > bottom_ + 0.5)
        std::fprintf(stderr, "manual page %d: %s runs %.0f px below the column\n", page_no_, what,
                     y_ - bottom_);
}

void Flow::heading(const QString& text) {
    // A heading gets 4 px of extra space above it, except within 2 px of content_top, so a heading
    // at the top of a column is not pushed down.
    if (y_ > content_top + 2) y_ += 4;
    p_.setFont(sans(14, true));
    p_.setPen(colour::sky.darker(140));
    p_.drawText(QRectF(x_, y_, width_, 20), Qt::AlignLeft | Qt::AlignVCenter, text);
    y_ += 22;
    check("heading");
}

void Flow::para(const QString& text, double indent) {
    // Body text is always 12 px. A paragraph is followed by 5 px of space, a bullet by 3 px and a
    // numbered item by 4 px.
    y_ += layout(text, x_ + indent, y_, width_ - indent, 12, true) + 5;
    check("paragraph");
}

void Flow::bullet(const QString& text) {
    p_.setPen(Qt::NoPen);
    p_.setBrush(colour::gold);
    // The 5 px dot at y_ + 6 sits about mid-height on the first 16 px line, and the text starts 14
    // px in.
    p_.drawEllipse(QRectF(x_ + 3, y_ + 6, 5, 5));
    y_ += layout(text, x_ + 14, y_, width_ - 14, 12, true) + 3;
    check("list item");
}

void Flow::numbered(int n, const QString& text) {
    p_.setPen(Qt::NoPen);
    p_.setBrush(colour::sky);
    // A 15 px disc with the number centred in it; the item's text is indented 21 px.
    p_.drawEllipse(QRectF(x_, y_ + 1, 15, 15));
    p_.setPen(Qt::white);
    p_.setFont(sans(10, true));
    p_.drawText(QRectF(x_, y_ + 1, 15, 15), Qt::AlignCenter, QString::number(n));
    y_ += layout(text, x_ + 21, y_, width_ - 21, 12, true) + 4;
    check("numbered item");
}

void Flow::note(const QString& title, const QString& text) {
    const double inner = width_ - 24;
    // The text is measured first so the box can be drawn at full size before the text goes on top.
    // The box is 24 px narrower than the column and 26 px taller than the text: 21 px for the
    // title and 5 px below. Two lines at 12 px make a 58 px box and move y_ by 64.
    const double h = layout(text, 0, 0, inner, 12, false) + 26;
    p_.setPen(Qt::NoPen);
    p_.setBrush(colour::gold_pale);
    p_.drawRoundedRect(QRectF(x_, y_, width_, h), 4, 4);
    p_.fillRect(QRectF(x_, y_, 4, h), colour::gold);
    p_.setPen(QColor(150, 96, 0));
    p_.setFont(sans(12, true));
    p_.drawText(QRectF(x_ + 14, y_ + 4, inner, 16), Qt::AlignLeft | Qt::AlignVCenter, title);
    layout(text, x_ + 14, y_ + 21, inner, 12, true);
    y_ += h + 6;
    check("note");
}

void Flow::table(const std::vector<double>& widths, const std::vector<QStringList>& rows,
                 const TableStyle& st) {
    double total = 0;
    for (double w : widths)
        total += w;
    // Columns are never shrunk to fit the Flow; extra width is only reported.
    if (total > width_ + 0.5)
        std::fprintf(stderr, "manual page %d: table is %.0f px wider than its column\n", page_no_,
                     total - width_);
    // Each row is measured cell by cell, then filled, then drawn, because the fill has to go down
    // before the text. The row height is the tallest cell plus twice pad_y plus 2.
    for (size_t r = 0; r < rows.size(); ++r) {
        const bool head = st.header && r == 0;
        double h = 0;
        // Cells past the last width are ignored, and a short row leaves its remaining columns
        // empty.
        for (size_t c = 0; c < widths.size() && c < size_t(rows[r].size()); ++c) {
            QString cell = rows[r][int(c)];
            // Header cells are wrapped in ** so layout sets them bold. The same wrapping is
            // repeated when drawing, so the measured and drawn text match.
            if (head) cell = QStringLiteral("**") + cell + QStringLiteral("**");
            h = std::max(h, layout(cell, 0, 0, widths[c] - 2 * st.pad_x, st.font_px, false));
        }
        h += 2 * st.pad_y + 2;
        // With zebra on, rows 0, 2, 4 and so on get the pale fill. When there is a header, row 0
        // is the header, so the shading starts on row 2.
        QColor fill = head ? st.head_fill : (st.zebra && r % 2 == 0 ? colour::sky_pale : colour::paper);
        p_.fillRect(QRectF(x_, y_, total, h), fill);
        double cx = x_;
        for (size_t c = 0; c < widths.size() && c < size_t(rows[r].size()); ++c) {
            QString cell = rows[r][int(c)];
            if (head) cell = QStringLiteral("**") + cell + QStringLiteral("**");
            layout(cell, cx + st.pad_x, y_ + st.pad_y, widths[c] - 2 * st.pad_x, st.font_px, true,
                   head ? QColor(Qt::white) : colour::ink);
            cx += widths[c];
        }
        // The 1 px rule is drawn inside the bottom of each row, so the row height already includes
        // it.
        p_.fillRect(QRectF(x_, y_ + h - 1, total, 1), colour::rule);
        y_ += h;
    }
    y_ += 6;
    check("table");
}

} // namespace manual
