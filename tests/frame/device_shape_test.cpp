/*
 * Checks how a unit's pixel mask is scaled to device pixels. shape_of passes a picture of '#' and
 * '.' rows to frame::device_shape as a test of (x, y). drawn paints the rectangles that come back
 * into a picture, so whole pictures can be compared. Plain blocks, lines and square corners scale
 * as whole blocks, while diagonal steps are reshaped, and fills lists the added notch pixels.
 */
#include "frame/device_shape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Picture = std::vector<std::string>; // '#' drawn, '.' see-through

// The device pixels that a shape shows, as a picture.
Picture drawn(const frame::DeviceShape& shape, int width, int height) {
    Picture p(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), '.'));
    for (const frame::Rect& r : shape.rects)
        for (int y = r.top; y < r.bottom(); ++y)
            for (int x = r.left; x < r.right(); ++x)
                p[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = '#';
    return p;
}

// The unit's width is read from its first row, so every row must be as long; rows are indexed by y
// and columns by x.
frame::DeviceShape shape_of(const Picture& unit, double ratio) {
    return frame::device_shape(static_cast<int>(unit[0].size()), static_cast<int>(unit.size()), ratio,
                               [&](int x, int y) { return unit[static_cast<std::size_t>(y)][x] == '#'; });
}

const Picture staircase{"#...", "##..", "###.", "####"};

TEST(DeviceShape, DiagonalStepsAreCutAtDevicePixelsWhileLinesAndFlatEdgesKeepTheirBlocks) {
    struct Case {
        const char* what;
        Picture unit;
        double ratio;
        Picture device;
    };
    // At scale 2 each unit pixel becomes a 2 by 2 block, but at a diagonal step one device pixel
    // is cut from the block's outer corner and one is added in the notch. The staircase's unit row
    // '##' would give four pixels in device rows 2 and 3, yet row 2 shows three and row 3 shows
    // five.
    const std::vector<Case> cases{
        {"a scale of 1 shows the unit's own pixels", staircase, 1, staircase},
        {"a staircase at a scale of 2",
         staircase,
         2,
         {"##......", "###.....", "###.....", "#####...", "#####...", "#######.", "########", "########"}},
        {"a lone pixel keeps its block",
         {"...", ".#.", "..."},
         2,
         {"......", "......", "..##..", "..##..", "......", "......"}},
        {"a diagonal line one pixel wide becomes a smooth band",
         {"#..", ".#.", "..#"},
         2,
         {"##....", "###...", ".###..", "..###.", "...###", "....##"}},
        {"a line one pixel wide keeps its blocks",
         {"...", "###", "..."},
         2,
         {"......", "......", "######", "######", "......", "......"}},
        {"square corners, outside and inside, keep their blocks",
         {"###", "#..", "#.."},
         2,
         {"######", "######", "##....", "##....", "##....", "##...."}},
        {"a staircase at a scale of 3 steps by one device pixel",
         {"#..", "##.", "###"},
         3,
         {"###......", "###......", "####.....", "#####....", "######...", "#######..", "#########",
          "#########", "#########"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The device size is read from the expected picture, so it must equal the unit's size
        // times its ratio.
        const int width = static_cast<int>(c.device[0].size()), height = static_cast<int>(c.device.size());
        EXPECT_EQ(drawn(shape_of(c.unit, c.ratio), width, height), c.device);
    }
}

// The device pixels that show although their own unit pixel is see-through take the colour of the unit
// pixel next to them that the step belongs to.
TEST(DeviceShape, FilledNotchesTakeTheirNeighboursColour) {
    const frame::DeviceShape shape = shape_of(staircase, 2);
    using Fill = frame::DeviceShape::Fill;
    // The three fills line up with the three notches the scale-2 picture adds, in device rows 1, 3
    // and 5; at scale 1 nothing is added.
    EXPECT_EQ(shape.fills, (std::vector<Fill>{{2, 1, 1, 1}, {4, 3, 2, 2}, {6, 5, 3, 3}}));
    EXPECT_TRUE(shape_of(staircase, 1).fills.empty());
}

} // namespace
