#pragma once
// A picture element of the main window: a plain record that the window paints when visible.

#include <memory>

namespace lcd {

// Decoded picture pixels. Only the code that loads and paints pictures knows what is inside;
// everything else passes the shared, immutable handle around (showing a digit copies a handle).
class PictureData;
using Picture = std::shared_ptr<const PictureData>;

struct Element {
    bool visible = false;
    Picture picture;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

} // namespace lcd
