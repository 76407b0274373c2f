#include "shell/window_place.h"

#include <algorithm>

namespace shell {

QPoint parked_position(const QRect& screen) {
    return QPoint(screen.left() - screen.width(), screen.top() - screen.height());
}

QPoint windowed_position(const QRect& work_area, const QSize& client) {
    return QPoint(work_area.left() + (work_area.width() - client.width()) / 2, work_area.top());
}

void WindowDrag::press(int x, int y, int window_top, int area_top) {
    drag_x_ = x;
    drag_y_ = y;
    area_top_ = area_top;
    lowest_top_ = std::max(area_top, window_top);
}

QPoint WindowDrag::move(QPoint window, int client_height, int x, int y) {
    // A step past either limit stops the window at the limit, and the anchor moves by what the window did
    // not, so that a move back acts at once.
    const int wanted = window.y() + y - drag_y_;
    const int top = std::clamp(wanted, area_top_ + 1 - client_height, lowest_top_);
    drag_y_ += wanted - top;
    return QPoint(window.x() + x - drag_x_, top);
}

} // namespace shell
