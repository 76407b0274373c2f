/*
 * A native event filter on Qt's X connection that reports each raw key press and recognises client
 * messages aimed at a hidden window made for it. make() creates the window and installs the
 * filter. send() posts a client message to that window and flushes it. When the filter meets the
 * message again, it calls on_fence and consumes the message. Key presses are only observed and
 * still reach Qt. The destructor removes the filter while the application object still exists.
 */
#include "input/x11_event_fence.h"

#include <QByteArray>
#include <QGuiApplication>

#include <xcb/xcb.h>

namespace input {

struct X11EventFence::Connection {
    xcb_connection_t* connection;
    // A window of the program's own, never shown, that only fences are sent to.
    xcb_window_t window;
};

std::unique_ptr<X11EventFence> X11EventFence::make(KeyPress on_key_press, std::function<void()> on_fence) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return nullptr;
    xcb_connection_t* connection = x11->connection();
    // The first screen's root becomes the parent; without a screen no window can be made, and
    // there is no fence.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen) return nullptr;
    const xcb_window_t window = xcb_generate_id(connection);
    // Input-only, 1 by 1 at -1,-1, never mapped and with no attributes, so it draws nothing and
    // selects no events.
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    // The constructor is private, so make_unique cannot reach it; new is called from inside the
    // class.
    auto fence = std::unique_ptr<X11EventFence>(
        new X11EventFence(std::make_unique<Connection>(Connection{connection, window}),
                          std::move(on_key_press), std::move(on_fence)));
    qGuiApp->installNativeEventFilter(fence.get());
    return fence;
}

X11EventFence::X11EventFence(std::unique_ptr<Connection> connection, KeyPress on_key_press,
                             std::function<void()> on_fence)
    : connection_(std::move(connection)), on_key_press_(std::move(on_key_press)),
      on_fence_(std::move(on_fence)) {}

X11EventFence::~X11EventFence() {
    if (qGuiApp) qGuiApp->removeNativeEventFilter(this);
}

void X11EventFence::send() {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = connection_->window;
    // Sent with no event mask, the event goes to the window's maker: this program.
    xcb_send_event(connection_->connection, 0, connection_->window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection_->connection);
}

bool X11EventFence::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit of response_type marks events that came through SendEvent, and the fence is one
    // of those, so the bit is masked off before matching.
    switch (event->response_type & ~0x80) {
    case XCB_KEY_PRESS: {
        const auto* press = static_cast<const xcb_key_press_event_t*>(message);
        // Only the key code and time are passed on. Returning false lets Qt still build its own
        // key event from the same press.
        on_key_press_(press->detail, press->time);
        return false;
    }
    case XCB_CLIENT_MESSAGE:
        // Client messages for other windows are left to Qt.
        if (static_cast<const xcb_client_message_event_t*>(message)->window != connection_->window)
            return false;
        // Returning true stops Qt from handling the fence any further.
        on_fence_();
        return true;
    default:
        return false;
    }
}

} // namespace input
