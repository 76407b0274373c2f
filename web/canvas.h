#pragma once
// The page's canvas (js/canvas.js): the frame's changed rectangles go to it as unpremultiplied RGBA, which is
// what a canvas takes, and the browser scales them to the screen.

#include "frame/screen_frame.h"

#include <cstdint>
#include <vector>

namespace web {

class PageCanvas {
  public:
    // A new look: the canvas takes the frame's size and the whole frame.
    void show_all(const frame::ScreenFrame& frame);
    void show(const frame::ScreenFrame& frame, const std::vector<frame::Rect>& changed);

  private:
    void convert(const frame::ScreenFrame& frame, const frame::Rect& area);

    std::vector<std::uint8_t> rgba_;
};

} // namespace web
