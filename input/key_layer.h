#pragma once
// The one place where the program's windows get their key events. It sits in front of every window and
// hands each exactly one press per physical press (later presses of a held key come marked as repeats) and
// exactly one release when the key goes up, whatever the X server's auto-repeat timing and however late
// a repeat's press arrives. Windows may trust QKeyEvent::isAutoRepeat() on what the layer delivers, and
// never see a repeat's release.

#include "input/key_pairing.h"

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
    void deliver_releases(const std::vector<KeyPairing::Key>& keys);
    void rearm();

    KeyPairing pairing_;
    // The window the last key event came to.
    QPointer<QWindow> keys_window_;
    std::map<KeyPairing::Key, HeldRelease> held_;
    QTimer due_timer_;
    // The events the layer is handing on, which pass it untouched (a window may run a nested event loop,
    // a message box, while it handles one).
    std::vector<const QEvent*> delivering_;
};

} // namespace input
