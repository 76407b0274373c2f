// The desktop's picture decoder: Qt's image readers.

#include "skin/picture_decoder.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <cstring>

namespace skin {
namespace {

const char* reader_format(PictureFormat f) {
    switch (f) {
    case PictureFormat::bmp:
        return "bmp";
    case PictureFormat::png:
        return "png";
    default:
        return "jpeg";
    }
}

// Reads through a buffer over the bytes, by the format named, never by the content.
template <typename Read> auto with_reader(std::span<const char> bytes, PictureFormat format, Read read) {
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, reader_format(format));
    reader.setDecideFormatFromContent(false);
    return read(reader);
}

} // namespace

std::optional<PictureSize> picture_size(const std::filesystem::path&, std::span<const char> bytes,
                                        PictureFormat format) {
    return with_reader(bytes, format, [](QImageReader& reader) -> std::optional<PictureSize> {
        const QSize size = reader.size();
        if (!size.isValid()) return std::nullopt;
        return PictureSize{size.width(), size.height()};
    });
}

DecodedPicture decode_picture(const std::filesystem::path&, std::span<const char> bytes, PictureFormat format) {
    return with_reader(bytes, format, [](QImageReader& reader) {
        DecodedPicture decoded;
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        if (image.isNull()) {
            decoded.error = reader.errorString().toStdString();
            return decoded;
        }
        decoded.width = image.width();
        decoded.height = image.height();
        decoded.pixels.resize(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
        for (int y = 0; y < image.height(); ++y)
            std::memcpy(decoded.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width()),
                        image.constScanLine(y), static_cast<std::size_t>(image.width()) * 4);
        return decoded;
    });
}

} // namespace skin
