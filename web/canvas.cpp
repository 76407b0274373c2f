#include "web/canvas.h"

extern "C" {
void page_canvas_size(int width, int height);
// Puts the area (left, top, width, height) of the frame-sized RGBA picture at `pixels` on the canvas.
void page_canvas_put(const std::uint8_t* pixels, int left, int top, int width, int height);
}

namespace web {

void PageCanvas::show_all(const frame::ScreenFrame& frame) {
    rgba_.assign(static_cast<std::size_t>(frame.width()) * static_cast<std::size_t>(frame.height()) * 4, 0);
    page_canvas_size(frame.width(), frame.height());
    show(frame, {{0, 0, frame.width(), frame.height()}});
}

void PageCanvas::show(const frame::ScreenFrame& frame, const std::vector<frame::Rect>& changed) {
    // One put of the area around every change: each put costs the browser a copy of the canvas it has
    // shown (some milliseconds), while converting the unchanged pixels between the changes costs little.
    frame::Rect area;
    for (const frame::Rect& r : changed)
        area = area.united(r);
    if (area.empty()) return;
    convert(frame, area);
    page_canvas_put(rgba_.data(), area.left, area.top, area.width, area.height);
}

void PageCanvas::convert(const frame::ScreenFrame& frame, const frame::Rect& area) {
    for (int y = area.top; y < area.bottom(); ++y) {
        std::uint8_t* out = rgba_.data() + (static_cast<std::size_t>(y) * frame.width() + area.left) * 4;
        for (int x = area.left; x < area.right(); ++x, out += 4) {
            const std::uint32_t p = frame.pixel(x, y);
            const std::uint32_t a = p >> 24;
            const auto channel = [&](int shift) {
                const std::uint32_t c = p >> shift & 0xff;
                return static_cast<std::uint8_t>(a == 255 || a == 0 ? c : (c * 255 + a / 2) / a);
            };
            out[0] = channel(16);
            out[1] = channel(8);
            out[2] = channel(0);
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
}

} // namespace web
