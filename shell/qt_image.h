#pragma once
// The desktop's view of the platform-free pixels: a QImage over a picture's or the frame's premultiplied
// ARGB words, without a copy.
//
// Qt keeps shallow references to such an image (QPixmap::fromImage, QLabel, copies of the QImage), so the
// words must live as long as the image does. A picture is shared: its image holds a reference to it and lets
// go when Qt frees the last copy. The frame is owned by its window and rewritten in place, so its image is
// only for drawing at once; anything that keeps it takes a copy().

#include "frame/screen_frame.h"
#include "lcd/picture_data.h"

#include <QImage>

#include <cstring>
#include <memory>
#include <vector>

namespace shell {

inline QImage qimage_of(const lcd::Picture& picture) {
    if (!picture) return QImage();
    auto* owner = new lcd::Picture(picture);
    return QImage(
        reinterpret_cast<const uchar*>(picture->pixels().data()), picture->width(), picture->height(),
        static_cast<qsizetype>(picture->width()) * 4, QImage::Format_ARGB32_Premultiplied,
        [](void* held) { delete static_cast<lcd::Picture*>(held); }, owner);
}

// A picture of a QImage's pixels, copied.
inline lcd::Picture picture_of(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::vector<std::uint32_t> words(static_cast<std::size_t>(pixels.width()) *
                                     static_cast<std::size_t>(pixels.height()));
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(words.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels.width()),
                    pixels.constScanLine(y), static_cast<std::size_t>(pixels.width()) * 4);
    return std::make_shared<const lcd::PictureData>(pixels.width(), pixels.height(), std::move(words));
}

// The frame's words as they are now, to draw at once (see above).
inline QImage borrowed_frame_image(const frame::ScreenFrame& frame) {
    return QImage(reinterpret_cast<const uchar*>(frame.pixels().data()), frame.width(), frame.height(),
                  static_cast<qsizetype>(frame.width()) * 4, QImage::Format_ARGB32_Premultiplied);
}

} // namespace shell
