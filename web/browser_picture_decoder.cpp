// The web page's picture decoder. The browser decodes a skin's pictures before the skin is applied
// (js/pictures.js: createImageBitmap without premultiplying or colour conversion, read back through a
// canvas), keyed by the file's path, as far as the skin's budget allows; this hands the sizes their headers
// give and those pixels over when the skin loader asks for the file.

#include "skin/picture_decoder.h"

#include <cstdint>

extern "C" {
// Whether the page read the size of the file at the absolute path from its header; the size then goes to
// width and height.
int page_picture_size(const char* path, int* width, int* height);
// Whether the browser decoded the file: not when it cannot, nor when the page left it undecoded, past what
// is left of the skin's budget (js/pictures.js).
int page_picture_decoded(const char* path);
// The decoded pixels as straight RGBA bytes, width * height * 4 of them.
void page_picture_pixels(const char* path, std::uint8_t* rgba);
}

namespace skin {

namespace {

std::string key_of(const std::filesystem::path& file) {
    return std::filesystem::absolute(file).lexically_normal().string();
}

} // namespace

std::optional<PictureSize> picture_size(const std::filesystem::path& file, std::span<const char>,
                                        PictureFormat) {
    PictureSize size;
    if (!page_picture_size(key_of(file).c_str(), &size.width, &size.height)) return std::nullopt;
    return size;
}

DecodedPicture decode_picture(const std::filesystem::path& file, std::span<const char>,
                              PictureFormat format) {
    DecodedPicture decoded;
    const std::string key = key_of(file);
    const bool sized = page_picture_size(key.c_str(), &decoded.width, &decoded.height);
    if (!page_picture_decoded(key.c_str())) {
        decoded.error = sized ? "the page left it undecoded, as the pictures before it took the skin's memory"
                              : "the browser cannot decode it";
        return decoded;
    }
    decoded.pixels.resize(static_cast<std::size_t>(decoded.width) * static_cast<std::size_t>(decoded.height));
    page_picture_pixels(key.c_str(), reinterpret_cast<std::uint8_t*>(decoded.pixels.data()));
    // Bytes R, G, B, A in memory become the words 0xAARRGGBB; BMP and JPEG pictures are opaque.
    const std::uint32_t opaque = format == PictureFormat::png ? 0 : 0xff000000u;
    for (std::uint32_t& p : decoded.pixels)
        p = ((p & 0xffu) << 16 | (p & 0xff00u) | (p >> 16 & 0xffu) | (p & 0xff000000u)) | opaque;
    return decoded;
}

} // namespace skin
