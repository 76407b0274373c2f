#include "frame/device_shape.h"

#include "frame/bands.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace frame {

DeviceShape device_shape(int width, int height, double ratio,
                         const std::function<bool(int x, int y)>& shows) {
    const auto in = [&](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height && shows(x, y); };
    // The unit pixel that device pixel d shows, and where in that pixel's block the device pixel's centre
    // lies (0 to 1).
    const auto unit = [&](int d, int size, double& within) {
        const double at = (d + 0.5) / ratio;
        const int u = std::clamp(static_cast<int>(std::floor(at)), 0, size - 1);
        within = at - u;
        return u;
    };

    const int device_width = static_cast<int>(std::lround(width * ratio));
    const int device_height = static_cast<int>(std::lround(height * ratio));
    DeviceShape shape;
    std::vector<char> showing(static_cast<std::size_t>(device_width) *
                              static_cast<std::size_t>(device_height));
    for (int dy = 0; dy < device_height; ++dy)
        for (int dx = 0; dx < device_width; ++dx) {
            double fx = 0, fy = 0;
            const int ux = unit(dx, width, fx), uy = unit(dy, height, fy);
            bool show = in(ux, uy);
            // A device pixel in a corner of its block (within half a unit pixel of the corner, counted along
            // both sides) goes with its two neighbours by that corner when they agree with each other and
            // not with it, where the outline steps diagonally: the neighbours on the far sides agree with it
            // (else it is part of a line one pixel wide), and so does one of the pixels diagonally beside
            // the corner (else the corner is a square one, which keeps its blocks).
            if (std::min(fx, 1 - fx) + std::min(fy, 1 - fy) <= 0.5) {
                const int sx = fx < 0.5 ? -1 : 1, sy = fy < 0.5 ? -1 : 1;
                const bool beside = in(ux + sx, uy), over = in(ux, uy + sy);
                const bool steps = in(ux - sx, uy + sy) == show || in(ux + sx, uy - sy) == show;
                if (beside == over && beside != show && in(ux - sx, uy) == show && in(ux, uy - sy) == show &&
                    steps) {
                    show = beside;
                    if (show) shape.fills.push_back({dx, dy, ux, uy + sy});
                }
            }
            showing[static_cast<std::size_t>(dy) * static_cast<std::size_t>(device_width) +
                    static_cast<std::size_t>(dx)] = show;
        }
    shape.rects = bands(device_width, device_height, [&](int x, int y) {
        return showing[static_cast<std::size_t>(y) * static_cast<std::size_t>(device_width) +
                       static_cast<std::size_t>(x)] != 0;
    });
    return shape;
}

} // namespace frame
