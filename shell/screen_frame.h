#pragma once
// The one picture of the main window: its ground and every visible element composed in stacking order.
// The window, the off-screen skin renderer and the tests all draw through this class, so what they show is
// the same pixel for pixel. The frame is kept between paints and composed again only where elements
// changed.

#include "lcd/lcd.h"
#include "skin/skin_loader.h"

#include <QImage>
#include <QRegion>

#include <array>

namespace shell {

class ScreenFrame {
  public:
    // Composes the whole frame anew for a skin's look (after applying a skin or switching display mode).
    void set_look(const skin::SkinLook& look, const lcd::Lcd& window);
    // Composes again what changed in `window` since the last call; returns the changed area. Fast when
    // nothing changed.
    QRegion update(const lcd::Lcd& window);

    const skin::SkinLook& look() const { return look_; }
    // Premultiplied ARGB of the client size; in windowed mode the see-through pixels have alpha 0.
    const QImage& image() const { return image_; }
    // Windowed mode: the pixels that are not see-through, which the window takes as its shape. Empty in
    // full-screen mode, where the window has no shape.
    const QRegion& shape() const { return shape_; }
    // Grows when the shape changes, so the window sets its mask only then.
    int shape_revision() const { return shape_revision_; }

  private:
    struct Seen {
        bool visible = false;
        const lcd::PictureData* picture = nullptr;
        int left = 0, top = 0, width = 0, height = 0;
        friend bool operator==(const Seen&, const Seen&) = default;
    };
    void compose(const QRegion& area, const lcd::Lcd& window);
    void remember(const lcd::Lcd& window);
    void rebuild_shape();

    skin::SkinLook look_;
    QImage image_;
    QRegion shape_;
    int shape_revision_ = 0;
    std::array<Seen, lcd::element_count> seen_{};
};

// Paints the ground and every visible element, bottom to top, over the painter's clip. Each element is cut
// to its own rectangle; the SET button's picture is stretched to it, and a backdrop is stretched or centred
// as the look says.
void paint_elements(QPainter& painter, const lcd::Lcd& window, const skin::SkinLook& look);

} // namespace shell
