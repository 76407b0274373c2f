#pragma once
// The shaped window's outline at the screen's own pixels. Qt's masks are in the window's logical pixels,
// so on a scaled screen they step by whole blocks of device pixels; on X the outline goes to the server's
// SHAPE extension through xcb instead, at device pixels.

#include "frame/rect.h"

#include <vector>

class QWidget;

namespace shell {

// Whether windows are X windows on a server with the SHAPE extension, which the two below need.
bool device_shapes();
// Gives `window`'s native window the outline `rects` (device pixels), moved down by `dy` device pixels:
// only those pixels show and take the pointer.
void set_device_shape(QWidget& window, const std::vector<frame::Rect>& rects, int dy);
// The whole window shows again.
void clear_device_shape(QWidget& window);

} // namespace shell
