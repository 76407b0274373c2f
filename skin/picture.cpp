#include "skin/picture.h"

#include "skin/truncated_picture.h"
#include "skin/whole_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <algorithm>
#include <cctype>
#include <cstdint>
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

// Every picture is held as 32-bit pixels once decoded.
std::uint64_t decoded_size(QSize size) {
    return std::uint64_t(size.width()) * std::uint64_t(size.height()) * 4;
}

std::string megabytes(std::uint64_t bytes) {
    constexpr std::uint64_t megabyte = 1024 * 1024;
    return std::to_string((bytes + megabyte - 1) / megabyte) + " MB";
}

// The size rounded up and what is left rounded down, so the numbers never read as if the picture fitted.
PictureLoad over_budget(QSize size, std::size_t memory_left) {
    return {nullptr,
            "its " + std::to_string(size.width()) + " x " + std::to_string(size.height()) + " pixels take " +
                megabytes(decoded_size(size)) + " decoded, more than the " +
                std::to_string(memory_left >> 20) + " MB left",
            true};
}

} // namespace

bool is_bmp(const std::filesystem::path& file) {
    return format_of(file) == Format::bmp;
}

PictureLoad load_picture(const std::filesystem::path& file, bool transparent, std::size_t memory_left) {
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
    // The header tells the size, so a picture that does not fit is refused before it takes any memory.
    if (const QSize size = reader.size(); size.isValid() && decoded_size(size) > memory_left)
        return over_budget(size, memory_left);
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
    if (decoded_size(image.size()) > memory_left) return over_budget(image.size(), memory_left);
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
