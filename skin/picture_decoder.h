#pragma once
// The platform's picture decoder, behind the skin's picture loading: the desktop decodes with Qt, the web
// page with the browser. Each build links the one source file that implements these two functions for it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace skin {

enum class PictureFormat { bmp, png, jpeg };

struct DecodedPicture {
    int width = 0;
    int height = 0;
    // Straight (not premultiplied) ARGB words, 0xAARRGGBB, row after row; BMP and JPEG pixels have alpha
    // 255.
    std::vector<std::uint32_t> pixels;
    // Why there are no pixels, for the user.
    std::string error;
};

struct PictureSize {
    int width = 0;
    int height = 0;
};

// The size the picture's header gives, read without decoding it; nothing when the header does not tell.
std::optional<PictureSize> picture_size(const std::filesystem::path& file, std::span<const char> bytes,
                                        PictureFormat format);
// Decodes the bytes of `file` as `format` (never by their content).
DecodedPicture decode_picture(const std::filesystem::path& file, std::span<const char> bytes,
                              PictureFormat format);

} // namespace skin
