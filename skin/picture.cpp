#include "skin/picture.h"

#include "skin/picture_decoder.h"
#include "skin/truncated_picture.h"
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

std::uint32_t premultiplied(std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    if (a == 255) return argb;
    if (a == 0) return 0;
    const auto channel = [&](int shift) { return ((argb >> shift & 0xffu) * a + 127) / 255 << shift; };
    return a << 24 | channel(16) | channel(8) | channel(0);
}

// PNG keeps its alpha; a BMP drawn transparently loses every pixel of its bottom-left pixel's colour; the
// rest are opaque.
std::vector<std::uint32_t> settle_transparency(DecodedPicture& decoded, PictureFormat format,
                                               bool transparent) {
    std::vector<std::uint32_t> pixels = std::move(decoded.pixels);
    if (format == PictureFormat::png) {
        for (std::uint32_t& p : pixels)
            p = premultiplied(p);
    } else if (format == PictureFormat::bmp && transparent && !pixels.empty()) {
        const std::uint32_t ground =
            pixels[static_cast<std::size_t>(decoded.height - 1) * static_cast<std::size_t>(decoded.width)] &
            0xffffffu;
        for (std::uint32_t& p : pixels)
            p = (p & 0xffffffu) == ground ? 0u : (p | 0xff000000u);
    } else {
        for (std::uint32_t& p : pixels)
            p |= 0xff000000u;
    }
    return pixels;
}

} // namespace

bool is_bmp(const std::filesystem::path& file) {
    return format_of(file) == PictureFormat::bmp;
}

PictureLoad load_picture(const std::filesystem::path& file, bool transparent, std::size_t memory_left) {
    const std::optional<PictureFormat> format = format_of(file);
    if (!format) return {nullptr, "not a BMP, PNG or JPEG picture (by its extension)"};
    // Read through the guarded whole-file read rather than by name, so a named pipe or a read error in
    // place of a picture gives the placeholder instead of a stall.
    const WholeFile read = read_whole_file(file, max_picture_file_size);
    if (!read) return {nullptr, "cannot read it: " + read.error};
    if ((format == PictureFormat::bmp && bmp_cut_short(read.bytes)) ||
        (format == PictureFormat::jpeg && jpeg_cut_short(read.bytes)))
        return {nullptr, "its data ends early"};
    // The header tells the size, so a picture that does not fit is refused before it takes any memory.
    if (const auto size = picture_size(file, read.bytes, *format);
        size && decoded_size(size->width, size->height) > memory_left)
        return over_budget(size->width, size->height, memory_left);
    DecodedPicture decoded = decode_picture(file, read.bytes, *format);
    if (decoded.pixels.empty()) return {nullptr, "it does not decode: " + decoded.error};
    if (decoded_size(decoded.width, decoded.height) > memory_left)
        return over_budget(decoded.width, decoded.height, memory_left);
    std::vector<std::uint32_t> pixels = settle_transparency(decoded, *format, transparent);
    return {std::make_shared<const lcd::PictureData>(decoded.width, decoded.height, std::move(pixels)), {}};
}

void warn_unusable_picture(const std::filesystem::path& file, const PictureLoad& load) {
    std::fprintf(stderr, "zendrathon: cannot use picture %s: %s\n", file.c_str(), load.error.c_str());
}

lcd::Picture placeholder_picture() {
    static const lcd::Picture placeholder = [] {
        constexpr int side = 10;
        std::vector<std::uint32_t> pixels(side * side, 0xff000000u);
        for (int y = 1; y < side - 1; ++y)
            for (int x = 1; x < side - 1; ++x)
                pixels[static_cast<std::size_t>(y * side + x)] = 0xffff0000u;
        return std::make_shared<const lcd::PictureData>(side, side, std::move(pixels));
    }();
    return placeholder;
}

} // namespace skin
