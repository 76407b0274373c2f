#pragma once
// Decoded picture pixels, as every front end draws them: premultiplied ARGB, one 32-bit word a pixel (alpha
// in the top byte, then red, green and blue), row after row without padding.

#include "lcd/element.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace lcd {

class PictureData {
  public:
    PictureData(int width, int height, std::vector<std::uint32_t> pixels)
        : width_(width), height_(height), pixels_(std::move(pixels)) {}

    int width() const { return width_; }
    int height() const { return height_; }
    std::span<const std::uint32_t> pixels() const { return pixels_; }
    std::uint32_t pixel(int x, int y) const {
        return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                       static_cast<std::size_t>(x)];
    }
    std::size_t size_in_bytes() const { return pixels_.size() * sizeof(std::uint32_t); }

  private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

} // namespace lcd
