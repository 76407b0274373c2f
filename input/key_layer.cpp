#include "input/key_layer.h"

#include "input/x11_auto_repeat.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlatformSurfaceEvent>

#include <algorithm>
#include <utility>

namespace input {
namespace {

using Clock = KeyPairing::Clock;

// How long a fence may take to come back before the due releases are settled without it: far longer than a
// round trip to the X server on a busy machine, so only a connection in trouble waits that long.
constexpr std::chrono::milliseconds fence_timeout{500};

// A key by its scan code, which stays the same whatever Shift does to the key's symbol; events made by
// programs (tests) may carry none.
KeyPairing::Key key_of(const QKeyEvent& event) {
    if (event.nativeScanCode() != 0) return event.nativeScanCode();
    return 0x80000000u | static_cast<KeyPairing::Key>(event.key());
}

// Set to 1, the program does not ask the X server for detectable auto-repeat and pairs releases itself, as
// it must where a server refuses: a way to try that path on any server.
bool server_repeats_wanted() {
    return qEnvironmentVariableIntValue("ZENDRATHON_NO_DETECTABLE_AUTO_REPEAT") == 1;
}

} // namespace

void KeyLayer::install(QGuiApplication& app) {
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    // Elsewhere the window system marks its own repeats (Wayland repeats on the client's side).
    const bool hold_releases = x11 && (server_repeats_wanted() || !ask_for_detectable_auto_repeat());
    app.installEventFilter(new KeyLayer(hold_releases, &app));
}

KeyLayer::KeyLayer(bool hold_releases, QObject* parent) : QObject(parent), pairing_(hold_releases) {
    due_timer_.setSingleShot(true);
    due_timer_.setTimerType(Qt::PreciseTimer);
    connect(&due_timer_, &QTimer::timeout, this, [this] { settle_due(); });
    // The program lost the keyboard: the keys still down come up in another program.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive) forget_keys();
    });
    if (hold_releases)
        fence_ = X11EventFence::make(
            [this](std::uint32_t key, std::uint32_t time) {
                if (pairing_.press_received(key, time)) held_.erase(key);
            },
            [this] {
                // Settled from the event loop rather than from inside Qt's reading of the connection.
                if (fence_sent_) due_timer_.start(0);
            });
}

bool KeyLayer::eventFilter(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    // The window that has the keys is hidden (the main window leaving the screen while it switches between
    // the shaped window and full screen) or loses its native window (made anew with see-through pixels):
    // the keys down in it come up where the program never hears of them.
    const bool keys_window_goes =
        receiver == keys_window_ &&
        (type == QEvent::Hide ||
         (type == QEvent::PlatformSurface && static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                                                 QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed));
    if (keys_window_goes) {
        forget_keys();
        return false;
    }
    // Nor does a window that a message box blocks hear of the keys that come up meanwhile: a key pressed
    // again once the box is up is a new press for the box, not a repeat of the press before it.
    if (type == QEvent::WindowBlocked && receiver->isWindowType()) {
        forget_keys();
        return false;
    }
    // A key event reaches its window first, then the window hands it to its widgets: the layer takes it
    // at the window, once.
    if (std::ranges::find(delivering_, event) != delivering_.end() ||
        (type != QEvent::KeyPress && type != QEvent::KeyRelease) || !receiver->isWindowType())
        return false;
    auto* window = static_cast<QWindow*>(receiver);
    keys_window_ = window;
    const auto& key_event = *static_cast<QKeyEvent*>(event);
    const KeyPairing::Key key = key_of(key_event);

    const KeyPairing::Outcome outcome =
        type == QEvent::KeyPress
            ? pairing_.press(key, key_event.timestamp())
            : pairing_.release(key, key_event.timestamp(), key_event.isAutoRepeat(), Clock::now());
    deliver_releases(outcome.releases);
    switch (outcome.verdict) {
    case KeyPairing::Verdict::press:
        pressed_in_[key] = window;
        deliver(window, key_event, false);
        break;
    case KeyPairing::Verdict::repeat:
        if (const auto it = pressed_in_.find(key); it != pressed_in_.end() && it->second == window)
            deliver(window, key_event, true);
        break;
    case KeyPairing::Verdict::release:
        deliver_release(key, window, key_event);
        break;
    case KeyPairing::Verdict::hold:
        held_[key] = {window, std::unique_ptr<QKeyEvent>(key_event.clone())};
        break;
    case KeyPairing::Verdict::drop:
        break;
    }
    rearm();
    return true;
}

void KeyLayer::deliver(QWindow* window, const QKeyEvent& original, bool auto_repeat) {
    QKeyEvent event(original.type(), original.key(), original.modifiers(), original.nativeScanCode(),
                    original.nativeVirtualKey(), original.nativeModifiers(), original.text(), auto_repeat,
                    original.count(), original.device());
    event.setTimestamp(original.timestamp());
    delivering_.push_back(&event);
    QCoreApplication::sendEvent(window, &event);
    delivering_.pop_back();
}

void KeyLayer::deliver_release(KeyPairing::Key key, QWindow* window, const QKeyEvent& release) {
    const auto pressed = pressed_in_.extract(key);
    if (!pressed.empty() && pressed.mapped() == window) deliver(window, release, false);
}

void KeyLayer::deliver_releases(const std::vector<KeyPairing::Key>& keys) {
    for (const KeyPairing::Key key : keys) {
        const auto node = held_.extract(key);
        if (node.empty() || !node.mapped().window) continue;
        deliver_release(key, node.mapped().window, *node.mapped().event);
    }
}

void KeyLayer::forget_keys() {
    deliver_releases(pairing_.forget());
    pressed_in_.clear();
    rearm();
}

void KeyLayer::settle_due() {
    // The deadline ran from when the release was handled. A process kept off the processor longer than that
    // may find the press that pairs with it already sent: a fence first reads everything the X server has
    // sent so far, and tells the pairing of every press in it.
    if (fence_ && !fence_sent_) {
        fence_sent_ = true;
        fence_->send();
        due_timer_.start(fence_timeout);
        return;
    }
    fence_sent_ = false;
    deliver_releases(pairing_.due(Clock::now()));
    rearm();
}

void KeyLayer::rearm() {
    // A fence on its way settles what is due when it comes back.
    if (fence_sent_) return;
    const auto due = pairing_.next_due();
    if (!due) {
        due_timer_.stop();
        return;
    }
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*due - Clock::now());
    due_timer_.start(std::max(wait, std::chrono::milliseconds(0)));
}

} // namespace input
