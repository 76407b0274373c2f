/*
 * Finds a monitor's free area on a desktop of several monitors by reading window-manager
 * properties over xcb: GNOME's work-area list for the current desktop when it has one meeting the
 * monitor, else every client window's strut subtracted by monitor_work_area. The search runs in
 * the server's pixels, so work_area scales Qt's logical size up by the device pixel ratio
 * beforehand and back down after.
 */
#include "shell/work_area.h"

#include "shell/window_place.h"

#include <QGuiApplication>
#include <QScreen>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace shell {
namespace {

// xcb replies are malloc'd and left for the caller to free.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

xcb_atom_t existing_atom(xcb_connection_t* c, const std::string& name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 1, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A property of 32-bit values of a type, empty when it is missing.
std::vector<std::uint32_t> values32(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                                    xcb_atom_t type) {
    if (property == XCB_ATOM_NONE) return {};
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, 4096), nullptr));
    if (!reply || reply->format != 32 || reply->type != type) return {};
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes, so a quarter of it is the count of values.
    return std::vector<std::uint32_t>(data, data + xcb_get_property_value_length(reply.get()) / 4);
}

// The panels' strips: each window's _NET_WM_STRUT_PARTIAL, or the whole edges of its older _NET_WM_STRUT.
std::vector<Strut> panel_struts(xcb_connection_t* c, xcb_window_t root, QSize root_size) {
    const xcb_atom_t partial = existing_atom(c, "_NET_WM_STRUT_PARTIAL");
    const xcb_atom_t whole = existing_atom(c, "_NET_WM_STRUT");
    std::vector<Strut> struts;
    for (const std::uint32_t window :
         values32(c, root, existing_atom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW)) {
        std::vector<std::uint32_t> v = values32(c, window, partial, XCB_ATOM_CARDINAL);
        // _NET_WM_STRUT_PARTIAL holds twelve values: left, right, top and bottom depths, then a
        // start and end for each edge in that order.
        if (v.size() < 12) {
            v = values32(c, window, whole, XCB_ATOM_CARDINAL);
            if (v.size() < 4) continue;
            const auto w = static_cast<std::uint32_t>(root_size.width() - 1);
            const auto h = static_cast<std::uint32_t>(root_size.height() - 1);
            // The older form gives depths only, so each strip spans its whole edge: on a 1920x1080
            // root, 0..1079 for the sides and 0..1919 for top and bottom.
            v = {v[0], v[1], v[2], v[3], 0, h, 0, h, 0, w, 0, w};
        }
        const auto i = [&](std::size_t n) { return static_cast<int>(v[n]); };
        struts.push_back({Strut::left, i(0), i(4), i(5)});
        struts.push_back({Strut::right, i(1), i(6), i(7)});
        struts.push_back({Strut::top, i(2), i(8), i(9)});
        struts.push_back({Strut::bottom, i(3), i(10), i(11)});
    }
    return struts;
}

// The work area of a monitor given in the X server's pixels.
QRect native_work_area(xcb_connection_t* c, const QRect& monitor) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t root = screen->root;
    const std::vector<std::uint32_t> desktop =
        values32(c, root, existing_atom(c, "_NET_CURRENT_DESKTOP"), XCB_ATOM_CARDINAL);
    const std::vector<std::uint32_t> areas = values32(
        c, root, existing_atom(c, "_GTK_WORKAREAS_D" + std::to_string(desktop.empty() ? 0 : desktop[0])),
        XCB_ATOM_CARDINAL);
    for (std::size_t i = 0; i + 3 < areas.size(); i += 4) {
        const QRect area(static_cast<int>(areas[i]), static_cast<int>(areas[i + 1]),
                         static_cast<int>(areas[i + 2]), static_cast<int>(areas[i + 3]));
        if (area.intersects(monitor)) return area & monitor;
    }
    const QSize root_size(screen->width_in_pixels, screen->height_in_pixels);
    return monitor_work_area(monitor, root_size, panel_struts(c, root, root_size));
}

} // namespace

QRect work_area(const QScreen& screen) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::screens().size() < 2 || !x11 || !x11->connection())
        return screen.availableGeometry();
    // Qt keeps a monitor's top-left corner in the server's pixels and divides its size by the scale.
    const QRect logical = screen.geometry();
    const qreal ratio = screen.devicePixelRatio();
    const QRect native =
        native_work_area(x11->connection(), QRect(logical.topLeft(), logical.size() * ratio));
    const QPoint from_corner = native.topLeft() - logical.topLeft();
    // At ratio 2, a native (1920,64) sized 1920x1016 comes back as (1920,32) sized 960x508.
    return QRect(logical.topLeft() + from_corner / ratio, native.size() / ratio);
}

} // namespace shell
