#include "shell/window_place.h"

namespace shell {

QPoint parked_position(const QRect& screen) {
    return QPoint(screen.left() - screen.width(), screen.top() - screen.height());
}

QPoint placed_position(bool fullscreen_mode, const QRect& screen, const QSize& client) {
    if (fullscreen_mode)
        return screen.topLeft() +
               QPoint((screen.width() - client.width()) / 2, (screen.height() - client.height()) / 2);
    return QPoint(screen.left() + (screen.width() - client.width()) / 2, screen.top());
}

QPoint WindowDrag::move(QPoint window, int client_height, int screen_top, int x, int y) {
    int top = window.y() - screen_top;
    const int t = top + y - drag_y;
    if (t < 0)
        top = t;
    else
        drag_y = y;
    if (top < 1 - client_height) top = 1 - client_height;
    return QPoint(window.x() + x - drag_x, top + screen_top);
}

} // namespace shell
