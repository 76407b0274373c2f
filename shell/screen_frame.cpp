/*
 * Keeps the main window's composed picture in a QImage and composes it again only where elements
 * changed. update compares each element's visibility, picture pointer and rectangle with the
 * snapshot taken by remember, and repaints the union of old and new rectangles through
 * paint_elements. With a colour key, pixels equal to the ground colour are made transparent after
 * each compose, and the window shape is rebuilt when the set of transparent pixels changed.
 * set_look starts everything over for a new look.
 */
#include "shell/screen_frame.h"

#include "lcd/stacking.h"
#include "skin/picture.h"

#include <QBitmap>
#include <QPainter>

#include <cstddef>

#include <sys/mman.h>

namespace shell {
namespace {

using lcd::ElementId;

QColor to_qcolor(skin::Colour c) {
    return QColor(c.red(), c.green(), c.blue());
}

QRect rect_of(const lcd::Element& e) {
    return QRect(e.left, e.top, e.width, e.height);
}

// The colour key: composed pixels of exactly the ground colour become see-through.
void clear_key_pixels(QImage& image, const QRect& area, QRgb key) {
    // Cuts the area to the image, so a rectangle reaching past the frame's edge is only cleared
    // inside it.
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x)
            if (line[x] == key) line[x] = 0;
    }
}

bool same_see_through(const QImage& before, const QImage& after, const QRect& area) {
    for (int y = 0; y < area.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        // before is a copy of just the area, indexed from its own corner; after is the whole
        // frame, offset by the area's corner.
        const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(area.top() + y)) + area.left();
        for (int x = 0; x < area.width(); ++x)
            if ((qAlpha(a[x]) == 0) != (qAlpha(b[x]) == 0)) return false;
    }
    return true;
}

// A frame of a screen's size is megabytes of fresh memory, which the kernel hands out a page at a time as
// it is first written, at a fault each. Taken all at once (MAP_POPULATE) it comes in about 60 % of the
// time, which a start in full screen waits for.
QImage fresh_frame(int width, int height) {
    constexpr QImage::Format format = QImage::Format_ARGB32_Premultiplied;
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    // Below 1 MiB a plain QImage is used; a 1920×1080 frame is 8,294,400 bytes and goes through
    // mmap.
    if (bytes < (std::size_t{1} << 20)) return QImage(width, height, format);
    void* pixels =
        ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    // If the mapping fails, a plain QImage is used instead.
    if (pixels == MAP_FAILED) return QImage(width, height, format);
    struct Mapped {
        void* pixels;
        std::size_t bytes;
    };
    // Qt calls the cleanup function when the last copy of the image goes, and it unmaps the memory
    // using the size kept in Mapped.
    return QImage(
        static_cast<uchar*>(pixels), width, height, static_cast<qsizetype>(width) * 4, format,
        [](void* mapped) {
            const auto* m = static_cast<Mapped*>(mapped);
            ::munmap(m->pixels, m->bytes);
            delete m;
        },
        new Mapped{pixels, bytes});
}

} // namespace

void paint_elements(QPainter& p, const lcd::Lcd& window, const skin::SkinLook& look) {
    p.fillRect(QRect(0, 0, look.client_width, look.client_height), to_qcolor(look.background));
    for (ElementId id : lcd::stacking_order) {
        const lcd::Element& e = window.element(id);
        if (!e.visible || !e.picture || e.width <= 0 || e.height <= 0) continue;
        const QRect rect = rect_of(e);
        const QImage& image = e.picture->image();
        if (id == ElementId::btn_set_top || (id == ElementId::im_backdrop && look.backdrop_stretch)) {
            p.drawImage(rect, image);
            continue;
        }
        QPoint at = rect.topLeft();
        // A centred backdrop 160 wide in a 200-wide rect starts 20 in; a larger image gets a
        // negative offset and is cut by the clip.
        if (id == ElementId::im_backdrop)
            at += QPoint((rect.width() - image.width()) / 2, (rect.height() - image.height()) / 2);
        p.save();
        // IntersectClip keeps the caller's clip, such as the changed region, while save and
        // restore drop this element's rectangle before the next one.
        p.setClipRect(rect, Qt::IntersectClip);
        p.drawImage(at, image);
        p.restore();
    }
}

void ScreenFrame::set_look(const skin::SkinLook& look, const lcd::Lcd& window) {
    look_ = look;
    image_ = fresh_frame(look.client_width, look.client_height);
    compose(QRegion(image_.rect()), window);
    remember(window);
    rebuild_shape();
}

QRegion ScreenFrame::update(const lcd::Lcd& window) {
    QRegion changed;
    for (int i = 0; i < lcd::element_count; ++i) {
        const lcd::Element& e = window.element(static_cast<ElementId>(i));
        const Seen now{e.visible, e.picture.get(), e.left, e.top, e.width, e.height};
        const Seen& before = seen_[static_cast<std::size_t>(i)];
        if (now == before) continue;
        if (before.visible) changed += QRect(before.left, before.top, before.width, before.height);
        if (now.visible) changed += QRect(now.left, now.top, now.width, now.height);
    }
    changed &= image_.rect();
    if (changed.isEmpty()) {
        // Remembering even when nothing visible changed records moves that fall wholly outside the
        // frame.
        remember(window);
        return changed;
    }
    std::vector<QImage> before;
    // The changed rects are copied before composing so their see-through pixels can be compared
    // afterwards; QRegion yields its rects in the same order both times.
    if (look_.colour_key)
        for (const QRect& r : changed)
            before.push_back(image_.copy(r));
    compose(changed, window);
    remember(window);
    if (look_.colour_key) {
        int i = 0;
        for (const QRect& r : changed) {
            if (!same_see_through(before[static_cast<std::size_t>(i++)], image_, r)) {
                rebuild_shape();
                break;
            }
        }
    }
    return changed;
}

void ScreenFrame::compose(const QRegion& area, const lcd::Lcd& window) {
    {
        // The painter lives in its own block so it has finished with the image before its pixels
        // are rewritten for the colour key.
        QPainter p(&image_);
        p.setClipRegion(area);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        paint_elements(p, window, look_);
    }
    if (!look_.colour_key) return;
    const QRgb key = to_qcolor(look_.background).rgb();
    for (const QRect& r : area)
        clear_key_pixels(image_, r, key);
}

void ScreenFrame::remember(const lcd::Lcd& window) {
    for (int i = 0; i < lcd::element_count; ++i) {
        const lcd::Element& e = window.element(static_cast<ElementId>(i));
        seen_[static_cast<std::size_t>(i)] =
            Seen{e.visible, e.picture.get(), e.left, e.top, e.width, e.height};
    }
}

void ScreenFrame::rebuild_shape() {
    // The alpha mask sets a bit for every drawn pixel; see-through pixels (alpha 0) stay clear.
    shape_ = look_.colour_key ? QRegion(QBitmap::fromImage(image_.createAlphaMask())) : QRegion();
    ++shape_revision_;
}

} // namespace shell
