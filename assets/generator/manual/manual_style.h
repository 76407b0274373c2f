#pragma once
// The look of the printed manual: page frame, fonts, colours and a small text flow that wraps marked-up
// paragraphs, lists and tables inside a column. Text that does not fit is reported on stderr, so a page
// that overflows is noticed when the generator runs rather than when someone reads the manual.
//
// Markup inside a paragraph: **bold**, `mono` (names of files, keys and settings), ^italic^.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

namespace manual {

inline constexpr int page_width = 640;
inline constexpr int page_height = 430;
inline constexpr int page_count = 24;

// Content area shared by every inner page.
inline constexpr double margin_left = 26;
inline constexpr double margin_right = 614;
inline constexpr double content_top = 68;
inline constexpr double content_bottom = 398;

namespace colour {
inline const QColor navy{8, 41, 82};
inline const QColor sky{70, 120, 190};
inline const QColor sky_pale{232, 240, 250};
inline const QColor gold{232, 163, 23};
inline const QColor gold_pale{253, 243, 219};
inline const QColor ink{26, 28, 34};
inline const QColor grey{96, 100, 110};
inline const QColor rule{184, 196, 214};
inline const QColor paper{255, 255, 255};
inline const QColor lcd_glass{200, 206, 186};
inline const QColor lcd_ghost{186, 192, 172};
inline const QColor lcd_segment{30, 36, 38};
} // namespace colour

// Fonts are loaded from the DejaVu files themselves, so the pages look the same on every machine.
void load_fonts();
QFont sans(int pixel_size, bool bold = false, bool italic = false);
QFont condensed(int pixel_size, bool bold = false);
QFont mono(int pixel_size, bool bold = false);
QFont serif(int pixel_size, bool bold = false, bool italic = false);

// A fresh page image with antialiased painting; the painter belongs to the caller.
QImage blank_page();

// Header band, page title and footer of an inner page.
void draw_frame(QPainter& p, int page_no, const QString& section, const QString& title);

// Draws text so that it fits the box, shrinking the font when needed.
void fit_text(QPainter& p, const QRectF& box, const QString& text, QFont font, int flags = Qt::AlignCenter);

struct TableStyle {
    int font_px = 12;
    double pad_x = 5;
    double pad_y = 2;
    bool header = true;
    bool zebra = true;
    QColor head_fill = colour::navy;
};

class Flow {
  public:
    // A column from x to x + width, written from top downward until bottom.
    Flow(QPainter& p, int page_no, double x, double top, double width, double bottom = content_bottom);

    void heading(const QString& text);
    void para(const QString& text, double indent = 0);
    void bullet(const QString& text);
    void numbered(int n, const QString& text);
    void note(const QString& title, const QString& text);
    void table(const std::vector<double>& widths, const std::vector<QStringList>& rows,
               const TableStyle& style = {});
    void gap(double h) { y_ += h; }

    double y() const { return y_; }
    void set_y(double y) { y_ = y; }
    double x() const { return x_; }
    double width() const { return width_; }

    // Height that a paragraph would take in this column, without drawing it.
    double measure(const QString& text, double width, int font_px = 12) const;

  private:
    double layout(const QString& text, double x, double y, double width, int font_px, bool draw,
                  const QColor& ink = colour::ink) const;
    void check(const char* what) const;

    QPainter& p_;
    int page_no_;
    double x_;
    double y_;
    double width_;
    double bottom_;
};

} // namespace manual
