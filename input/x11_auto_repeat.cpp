/*
 * XCB's XKB extension is used on Qt's own X connection. The extension version is negotiated first,
 * which the server requires before any other XKB request. Then the per-client detectable
 * auto-repeat flag is set, and the reply is read to learn whether the server applied it.
 */
#include "input/x11_auto_repeat.h"

#include <QGuiApplication>

#include <cstdlib>
#include <memory>

// The XKB header names a structure member "explicit".
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

namespace input {

bool ask_for_detectable_auto_repeat() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return false;
    xcb_connection_t* connection = x11->connection();
    // XCB replies are allocated with malloc and owned by the caller, so each reply is held in a
    // unique_ptr that frees it, on every return path.
    const auto free_reply = [](auto* reply) { std::free(reply); };

    const std::unique_ptr<xcb_xkb_use_extension_reply_t, decltype(free_reply)> used(
        xcb_xkb_use_extension_reply(
            connection, xcb_xkb_use_extension(connection, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION),
            nullptr),
        free_reply);
    if (!used || !used->supported) return false;

    constexpr std::uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    // Mask and value both carry the flag, so only this flag is touched, and it is turned on. The
    // reply's value then tells whether the server kept it.
    const std::unique_ptr<xcb_xkb_per_client_flags_reply_t, decltype(free_reply)> flags(
        xcb_xkb_per_client_flags_reply(
            connection, xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0),
            nullptr),
        free_reply);
    return flags && (flags->value & flag) != 0;
}

} // namespace input
