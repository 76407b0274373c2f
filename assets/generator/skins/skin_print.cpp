#include "skins/skin_print.h"

#include <QFont>
#include <QFontDatabase>
#include <QTransform>

namespace skin_art {

namespace {

// Outlines are taken at a large size and scaled down, so fractional sizes need no font engine rounding.
constexpr int master_size = 100;

QFont master_font(Face face) {
    // The faces are loaded from their files so that no other installed font can stand in for them.
    static const bool loaded = [] {
        for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSerif-Bold.ttf"})
            QFontDatabase::addApplicationFont(QString("/usr/share/fonts/truetype/dejavu/") + file);
        return true;
    }();
    (void)loaded;
    QFont font(face == Face::serif_bold ? "DejaVu Serif" : "DejaVu Sans");
    font.setPixelSize(master_size);
    font.setBold(face != Face::sans);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

} // namespace

QPainterPath text_path(const QString& text, const Lettering& style, QPointF centre) {
    QFont font = master_font(style.face);
    const double scale = style.size / master_size;
    if (style.spacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, style.spacing / scale);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.shear(-style.slant, 0);
    t.scale(scale, scale);
    t.translate(-box.center().x(), -box.center().y());
    return t.map(path);
}

} // namespace skin_art
