#pragma once
// The shaped window's outline at the screen's own pixels. On a scaled screen every pixel of the unit is
// drawn as a block of device pixels (2 by 2 at a scale of 2), and an outline made of whole blocks steps by
// a whole block at a time down a rounded corner. Where the outline steps diagonally, the corner of a block
// that the step leaves out is cut away, and the notch beside a step is filled with its neighbour's colour,
// so that rounded corners step by one device pixel. At a scale of 2 this is the cut that pixel-art
// doubling (EPX) makes, except at square corners, which stay square. A line one pixel wide keeps its
// blocks. At a scale of 1 the outline is the unit's own.

#include "frame/rect.h"

#include <functional>
#include <vector>

namespace frame {

struct DeviceShape {
    // The device pixels that show.
    std::vector<Rect> rects;
    // A device pixel of a see-through unit pixel that shows, drawn in the colour of the unit pixel `from`.
    struct Fill {
        int x = 0, y = 0;
        int from_x = 0, from_y = 0;
        friend bool operator==(const Fill&, const Fill&) = default;
    };
    std::vector<Fill> fills;
};

// The outline of a `width` by `height` unit whose pixel (x, y) is drawn where `shows(x, y)` (and see-through
// elsewhere), on a screen of `ratio` device pixels to the unit's pixel. Device pixel d shows unit pixel
// floor((d + 0.5) / ratio), as a painter scaling the unit's picture without smoothing draws it.
DeviceShape device_shape(int width, int height, double ratio, const std::function<bool(int x, int y)>& shows);

} // namespace frame
