/*
 * Turns the pictures and places that a skin maker hands over into a skin folder. place saves each
 * file name's picture once and records the rect, the file name and the shown image in the slot of
 * the element's index. finish then writes Skin.ini with one [ImageN] section per element in index
 * order, and composes the preview from the recorded shown images in lcd::stacking_order. Any
 * failed write prints a message and ends the process with status 1, so callers never handle
 * errors. on_ground and without_ground form a pair around the rule that a BMP's bottom-left pixel
 * names its ground colour.
 */
#include "skins/skin_writer.h"

#include "png_file.h"
#include "skins/skin_art.h"

#include "lcd/stacking.h"

#include <QFile>
#include <QPainter>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

namespace skin_art {

using lcd::ElementId;

namespace {

// Never returns, so callers continue only when a write succeeded.
[[noreturn]] void fail(const QString& what) {
    std::fprintf(stderr, "skin generator: %s\n", qPrintable(what));
    std::exit(1);
}

// The format comes from the extension, lower-cased. PNG keeps alpha through ARGB32; BMP and JPEG
// are flattened to RGB888, and JPEG uses quality 92. Any other extension leaves ok false and
// fails.
void save(const QImage& picture, const QString& path) {
    const QString ext = path.section('.', -1).toLower();
    bool ok = false;
    if (ext == "png")
        ok = write_png(picture.convertToFormat(QImage::Format_ARGB32), path);
    else if (ext == "bmp")
        ok = picture.convertToFormat(QImage::Format_RGB888).save(path, "BMP");
    else if (ext == "jpg" || ext == "jpeg")
        ok = picture.convertToFormat(QImage::Format_RGB888).save(path, "JPG", 92);
    if (!ok) fail("cannot write " + path);
}

// Element roles for the comments of the skin file, so a user editing it knows what each section is.
QString role(ElementId id) {
    // These three roles depend on the element itself; all other roles follow from the name, with
    // the _down test first, so a pressed picture is never labelled as the button itself.
    switch (id) {
    case ElementId::im_background:
        return "the picture of the whole unit";
    case ElementId::im_background_screen_top:
        return "glass laid over the screen, above every segment";
    case ElementId::btn_set_top:
        return "SET button (no function; its picture is stretched to its size)";
    default:
        break;
    }
    const std::string_view name = lcd::element_name(id);
    if (name.ends_with("_down")) return "pressed picture, lying under the button";
    if (name.ends_with("_top") && name.starts_with("btn_")) return "the button itself";
    if (is_digit_glyph(id)) return "digit picture, copied into the digit positions; never shown itself";
    if (is_digit_position(id)) return "digit position; shows copies of the digit pictures";
    return "LCD segment";
}

} // namespace

QImage on_ground(const QImage& picture, QColor ground) {
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(ground);
    QPainter p(&flat);
    p.drawImage(0, 0, picture);
    p.end();
    // The program takes the ground from the bottom-left pixel, so if a segment covered it, the
    // wrong colour would be dropped from the picture.
    if (flat.pixelColor(0, flat.height() - 1) != ground) fail("a BMP segment covers its bottom-left pixel");
    return flat;
}

// Every pixel exactly equal to the bottom-left one becomes fully transparent; all others stay
// opaque, because the source is an opaque flat picture.
QImage without_ground(const QImage& flat) {
    QImage out = flat.convertToFormat(QImage::Format_ARGB32);
    const QRgb ground = out.pixel(0, out.height() - 1);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if (out.pixel(x, y) == ground) out.setPixel(x, y, qRgba(0, 0, 0, 0));
    return out;
}

// Blue comes first, as two lower-case hex digits padded with zero: magenta (255, 0, 255) gives
// "$00ff00ff" and (18, 20, 44) gives "$002c1412".
QString colour_text(QColor c) {
    return QString("$00%1%2%3")
        .arg(c.blue(), 2, 16, QChar('0'))
        .arg(c.green(), 2, 16, QChar('0'))
        .arg(c.red(), 2, 16, QChar('0'));
}

SkinWriter::SkinWriter(QDir dir, QString title, QSize unit_size)
    : dir_(std::move(dir)), title_(std::move(title)), unit_size_(unit_size) {
    // mkpath(".") also creates any missing parent folders.
    if (!dir_.mkpath(".")) fail("cannot create " + dir_.path());
}

void SkinWriter::place(ElementId id, QRect rect, const QString& file, const QImage& picture,
                       const QImage& shown) {
    // Only the first picture placed under a file name is saved. A later element with the same name
    // still records its own shown image, and compose uses that image even where it differs from
    // the file.
    if (!written_.contains(file)) {
        save(picture, dir_.filePath(file));
        written_[file] = true;
    }
    placed_[static_cast<std::size_t>(lcd::index_of(id))] = {rect, file, shown.isNull() ? picture : shown};
}

void SkinWriter::place_without_picture(ElementId id, QRect rect) {
    // An empty file name is written as "nil" by finish, and the null image makes compose skip the
    // element.
    placed_[static_cast<std::size_t>(lcd::index_of(id))] = {rect, QString(), QImage()};
}

void SkinWriter::write_picture(const QString& file, const QImage& picture) {
    save(picture, dir_.filePath(file));
}

Scene all_segments_scene() {
    Scene s;
    for (int i = 0; i < lcd::skin_element_count; ++i) {
        const auto id = static_cast<ElementId>(i);
        // Digit glyph pictures stay unlit because they only feed the digit positions.
        s.lit[static_cast<std::size_t>(i)] = is_lcd_element(id) && !is_digit_glyph(id);
    }
    // Four 8s and glyph 18, which panel drawing reduces to an 8 (18 % 10).
    s.digits = {8, 8, 8, 8, 18};
    return s;
}

Scene sample_game_scene() {
    Scene s;
    for (ElementId id :
         {ElementId::im_panel_game_a, ElementId::im_panel_sound, ElementId::im_panel_miss_1,
          ElementId::im_hero_2_1, ElementId::im_hero_2_2, ElementId::im_item_1_4, ElementId::im_item_2_2,
          ElementId::im_item_3_5, ElementId::im_item_top_2_1, ElementId::im_item_top_2_3,
          ElementId::im_panel_digit_pos_2, ElementId::im_panel_digit_pos_3, ElementId::im_panel_digit_pos_4})
        s.lit[static_cast<std::size_t>(lcd::index_of(id))] = true;
    // Positions 2 to 4 show the score 1, 2, 0; positions 1 and 5 show nothing. The positions must
    // also be lit above for the digits to show.
    s.digits = {-1, 1, 2, 0, -1};
    return s;
}

// Draws elements back to front in lcd::stacking_order onto a transparent unit-sized image.
// Elements that are not LCD parts and not pressed pictures always draw; the rest draw only when
// lit.
QImage SkinWriter::compose(const Scene& scene) const {
    const auto& lit = scene.lit;
    QImage unit(unit_size_, QImage::Format_ARGB32_Premultiplied);
    unit.fill(Qt::transparent);
    QPainter p(&unit);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (ElementId id : lcd::stacking_order) {
        if (lcd::index_of(id) >= lcd::skin_element_count) continue; // backdrop, logo, game-menu button
        const Placed& e = placed_[static_cast<std::size_t>(lcd::index_of(id))];
        const bool always =
            !is_lcd_element(id) && !std::string_view(lcd::element_name(id)).ends_with("_down");
        if (!(always || lit[static_cast<std::size_t>(lcd::index_of(id))])) continue;
        QImage shown = e.shown;
        if (is_digit_position(id)) {
            // The digit slot is the position's offset from im_panel_digit_pos_1, so the five
            // positions must be adjacent in ElementId. The glyph then picks the picture stored at
            // im_panel_number_0 plus that glyph.
            const int glyph = scene.digits[static_cast<std::size_t>(
                lcd::index_of(id) - lcd::index_of(ElementId::im_panel_digit_pos_1))];
            if (glyph < 0) continue;
            shown =
                placed_[static_cast<std::size_t>(lcd::index_of(ElementId::im_panel_number_0) + glyph)].shown;
        }
        if (shown.isNull()) continue;
        if (id == ElementId::btn_set_top) {
            // SET is the only element stretched to its rect.
            p.drawImage(e.rect, shown);
        } else {
            p.save();
            // Other pictures are drawn at their own size, and the clip keeps a larger picture from
            // spilling outside its rect.
            p.setClipRect(e.rect);
            p.drawImage(e.rect.topLeft(), shown);
            p.restore();
        }
    }
    p.end();
    return unit;
}

void SkinWriter::finish() const {
    QFile file(dir_.filePath("Skin.ini"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) fail("cannot write " + file.fileName());
    QTextStream out(&file);
    // Every line ends in CR LF.
    const auto line = [&](const QString& text) { out << text << "\r\n"; };
    line("; " + title_);
    line("; Skin description: the unit's size, the place and picture of each of its 104 elements, the");
    line("; see-through colour of the shaped window and what surrounds the unit in full-screen mode.");
    line("; Picture names are relative to this folder (BMP, PNG or JPEG). Filename=nil keeps no picture.");
    line("; Colours are $00bbggrr. Positions and sizes are pixels from the unit's top-left corner.");
    line("");
    line("[Common]");
    line(QString("GameHeight=%1").arg(unit_size_.height()));
    line(QString("GameWidth=%1").arg(unit_size_.width()));
    line("");
    line("; Full-screen mode. GameOffsetX/Y: the unit's place on the screen (Center or 0: centred");
    line("; horizontally, at the top edge). LogoPosition: 0 top left, 1 top right, 2 bottom left, 3 bottom "
         "right.");
    line("[Fullscreen]");
    line("BackdropFile=" + fullscreen.backdrop_file);
    line(QString("BackdropStretch=%1").arg(fullscreen.backdrop_stretch));
    line("BgColor=" + colour_text(fullscreen.bg_color));
    line("GameOffsetX=" + fullscreen.game_offset_x);
    line("GameOffsetY=" + fullscreen.game_offset_y);
    line("LogoFile=" + fullscreen.logo_file);
    line(QString("LogoPosition=%1").arg(fullscreen.logo_position));
    line("");
    line("; Windowed mode: pixels of this colour are see-through and let clicks pass.");
    line("[Shaped]");
    line("TranspColor=" + colour_text(transp_color));
    for (int i = 0; i < lcd::skin_element_count; ++i) {
        const auto id = static_cast<ElementId>(i);
        const Placed& e = placed_[static_cast<std::size_t>(i)];
        line("");
        line(QString("; %1: %2")
                 .arg(QString::fromLatin1(lcd::element_name(id).data(),
                                          static_cast<int>(lcd::element_name(id).size())),
                      role(id)));
        // Sections are numbered from 1, so element index 0 becomes [Image1].
        line(QString("[Image%1]").arg(i + 1));
        line("Filename=" + (e.file.isEmpty() ? QString("nil") : e.file));
        line(QString("Height=%1").arg(e.rect.height()));
        line(QString("Left=%1").arg(e.rect.left()));
        line(QString("Top=%1").arg(e.rect.top()));
        line(QString("Width=%1").arg(e.rect.width()));
    }
    out.flush();
    // Buffered writes surface only after the flush, so the error check comes after it.
    if (file.error() != QFileDevice::NoError) fail("cannot write " + file.fileName());

    const QImage unit = compose(sample_game_scene());
    // Centred in the splash screen's preview box, a preview of at most this size stays inside the frame the
    // splash background draws there and ends above the "SKIN PREVIEW" caption at the foot of the box.
    const QSize fit = unit.size().scaled(QSize(312, 320), Qt::KeepAspectRatio);
    save(unit.scaled(fit, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), dir_.filePath("SkinPreview.png"));
}

} // namespace skin_art
