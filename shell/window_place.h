#pragma once
// Where the main window goes: parked off the screen while it has no skin, placed once a skin is applied,
// and slid by a drag on the unit's picture. Positions are the window's top-left corner on the desktop.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace shell {

// Wholly off the screen, up and to the left.
QPoint parked_position(const QRect& screen);
// Full screen: over the whole screen. Windowed: at the screen's top, centred (rounding toward zero).
QPoint placed_position(bool fullscreen_mode, const QRect& screen, const QSize& client);

// Dragging the windowed unit. The window follows the pointer sideways without limit; vertically it can be
// slid up until only its bottom row remains on the screen, and down only while its top stays above the
// screen's top, so it never slides below where it was placed.
class WindowDrag {
  public:
    // The left button went down at (x, y) in the coordinates of the element pressed.
    void press(int x, int y) {
        drag_x = x;
        drag_y = y;
    }
    // The pointer moved to (x, y) in the same element's coordinates (the element moves with the window);
    // returns the window's new position. `screen_top` is the top of the screen the window is on.
    QPoint move(QPoint window, int client_height, int screen_top, int x, int y);

    int drag_x = 0;
    int drag_y = 0;
};

} // namespace shell
