#include "skin/picture.h"

#include "skin/picture_decoder.h"
#include "skin/picture_end.h"
#include "skin/whole_file.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace skin {

namespace {

// Far above any backdrop a skin would ship; the decoder has its own limit on the decoded size.
constexpr std::size_t max_picture_file_size = 64 * 1024 * 1024;

std::optional<PictureFormat> format_of(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".bmp") return PictureFormat::bmp;
    if (ext == ".png") return PictureFormat::png;
    if (ext == ".jpg" || ext == ".jpeg") return PictureFormat::jpeg;
    return std::nullopt;
}

// Each channel times alpha / 255, rounded.
std::uint32_t premultiplied(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    if (a == 255) return p;
    if (a == 0) return 0;
    const auto mul = [a](std::uint32_t c) {
        const std::uint32_t t = c * a + 128;
        return (t + (t >> 8)) >> 8;
    };
    return a << 24 | mul(p >> 16 & 0xff) << 16 | mul(p >> 8 & 0xff) << 8 | mul(p & 0xff);
}

// Every pixel of the bottom-left pixel's colour becomes see-through; the others are opaque.
void drop_ground(DecodedPicture& picture) {
    const std::uint32_t ground =
        picture
            .pixels[static_cast<std::size_t>(picture.height - 1) * static_cast<std::size_t>(picture.width)] &
        0xffffffu;
    for (std::uint32_t& p : picture.pixels)
        p = (p & 0xffffffu) == ground ? 0u : (p | 0xff000000u);
}

// Every picture is held as 32-bit pixels once decoded.
std::uint64_t decoded_size(int width, int height) {
    return std::uint64_t(width) * std::uint64_t(height) * 4;
}

std::string megabytes(std::uint64_t bytes) {
    constexpr std::uint64_t megabyte = 1024 * 1024;
    return std::to_string((bytes + megabyte - 1) / megabyte) + " MB";
}

// The size rounded up and what is left rounded down, so the numbers never read as if the picture fitted.
PictureLoad over_budget(int width, int height, std::size_t memory_left) {
    return {nullptr,
            "its " + std::to_string(width) + " x " + std::to_string(height) + " pixels take " +
                megabytes(decoded_size(width, height)) + " decoded, more than the " +
                std::to_string(memory_left >> 20) + " MB left",
            true};
}

} // namespace

bool is_bmp(const std::filesystem::path& file) {
    return format_of(file) == PictureFormat::bmp;
}

PictureLoad load_picture(const std::filesystem::path& file, bool transparent, std::size_t memory_left) {
    const auto format = format_of(file);
    if (!format) return {nullptr, "not a BMP, PNG or JPEG picture (by its extension)"};
    // Read through the guarded whole-file read rather than by name, so a named pipe or a read error in
    // place of a picture gives the placeholder instead of a stall.
    const WholeFile read = read_whole_file(file, max_picture_file_size);
    if (!read) return {nullptr, "cannot read it: " + read.error};
    if ((format == PictureFormat::bmp && bmp_cut_short(read.bytes)) ||
        (format == PictureFormat::jpeg && jpeg_cut_short(read.bytes)))
        return {nullptr, "its data ends early"};
    const std::span<const char> bytes(read.bytes.data(), read.bytes.size());
    // The header tells the size, so a picture that does not fit is refused before it takes any memory.
    if (const auto size = picture_size(file, bytes, *format);
        size && decoded_size(size->width, size->height) > memory_left)
        return over_budget(size->width, size->height, memory_left);
    DecodedPicture decoded = decode_picture(file, bytes, *format);
    if (decoded.pixels.empty() || decoded.width <= 0 || decoded.height <= 0)
        return {nullptr, "it does not decode: " + decoded.error};
    if (decoded_size(decoded.width, decoded.height) > memory_left)
        return over_budget(decoded.width, decoded.height, memory_left);
    if (format == PictureFormat::png) {
        std::transform(decoded.pixels.begin(), decoded.pixels.end(), decoded.pixels.begin(), premultiplied);
    } else if (format == PictureFormat::bmp && transparent) {
        drop_ground(decoded);
    } else {
        for (std::uint32_t& p : decoded.pixels)
            p |= 0xff000000u;
    }
    return {
        std::make_shared<const lcd::PictureData>(decoded.width, decoded.height, std::move(decoded.pixels)),
        {}};
}

void warn_unusable_picture(const std::filesystem::path& file, const PictureLoad& load) {
    std::fprintf(stderr, "zendrathon: cannot use picture %s: %s\n", file.c_str(), load.error.c_str());
}

lcd::Picture placeholder_picture() {
    static const lcd::Picture placeholder = [] {
        std::vector<std::uint32_t> pixels(100, 0xff000000u);
        for (int y = 1; y < 9; ++y)
            for (int x = 1; x < 9; ++x)
                pixels[static_cast<std::size_t>(y * 10 + x)] = 0xffff0000u;
        return std::make_shared<const lcd::PictureData>(10, 10, std::move(pixels));
    }();
    return placeholder;
}

} // namespace skin
