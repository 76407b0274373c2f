// The desktop's picture decoder: Qt's image readers.

#include "skin/picture_decoder.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <cstring>

namespace skin {

namespace {

const char* reader_format(PictureFormat format) {
    switch (format) {
    case PictureFormat::bmp:
        return "bmp";
    case PictureFormat::png:
        return "png";
    default:
        return "jpeg";
    }
}

} // namespace

std::optional<PictureSize> picture_size(const std::filesystem::path&, std::span<const char> bytes,
                                        PictureFormat format) {
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, reader_format(format));
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    if (!size.isValid()) return std::nullopt;
    return PictureSize{size.width(), size.height()};
}

DecodedPicture decode_picture(const std::filesystem::path&, std::span<const char> bytes,
                              PictureFormat format) {
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, reader_format(format));
    reader.setDecideFormatFromContent(false);
    QImage image = reader.read();
    DecodedPicture decoded;
    if (image.isNull()) {
        decoded.error = reader.errorString().toStdString();
        return decoded;
    }
    image =
        image.convertToFormat(format == PictureFormat::png ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    decoded.width = image.width();
    decoded.height = image.height();
    decoded.pixels.resize(static_cast<std::size_t>(decoded.width) * static_cast<std::size_t>(decoded.height));
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(decoded.pixels.data() +
                        static_cast<std::size_t>(y) * static_cast<std::size_t>(decoded.width),
                    image.constScanLine(y), static_cast<std::size_t>(decoded.width) * 4);
    return decoded;
}

} // namespace skin
