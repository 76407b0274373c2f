#pragma once
// Where the main window goes: parked off the screen while it has no skin, placed once a skin is applied,
// and slid by a drag on the unit's picture. Positions are top-left corners on the desktop.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

namespace shell {

// Wholly off the screen, up and to the left.
QPoint parked_position(const QRect& screen);
// The shaped window: at the top of the monitor's work area (below a top panel), centred in it (rounding
// toward zero).
QPoint windowed_position(const QRect& work_area, const QSize& client);

// The strip along one edge of the desktop that a panel keeps for itself (_NET_WM_STRUT_PARTIAL), in the
// root window's pixels: `width` pixels deep from the edge, from `start` to `end` (inclusive) along it.
struct Strut {
    enum Edge { left, right, top, bottom } edge = top;
    int width = 0;
    int start = 0;
    int end = 0;
};

// The part of a monitor that the panels' strips leave free, on a desktop of `root` size. A strip takes
// from the monitors it lies on, and only from them.
QRect monitor_work_area(const QRect& monitor, const QSize& root, const std::vector<Strut>& struts);

// Where the unit is on the desktop: its window's place, and how far the unit is drawn up inside it. Window
// managers keep windows from going above the work area's top (some of them from going any higher than a
// top panel's edge), so a unit slid higher is drawn shifted up inside its window instead: its hidden rows
// are cut away by the window's shape, and the window stays where every window manager lets it be.
struct UnitPlace {
    QPoint window;
    int shift = 0;

    QPoint unit() const { return window - QPoint(0, shift); }
};
UnitPlace unit_place(QPoint unit, int area_top);

// Dragging the windowed unit. The unit follows the pointer sideways without limit; vertically it can be
// slid up until only its bottom row remains below the work area's top, and down until its top is back at
// that edge, or where the unit was when the press began if that is lower (a window manager may have put
// it there), never further.
class WindowDrag {
  public:
    // The left button went down at (x, y) in the coordinates of the element pressed, with the unit's top at
    // `unit_top` and the work area's top at `area_top`.
    void press(int x, int y, int unit_top, int area_top);
    // The pointer moved to (x, y) in the same element's coordinates (the element moves with the unit);
    // returns the unit's new place.
    UnitPlace move(QPoint unit, int client_height, int x, int y);

  private:
    int drag_x_ = 0;
    int drag_y_ = 0;
    // The lowest and highest tops the drag may give the unit.
    int lowest_top_ = 0;
    int area_top_ = 0;
};

} // namespace shell
