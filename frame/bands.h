#pragma once
// A set of pixels as rectangles: runs row by row, and a row whose runs are those of the row above makes
// those rectangles one row taller, so a unit's outline comes to a few hundred rectangles.

#include "frame/rect.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace frame {

// The pixels of a `width` by `height` grid for which `in(x, y)` holds.
template <typename In> std::vector<Rect> bands(int width, int height, In in) {
    std::vector<Rect> rects;
    std::vector<Rect> open;
    for (int y = 0; y < height; ++y) {
        std::vector<Rect> runs;
        for (int x = 0; x < width;) {
            if (!in(x, y)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && in(x, y))
                ++x;
            runs.push_back({start, y, x - start, 1});
        }
        const bool same =
            std::equal(runs.begin(), runs.end(), open.begin(), open.end(),
                       [](const Rect& a, const Rect& b) { return a.left == b.left && a.width == b.width; });
        if (same) {
            for (Rect& r : open)
                ++r.height;
            continue;
        }
        rects.insert(rects.end(), open.begin(), open.end());
        open = std::move(runs);
    }
    rects.insert(rects.end(), open.begin(), open.end());
    return rects;
}

} // namespace frame
