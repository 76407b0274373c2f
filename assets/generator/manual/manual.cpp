// The manual of the unit and of the simulator: 24 page pictures, 640 by 430 pixels, 24-bit BMP.
//
// Files written into the program folder:
//   Graphics/Manual/1.bmp .. Graphics/Manual/24.bmp

#include "maker.h"
#include "manual/manual_pages.h"

#include <QImage>

#include <cstdio>

namespace manual {

// Pages count from 1, so page n takes its section and title from pages[n - 1].
void frame(QPainter& p, int n) {
    draw_frame(p, n, QString::fromLatin1(pages[n - 1].section), QString::fromLatin1(pages[n - 1].title));
}

// A gold disc of radius 8.5 with a white rim, its number centred in the 18 by 18 square around the
// centre.
void marker(QPainter& p, const QPointF& centre, int n) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(colour::gold.darker(115));
    p.drawEllipse(centre, 8.5, 8.5);
    p.setPen(Qt::white);
    p.setFont(sans(11, true));
    p.drawText(QRectF(centre.x() - 9, centre.y() - 9, 18, 18), Qt::AlignCenter, QString::number(n));
    p.restore();
}

// A thin line from `from`, ending in a small dot at `to`.
void leader(QPainter& p, const QPointF& from, const QPointF& to) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour::gold.darker(130), 1.2));
    p.drawLine(from, to);
    p.setBrush(colour::gold.darker(130));
    p.setPen(Qt::NoPen);
    p.drawEllipse(to, 2.2, 2.2);
    p.restore();
}

// The text wraps inside box, centred across it and starting at its top; the painter's state is
// restored afterwards.
void caption(QPainter& p, const QRectF& box, const QString& text) {
    p.save();
    p.setPen(colour::grey);
    p.setFont(sans(11, false, true));
    p.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
    p.restore();
}

} // namespace manual

namespace {

using PageFunction = void (*)(QPainter&);

// Page n is drawn by entry n - 1, so the order here is the order of the numbered files.
const PageFunction page_functions[manual::page_count] = {
    manual::page_cover,
    manual::page_contents,
    manual::page_unit,
    manual::page_screen,
    manual::page_watch,
    manual::page_start_game,
    manual::page_games,
    manual::page_scoring,
    manual::page_misses,
    manual::page_high_scores,
    manual::page_simulator,
    manual::page_keyboard,
    manual::page_key_settings,
    manual::page_menu,
    manual::page_fullscreen,
    manual::page_window,
    manual::page_config_ini,
    manual::page_skin_file,
    manual::page_elements,
    manual::page_element_table_1,
    manual::page_element_table_2,
    manual::page_element_table_3,
    manual::page_troubleshooting,
    manual::page_back_cover,
};

void make_manual(const QDir& program_dir) {
    // The fonts are loaded once, before any page is painted.
    manual::load_fonts();
    const QString folder = program_dir.filePath(QStringLiteral("Graphics/Manual"));
    QDir().mkpath(folder);
    for (int n = 1; n <= manual::page_count; ++n) {
        QImage page = manual::blank_page();
        {
            QPainter p(&page);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            page_functions[n - 1](p);
        }
        const QString file = folder + QStringLiteral("/%1.bmp").arg(n);
        // RGB888 has no alpha channel, which gives 24-bit pixels; a failed save is reported and
        // the remaining pages are still written.
        if (!page.convertToFormat(QImage::Format_RGB888).save(file, "BMP"))
            std::fprintf(stderr, "manual: cannot write %s\n", qPrintable(file));
    }
}

// Built during static initialization, this appends the maker to makers(), where main finds it
// under the name "manual".
const RegisterMaker reg("manual", make_manual);

} // namespace
