/*
 * Composes the frame's pixel buffer from the ground colour and the window's visible element
 * pictures, and keeps it current between paints. set_look allocates the buffer, composes all of
 * it, records each element's state in seen_ and rebuilds the shape. update compares each element
 * with its recorded state and composes again only the old and new rectangles of the elements that
 * differ. With a colour key, pixels left exactly the ground colour become alpha 0. The shape is
 * then rebuilt only when the see-through pixels of a changed area differ. Canvas does the pixel
 * work, blending premultiplied words with over.
 */
#include "frame/screen_frame.h"

#include "frame/bands.h"
#include "lcd/picture_data.h"
#include "lcd/stacking.h"

#include <algorithm>
#include <cstddef>

namespace frame {
namespace {

using lcd::ElementId;

std::uint32_t opaque(skin::Colour c) {
    return 0xff000000u | static_cast<std::uint32_t>(c.red()) << 16 |
           static_cast<std::uint32_t>(c.green()) << 8 | static_cast<std::uint32_t>(c.blue());
}

// Each of a premultiplied pixel's four channels times a / 255, rounded: two channels at a time.
std::uint32_t byte_mul(std::uint32_t x, std::uint32_t a) {
    std::uint32_t t = (x & 0xff00ffu) * a;
    // Red and blue sit in separate 16-bit lanes, so one multiply handles both without carries
    // crossing. Adding t >> 8 and 0x80 divides by 255 with rounding: 255 × 255 = 65025, plus 254,
    // plus 128 is 65407, and shifted right by 8 that gives 255.
    t = ((t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8) & 0xff00ffu;
    x = ((x >> 8) & 0xff00ffu) * a;
    // Alpha and green are rounded the same way, but they are masked with 0xff00ff00, which leaves
    // them in their own bytes with no shift back.
    x = (x + ((x >> 8) & 0xff00ffu) + 0x800080u) & 0xff00ff00u;
    return x | t;
}

// `source` laid over `ground`, both premultiplied.
std::uint32_t over(std::uint32_t source, std::uint32_t ground) {
    const std::uint32_t alpha = source >> 24;
    if (alpha == 255) return source;
    if (alpha == 0) return ground;
    // Premultiplied source-over adds the source to the ground scaled by (255 − alpha) / 255. The
    // two early returns skip that arithmetic for opaque and fully clear sources.
    return source + byte_mul(ground, 255 - alpha);
}

Rect rect_of(const lcd::Element& e) {
    return {e.left, e.top, e.width, e.height};
}

class Canvas {
  public:
    Canvas(std::uint32_t* pixels, int width) : pixels_(pixels), width_(width) {}

    std::uint32_t* row(int y) const { return pixels_ + static_cast<std::ptrdiff_t>(y) * width_; }

    void fill(const Rect& r, std::uint32_t pixel) const {
        for (int y = r.top; y < r.bottom(); ++y)
            std::fill_n(row(y) + r.left, r.width, pixel);
    }

    // The picture at its own size with its top-left corner at (x0, y0), inside `clip` only.
    void draw(const lcd::PictureData& picture, int x0, int y0, const Rect& clip) const {
        // Cutting the picture's rectangle to the clip keeps every read and write inside both. An
        // empty intersection has height 0, so the loop does not run.
        const Rect r = clip.intersected({x0, y0, picture.width(), picture.height()});
        const std::span<const std::uint32_t> source = picture.pixels();
        for (int y = r.top; y < r.bottom(); ++y) {
            const std::uint32_t* s =
                source.data() + static_cast<std::ptrdiff_t>(y - y0) * picture.width() + (r.left - x0);
            std::uint32_t* d = row(y) + r.left;
            for (int i = 0; i < r.width; ++i)
                d[i] = over(s[i], d[i]);
        }
    }

    // The picture stretched over `to`, each pixel taking the picture's pixel under its centre, inside
    // `clip` only.
    void draw_stretched(const lcd::PictureData& picture, const Rect& to, const Rect& clip) const {
        const Rect r = clip.intersected(to);
        // An empty target also makes r empty, so source_index never divides by a zero size.
        if (r.empty() || picture.width() <= 0 || picture.height() <= 0) return;
        // Computes floor((at + 0.5) × from / size) in integers, widened so the product cannot
        // overflow an int. For a 2-pixel picture stretched over 5 pixels, offsets 0 to 4 map to 0,
        // 0, 1, 1, 1.
        const auto source_index = [](int at, int from, int size) {
            return static_cast<int>((2 * static_cast<long long>(at) + 1) * from /
                                    (2 * static_cast<long long>(size)));
        };
        for (int y = r.top; y < r.bottom(); ++y) {
            const int sy = source_index(y - to.top, picture.height(), to.height);
            std::uint32_t* d = row(y);
            for (int x = r.left; x < r.right(); ++x)
                d[x] = over(picture.pixel(source_index(x - to.left, picture.width(), to.width), sy), d[x]);
        }
    }

  private:
    std::uint32_t* pixels_;
    int width_;
};

} // namespace

std::span<const std::uint32_t> ScreenFrame::pixels() const {
    return {pixels_.get(), static_cast<std::size_t>(width()) * static_cast<std::size_t>(height())};
}

void ScreenFrame::set_look(const skin::SkinLook& look, const lcd::Lcd& window) {
    look_ = look;
    // Every pixel is composed before it is read; a screen-sized frame is megabytes not worth clearing.
    pixels_.reset(new std::uint32_t[static_cast<std::size_t>(width()) * static_cast<std::size_t>(height())]);
    // Composing comes first because rebuild_shape reads the composed alpha. Recording next makes
    // the next update see only later changes.
    compose({0, 0, width(), height()}, window);
    remember(window);
    rebuild_shape();
}

std::vector<Rect> ScreenFrame::update(const lcd::Lcd& window) {
    const Rect whole{0, 0, width(), height()};
    std::vector<Rect> changed;
    const auto add = [&](const Rect& r) {
        const Rect inside = r.intersected(whole);
        if (!inside.empty() && std::find(changed.begin(), changed.end(), inside) == changed.end())
            changed.push_back(inside);
    };
    for (int i = 0; i < lcd::element_count; ++i) {
        const lcd::Element& e = window.element(static_cast<ElementId>(i));
        // The picture is compared by pointer. A new picture object counts as a change even with
        // the same pixels, while pixels altered inside the same object do not.
        const Seen now{e.visible, e.picture.get(), e.left, e.top, e.width, e.height};
        const Seen& before = seen_[static_cast<std::size_t>(i)];
        if (now == before) continue;
        // Both the old and the new rectangle are redrawn, so an element that moved or was hidden
        // is erased from its old place. add drops duplicates and the parts outside the frame.
        if (before.visible) add({before.left, before.top, before.width, before.height});
        if (now.visible) add(rect_of(e));
    }
    remember(window);
    if (changed.empty()) return changed;
    std::vector<std::vector<bool>> before;
    // Each area's see-through flags are captured before composing, so the shape is rebuilt only if
    // its alpha-0 pattern actually changes.
    if (look_.colour_key)
        for (const Rect& r : changed)
            before.push_back(see_through(r));
    for (const Rect& r : changed)
        compose(r, window);
    if (look_.colour_key)
        for (std::size_t i = 0; i < changed.size(); ++i)
            if (see_through(changed[i]) != before[i]) {
                // A single rebuild scans the whole frame, so it covers every changed area.
                rebuild_shape();
                break;
            }
    return changed;
}

void ScreenFrame::compose(const Rect& area, const lcd::Lcd& window) {
    const Canvas canvas(pixels_.get(), width());
    const std::uint32_t ground = opaque(look_.background);
    canvas.fill(area, ground);
    // Elements are drawn in stacking order, each over the pixels already composed, so a later
    // element covers an earlier one.
    for (ElementId id : lcd::stacking_order) {
        const lcd::Element& e = window.element(id);
        if (!e.visible || !e.picture || e.width <= 0 || e.height <= 0) continue;
        const Rect rect = rect_of(e);
        const Rect clip = area.intersected(rect);
        if (clip.empty()) continue;
        const lcd::PictureData& picture = *e.picture;
        // btn_set_top is always stretched, and the backdrop only when the look asks for it.
        // Otherwise the backdrop is centred: a 100-wide picture in a 140-wide rectangle starts 20
        // pixels in, and a larger picture gets a negative offset that the clip crops.
        if (id == ElementId::btn_set_top || (id == ElementId::im_backdrop && look_.backdrop_stretch)) {
            canvas.draw_stretched(picture, rect, clip);
        } else if (id == ElementId::im_backdrop) {
            canvas.draw(picture, rect.left + (rect.width - picture.width()) / 2,
                        rect.top + (rect.height - picture.height()) / 2, clip);
        } else {
            canvas.draw(picture, rect.left, rect.top, clip);
        }
    }
    if (!look_.colour_key) return;
    // The colour key: composed pixels of exactly the ground colour become see-through.
    for (int y = area.top; y < area.bottom(); ++y) {
        std::uint32_t* line = canvas.row(y);
        for (int x = area.left; x < area.right(); ++x)
            if (line[x] == ground) line[x] = 0;
    }
}

void ScreenFrame::remember(const lcd::Lcd& window) {
    for (int i = 0; i < lcd::element_count; ++i) {
        const lcd::Element& e = window.element(static_cast<ElementId>(i));
        seen_[static_cast<std::size_t>(i)] =
            Seen{e.visible, e.picture.get(), e.left, e.top, e.width, e.height};
    }
}

std::vector<bool> ScreenFrame::see_through(const Rect& area) const {
    std::vector<bool> flags;
    flags.reserve(static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height));
    for (int y = area.top; y < area.bottom(); ++y)
        for (int x = area.left; x < area.right(); ++x)
            flags.push_back(pixel(x, y) >> 24 == 0);
    return flags;
}

void ScreenFrame::rebuild_shape() {
    // The revision grows on every rebuild, even when the rectangles come out the same.
    ++shape_revision_;
    shape_.clear();
    // Without a colour key the shape stays empty.
    if (look_.colour_key)
        shape_ = bands(width(), height(), [this](int x, int y) { return pixel(x, y) >> 24 != 0; });
}

} // namespace frame
