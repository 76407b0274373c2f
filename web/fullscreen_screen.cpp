#include "web/fullscreen_screen.h"

#include "skin/skin_file.h"
#include "skin/skin_loader.h"

#include <algorithm>
#include <cmath>

namespace web {

namespace {

// As js/canvas.js tells a phone held upright.
bool narrow_portrait(int width, int height) {
    return width < 600 && height > width;
}

// The composed screen is at most this many times the window across and down: enough for any unit a skin
// places sensibly on a phone's screen, and a bound on the frame where a skin places its unit far off (it is
// then partly off the screen, as on the desktop).
constexpr double most_enlarged = 4.0;

} // namespace

ScreenSize unit_extent(const skin::SkinFile& file) {
    const skin::UnitSize unit = skin::unit_size(file);
    // Centred across, at the top edge; an offset the skin gives puts it there, partly off the screen when
    // negative, as the skin asks.
    const int across = file.game_offset_x.offset_or(0) + unit.width;
    const int down = file.game_offset_y.offset_or(0) + unit.height;
    return {std::max(1, across), std::max(1, down)};
}

ScreenSize fullscreen_screen(ScreenSize unit_extent, int window_width, int window_height) {
    const int width = std::max(1, window_width), height = std::max(1, window_height);
    double scale = std::min(static_cast<double>(width) / unit_extent.width,
                            static_cast<double>(height) / unit_extent.height);
    if (!narrow_portrait(width, height)) scale = std::min(scale, 1.0);
    scale = std::max(scale, 1.0 / most_enlarged);
    const auto side = [](double length) {
        return static_cast<int>(
            std::clamp(std::lround(length), 1L, static_cast<long>(skin::max_client_side)));
    };
    return {side(width / scale), side(height / scale)};
}

} // namespace web
