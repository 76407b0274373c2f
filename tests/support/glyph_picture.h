#pragma once
// Pictures for tests that only need to tell pictures apart: one pixel whose value is the picture's number,
// so a test can read which digit glyph an element shows.

#include "lcd/picture_data.h"

#include <cstdint>
#include <memory>

namespace test_support {

inline lcd::Picture glyph_picture(int glyph) {
    return std::make_shared<const lcd::PictureData>(
        1, 1, std::vector<std::uint32_t>{static_cast<std::uint32_t>(glyph)});
}

// The number of a glyph_picture.
inline int glyph_of(const lcd::Picture& picture) {
    return static_cast<int>(picture->pixel(0, 0));
}

} // namespace test_support
