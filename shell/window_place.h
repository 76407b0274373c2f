#pragma once
// Where the main window goes: parked off the screen while it has no skin, placed once a skin is applied,
// and slid by a drag on the unit's picture. Positions are the window's top-left corner on the desktop.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace shell {

// Wholly off the screen, up and to the left.
QPoint parked_position(const QRect& screen);
// The shaped window: at the top of the screen's work area (below a top panel), centred in it (rounding
// toward zero).
QPoint windowed_position(const QRect& work_area, const QSize& client);

// Dragging the windowed unit. The window follows the pointer sideways without limit; vertically it can be
// slid up until only its bottom row remains below the work area's top, and down until its top is back at
// that edge, or where the window was when the press began if that is lower (a window manager may have put
// it there), never further.
class WindowDrag {
  public:
    // The left button went down at (x, y) in the coordinates of the element pressed, with the window's top at
    // `window_top` and the work area's top at `area_top`.
    void press(int x, int y, int window_top, int area_top);
    // The pointer moved to (x, y) in the same element's coordinates (the element moves with the window);
    // returns the window's new position.
    QPoint move(QPoint window, int client_height, int x, int y);

  private:
    int drag_x_ = 0;
    int drag_y_ = 0;
    // The lowest and highest tops the drag may give the window.
    int lowest_top_ = 0;
    int area_top_ = 0;
};

} // namespace shell
