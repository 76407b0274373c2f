#include "skin/picture.h"

#include "skin/picture_end.h"
#include "skin/whole_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace skin {

namespace {

// Far above any backdrop a skin would ship; the decoder has its own limit on the decoded size.
constexpr std::size_t max_picture_file_size = 64 * 1024 * 1024;

enum class Format { bmp, png, jpeg, unknown };

Format format_of(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".bmp") return Format::bmp;
    if (ext == ".png") return Format::png;
    if (ext == ".jpg" || ext == ".jpeg") return Format::jpeg;
    return Format::unknown;
}

const char* reader_format(Format f) {
    switch (f) {
    case Format::bmp:
        return "bmp";
    case Format::png:
        return "png";
    default:
        return "jpeg";
    }
}

// Every pixel of the bottom-left pixel's colour becomes see-through.
QImage without_ground(const QImage& picture) {
    QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb ground = rgb.pixel(0, rgb.height() - 1) & RGB_MASK;
    QImage out(rgb.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            dst[x] = (src[x] & RGB_MASK) == ground ? 0u : (src[x] | 0xff000000u);
    }
    return out;
}

} // namespace

PictureLoad load_picture(const std::filesystem::path& file, bool transparent) {
    const Format format = format_of(file);
    if (format == Format::unknown) return {nullptr, "not a BMP, PNG or JPEG picture (by its extension)"};
    // Read through the guarded whole-file read rather than by name, so a named pipe or a read error in
    // place of a picture gives the placeholder instead of a stall.
    const WholeFile read = read_whole_file(file, max_picture_file_size);
    if (!read) return {nullptr, "cannot read it: " + read.error};
    if ((format == Format::bmp && bmp_cut_short(read.bytes)) ||
        (format == Format::jpeg && jpeg_cut_short(read.bytes)))
        return {nullptr, "its data ends early"};
    QByteArray bytes = QByteArray::fromRawData(read.bytes.data(), static_cast<qsizetype>(read.bytes.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, reader_format(format));
    reader.setDecideFormatFromContent(false);
    QImage image = reader.read();
    if (image.isNull()) return {nullptr, "it does not decode: " + reader.errorString().toStdString()};
    switch (format) {
    case Format::png:
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        break;
    case Format::bmp:
        image = transparent ? without_ground(image)
                            : image.convertToFormat(QImage::Format_RGB32)
                                  .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        break;
    default:
        image =
            image.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        break;
    }
    return {std::make_shared<const lcd::PictureData>(std::move(image)), {}};
}

void warn_unusable_picture(const std::filesystem::path& file, const PictureLoad& load) {
    std::fprintf(stderr, "zendrathon: cannot use picture %s: %s\n", file.c_str(), load.error.c_str());
}

lcd::Picture placeholder_picture() {
    static const lcd::Picture placeholder = [] {
        QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
        image.fill(qRgb(0, 0, 0));
        for (int y = 1; y < 9; ++y)
            for (int x = 1; x < 9; ++x)
                image.setPixel(x, y, qRgb(255, 0, 0));
        return std::make_shared<const lcd::PictureData>(std::move(image));
    }();
    return placeholder;
}

} // namespace skin
