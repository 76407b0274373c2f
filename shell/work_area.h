#pragma once
// The part of a monitor that the desktop's panels leave free, in Qt's coordinates.

#include <QRect>

class QScreen;

namespace shell {

// With one monitor, the window manager's work area (Qt's available geometry). With several, X11's window
// managers publish one work area for the whole desktop, which Qt's available geometry does not split by
// monitor: the program takes GNOME's work area of each monitor where the window manager publishes it,
// else the monitor less the strips that the panels keep for themselves.
QRect work_area(const QScreen& screen);

} // namespace shell
