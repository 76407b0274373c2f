#include "shell/window_place.h"

#include <algorithm>

namespace shell {

QPoint parked_position(const QRect& screen) {
    return QPoint(screen.left() - screen.width(), screen.top() - screen.height());
}

QPoint windowed_position(const QRect& work_area, const QSize& client) {
    return QPoint(work_area.left() + (work_area.width() - client.width()) / 2, work_area.top());
}

QRect monitor_work_area(const QRect& monitor, const QSize& root, const std::vector<Strut>& struts) {
    QRect area = monitor;
    for (const Strut& s : struts) {
        if (s.width <= 0) continue;
        const int length = s.end - s.start + 1;
        switch (s.edge) {
        case Strut::left:
            if (monitor.intersects(QRect(0, s.start, s.width, length)))
                area.setLeft(std::max(area.left(), s.width));
            break;
        case Strut::right:
            if (monitor.intersects(QRect(root.width() - s.width, s.start, s.width, length)))
                area.setRight(std::min(area.right(), root.width() - s.width - 1));
            break;
        case Strut::top:
            if (monitor.intersects(QRect(s.start, 0, length, s.width)))
                area.setTop(std::max(area.top(), s.width));
            break;
        case Strut::bottom:
            if (monitor.intersects(QRect(s.start, root.height() - s.width, length, s.width)))
                area.setBottom(std::min(area.bottom(), root.height() - s.width - 1));
            break;
        }
    }
    // A panel wider than the monitor is deep leaves it whole rather than nothing.
    return area.isValid() ? area : monitor;
}

UnitPlace unit_place(QPoint unit, int area_top) {
    const int top = std::max(unit.y(), area_top);
    return {QPoint(unit.x(), top), top - unit.y()};
}

void WindowDrag::press(int x, int y, int unit_top, int area_top) {
    drag_x_ = x;
    drag_y_ = y;
    area_top_ = area_top;
    lowest_top_ = std::max(area_top, unit_top);
}

UnitPlace WindowDrag::move(QPoint unit, int client_height, int x, int y) {
    // A step past either limit stops the unit at the limit, and the anchor moves by what the unit did not,
    // so that a move back acts at once.
    const int wanted = unit.y() + y - drag_y_;
    const int top = std::clamp(wanted, area_top_ + 1 - client_height, lowest_top_);
    drag_y_ += wanted - top;
    return unit_place(QPoint(unit.x() + x - drag_x_, top), area_top_);
}

} // namespace shell
