/*
 * Builds the dialogs' own controls: fonts, pictures read from the program folder, link labels and
 * picture-only buttons. make_link sizes a ClickLabel from its designed rectangle and from the
 * parent's width at the time of the call, so that width decides how far a link may grow.
 */
#include "shell/dialog_widgets.h"

#include "shell/qt_image.h"
#include "skin/paths.h"
#include "skin/picture.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace shell {

namespace {

// Gap kept between a link and its dialog's right edge.
constexpr int link_margin = 4;
// Smallest pixel size make_link shrinks a link to.
constexpr int min_link_size = 9;

} // namespace

QFont dialog_font(int pixel_size, bool bold, bool italic) {
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("DejaVu Sans Condensed")});
    font.setPixelSize(pixel_size);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QPixmap program_picture(const std::filesystem::path& program_dir, std::string_view relative_path) {
    const skin::PictureLoad load = skin::load_picture(skin::resolve_path(program_dir, relative_path), false);
    return load ? QPixmap::fromImage(qimage_of(load.picture)) : QPixmap();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // The release point is checked against rect(), so a press dragged off the label before release
    // calls nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && on_click)
        on_click();
}

ClickLabel* make_link(QWidget* parent, const QString& text, const QRect& designed, const QFont& font,
                      const QColor& colour) {
    auto* label = new ClickLabel(text, parent);
    QFont link_font = font;
    link_font.setBold(true);
    link_font.setUnderline(true);
    // Room runs from the link's left edge to the right margin, never less than the designed width:
    // a parent 400 wide with the link at left 100 gives 400 - 100 - 4 = 296.
    const int room = std::max(designed.width(), parent->width() - designed.left() - link_margin);
    // One pixel at a time. pixelSize() is -1 for a font set in points, so only pixel-sized fonts
    // shrink.
    while (QFontMetrics(link_font).horizontalAdvance(text) > room && link_font.pixelSize() > min_link_size)
        link_font.setPixelSize(link_font.pixelSize() - 1);
    label->setFont(link_font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setCursor(Qt::PointingHandCursor);
    label->setGeometry(designed);
    // The text's own width, held between the designed width and the room, for example 200 for a
    // 150-wide design; the designed height is kept.
    label->resize(std::clamp(label->sizeHint().width(), designed.width(), room), designed.height());
    return label;
}

void PictureButton::set_picture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Unscaled from the top-left corner; a null picture draws nothing.
    painter.drawPixmap(0, 0, picture_);
}

} // namespace shell
