#pragma once
// The one picture of the main window: its ground and every visible element composed in stacking order, in
// plain pixels (premultiplied ARGB words, as lcd/picture_data.h lays them out). The desktop window, the web
// page, the off-screen skin renderer and the tests all draw through this class, so what they show is the
// same pixel for pixel. The frame is kept between paints and composed again only where elements changed.

#include "frame/rect.h"
#include "lcd/lcd.h"
#include "skin/skin_loader.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace frame {

class ScreenFrame {
  public:
    // Composes the whole frame anew for a skin's look (after applying a skin or switching display mode).
    void set_look(const skin::SkinLook& look, const lcd::Lcd& window);
    // Composes again what changed in `window` since the last call; returns the changed areas (they may
    // overlap). Fast when nothing changed.
    std::vector<Rect> update(const lcd::Lcd& window);

    const skin::SkinLook& look() const { return look_; }
    int width() const { return look_.client_width; }
    int height() const { return look_.client_height; }
    // The client size's pixels, row after row; in windowed mode the see-through pixels are 0 (alpha 0).
    std::span<const std::uint32_t> pixels() const;
    std::uint32_t pixel(int x, int y) const { return pixels_[index(x, y)]; }
    // Windowed mode: the pixels that are not see-through, as rectangles, which the window takes as its
    // shape. Empty in full-screen mode, where the window has no shape.
    const std::vector<Rect>& shape() const { return shape_; }
    // Grows when the shape changes, so the window sets its shape only then.
    int shape_revision() const { return shape_revision_; }

  private:
    struct Seen {
        bool visible = false;
        const lcd::PictureData* picture = nullptr;
        int left = 0, top = 0, width = 0, height = 0;
        friend bool operator==(const Seen&, const Seen&) = default;
    };
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x);
    }
    void compose(const Rect& area, const lcd::Lcd& window);
    void remember(const lcd::Lcd& window);
    // Which pixels of `area` are see-through (alpha 0), row after row.
    std::vector<bool> see_through(const Rect& area) const;
    void rebuild_shape();

    skin::SkinLook look_;
    std::unique_ptr<std::uint32_t[]> pixels_;
    std::vector<Rect> shape_;
    int shape_revision_ = 0;
    std::array<Seen, lcd::element_count> seen_{};
};

} // namespace frame
