/*
 * Sets and clears a native window's bounding outline through the X SHAPE extension, each call
 * first checking for an X connection that has the extension and doing nothing without one.
 */
#include "shell/window_shape.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cstdint>

namespace shell {
namespace {

// Null when there is no application object, when Qt is not running on X, or when the server lacks
// SHAPE.
xcb_connection_t* x_connection() {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (c == nullptr) return nullptr;
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(c, &xcb_shape_id);
    return shape != nullptr && shape->present ? c : nullptr;
}

} // namespace

bool device_shapes() {
    return x_connection() != nullptr;
}

void set_device_shape(QWidget& window, const std::vector<frame::Rect>& rects, int dy) {
    xcb_connection_t* c = x_connection();
    if (c == nullptr) return;
    std::vector<xcb_rectangle_t> x_rects;
    x_rects.reserve(rects.size());
    // X rectangles carry 16-bit fields, so each coordinate is cast to int16 and each size to
    // uint16.
    for (const frame::Rect& r : rects)
        x_rects.push_back({static_cast<std::int16_t>(r.left), static_cast<std::int16_t>(r.top),
                           static_cast<std::uint16_t>(r.width), static_cast<std::uint16_t>(r.height)});
    // No rectangle at all leaves nothing of the window showing, and the window keeps the keyboard.
    xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED,
                         static_cast<xcb_window_t>(window.winId()), 0, static_cast<std::int16_t>(dy),
                         static_cast<std::uint32_t>(x_rects.size()), x_rects.data());
}

void clear_device_shape(QWidget& window) {
    // Setting the bounding shape to no mask (XCB_NONE) removes the outline rather than emptying
    // it.
    if (xcb_connection_t* c = x_connection())
        xcb_shape_mask(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, static_cast<xcb_window_t>(window.winId()),
                       0, 0, XCB_NONE);
}

} // namespace shell
