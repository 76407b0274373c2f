/*
 * Encodes a QImage as a PNG without filters. png_bytes converts the picture to 8-bit RGB or RGBA
 * rows and puts a zero filter byte before each row. It deflates the rows with qCompress and wraps
 * the header, data and end marker in chunks through append_chunk, which uses append_u32 for
 * big-endian numbers and crc32 for each chunk's check value. write_png writes the file only when
 * that encoding gave bytes.
 */
#include "png_file.h"

#include <QByteArray>
#include <QFile>
#include <QtEndian>

#include <array>
#include <cstdint>

namespace {

// The 256-entry lookup table is built once, on the first call, as a function-local static. The
// register then starts at all ones, runs through every byte and is inverted at the end.
std::uint32_t crc32(const QByteArray& bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xffffffffu;
    for (const char byte : bytes)
        c = table[(c ^ static_cast<std::uint8_t>(byte)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

void append_u32(QByteArray& out, std::uint32_t value) {
    // PNG stores lengths and sizes big-endian, so the value is byte-swapped on little-endian hosts
    // before its four bytes are copied.
    const std::uint32_t big = qToBigEndian(value);
    out.append(reinterpret_cast<const char*>(&big), 4);
}

// The array reference takes a four-letter literal plus its terminator, so a type of any other
// length does not compile; only the four letters go into the file.
void append_chunk(QByteArray& out, const char (&type)[5], const QByteArray& data) {
    append_u32(out, static_cast<std::uint32_t>(data.size()));
    // The check value covers the type and the data but not the length, so the two are joined
    // before hashing.
    const QByteArray typed = QByteArray(type, 4) + data;
    out += typed;
    append_u32(out, crc32(typed));
}

QByteArray png_bytes(const QImage& picture) {
    if (picture.isNull()) return {};
    const bool alpha = picture.hasAlphaChannel();
    const QImage rows = picture.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    // Unpadded bytes per row: a 640-pixel-wide picture gives 1920 as RGB and 2560 as RGBA. QImage
    // scanlines can be padded to four bytes, so only this many are copied from each.
    const qsizetype row_bytes = static_cast<qsizetype>(rows.width()) * (alpha ? 4 : 3);

    QByteArray header;
    append_u32(header, static_cast<std::uint32_t>(rows.width()));
    append_u32(header, static_cast<std::uint32_t>(rows.height()));
    header += char(8);                // bits per channel
    header += char(alpha ? 6 : 2);    // colour type: RGBA or RGB
    header += QByteArray(3, char(0)); // deflate, adaptive filtering method, no interlace

    QByteArray scanlines;
    // Each row takes one filter byte plus its pixels, so 430 rows of 1920 bytes reserve 430 ×
    // 1921.
    scanlines.reserve((row_bytes + 1) * rows.height());
    for (int y = 0; y < rows.height(); ++y) {
        scanlines += char(0); // the row's filter: none
        scanlines.append(reinterpret_cast<const char*>(rows.constScanLine(y)), row_bytes);
    }
    // qCompress gives a zlib stream behind four bytes of length, which PNG does not have.
    const QByteArray deflated = qCompress(scanlines, 9).mid(4);

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    append_chunk(png, "IHDR", header);
    append_chunk(png, "IDAT", deflated);
    append_chunk(png, "IEND", {});
    return png;
}

} // namespace

bool write_png(const QImage& picture, const QString& path) {
    const QByteArray bytes = png_bytes(picture);
    // Empty only for a null picture, and then no file is opened.
    if (bytes.isEmpty()) return false;
    QFile out(path);
    // A failed open, short write or failed flush all give false; by then opening for writing may
    // already have created or truncated the file.
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.flush();
}
