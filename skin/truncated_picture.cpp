#include "skin/truncated_picture.h"

#include <cstdint>

namespace skin {
namespace {

std::uint32_t little_endian(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

} // namespace

bool bmp_cut_short(std::string_view bytes) {
    if (bytes.size() < 26 || !bytes.starts_with("BM")) return false;
    const std::uint32_t pixels_at = little_endian(bytes, 10, 4);
    const std::uint32_t header_size = little_endian(bytes, 14, 4);
    std::int64_t width = 0, height = 0, bits = 0;
    std::uint32_t compression = 0;
    if (header_size == 12) { // the OS/2 header, with 16-bit sizes and no compression
        width = static_cast<std::int16_t>(little_endian(bytes, 18, 2));
        height = static_cast<std::int16_t>(little_endian(bytes, 20, 2));
        bits = little_endian(bytes, 24, 2);
    } else {
        if (bytes.size() < 34) return false;
        width = static_cast<std::int32_t>(little_endian(bytes, 18, 4));
        height = static_cast<std::int32_t>(little_endian(bytes, 22, 4));
        bits = little_endian(bytes, 28, 2);
        compression = little_endian(bytes, 30, 4);
    }
    // Plain rows (BI_RGB, BI_BITFIELDS) have a fixed length; run-length coded ones do not.
    if (compression != 0 && compression != 3) return false;
    if (width <= 0 || bits <= 0 || bits > 32) return false;
    const std::int64_t row_bytes = (width * bits + 31) / 32 * 4;
    const std::int64_t rows = height < 0 ? -height : height;
    const std::int64_t available =
        bytes.size() > pixels_at ? static_cast<std::int64_t>(bytes.size() - pixels_at) : 0;
    // Compared by division: the declared size may be far beyond any product that fits.
    return rows > available / row_bytes;
}

bool jpeg_cut_short(std::string_view bytes) {
    // Neither marker can occur inside coded data, where every 0xff byte is followed by 0 or a restart marker.
    const std::size_t last_scan = bytes.rfind(std::string_view("\xff\xda", 2));
    return last_scan != std::string_view::npos &&
           bytes.find(std::string_view("\xff\xd9", 2), last_scan) == std::string_view::npos;
}

} // namespace skin
