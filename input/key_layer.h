#pragma once
// The one place where the program's windows get their key events. It sits in front of every window and
// hands each exactly one press per physical press (later presses of a held key come marked as repeats) and
// exactly one release when the key goes up, whatever the X server's auto-repeat timing and however late
// a repeat's press arrives. Windows may trust QKeyEvent::isAutoRepeat() on what the layer delivers, and
// never see a repeat's release. A window gets the repeats and the release of a key only when it got the
// key's press: a key held down while another window takes the keyboard does nothing there when it goes up.

#include "input/key_pairing.h"
#include "input/x11_event_fence.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <map>
#include <memory>
#include <vector>

class QGuiApplication;
class QKeyEvent;

namespace input {

class KeyLayer : public QObject {
  public:
    // Puts the layer in front of every window of the application; on X11 it first asks the server for
    // detectable auto-repeat. Call once, after the application object is made.
    static void install(QGuiApplication& app);

    // `hold_releases`: the window system may send a release for every repeat (see KeyPairing).
    KeyLayer(bool hold_releases, QObject* parent);

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

  private:
    struct HeldRelease {
        QPointer<QWindow> window;
        std::unique_ptr<QKeyEvent> event;
    };

    void deliver(QWindow* window, const QKeyEvent& original, bool auto_repeat);
    // A release goes to the window that got the key's press, or nowhere.
    void deliver_release(KeyPairing::Key key, QWindow* window, const QKeyEvent& release);
    void deliver_releases(const std::vector<KeyPairing::Key>& keys);
    void forget_keys();
    // Held-back releases whose time is up are real once what the X server has sent by now is read.
    void settle_due();
    void rearm();

    KeyPairing pairing_;
    // Where the X server may send a release for every repeat.
    std::unique_ptr<X11EventFence> fence_;
    bool fence_sent_ = false;
    // The window the last key event came to.
    QPointer<QWindow> keys_window_;
    // The window each key that is down was pressed in.
    std::map<KeyPairing::Key, QPointer<QWindow>> pressed_in_;
    std::map<KeyPairing::Key, HeldRelease> held_;
    QTimer due_timer_;
    // The events the layer is handing on, which pass it untouched (a window may run a nested event loop,
    // a message box, while it handles one).
    std::vector<const QEvent*> delivering_;
};

} // namespace input
