#pragma once
// What the dialog tests share: one application object for the whole test program, synthetic key presses
// and clicks delivered the way the window system would deliver them, and a desktop that records the
// links it is asked to open and the error boxes it is asked to show.

#include "shell/desktop_links.h"
#include "shell/messages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <vector>

namespace dialog_test {

inline void ensure_application() {
    static int argc = 1;
    static char name[] = "test_shell";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
}

// scan_code is the XKB keycode; 0, as for a synthetic event, leaves the key to be judged by key alone.
inline void press_key(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                      quint32 scan_code = 0) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, scan_code, 0, 0);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, scan_code, 0, 0);
    QApplication::sendEvent(target, &release);
}

inline void click(QWidget* target) {
    const QPointF inside(2, 2);
    const QPointF global = target->mapToGlobal(inside);
    QMouseEvent press(QEvent::MouseButtonPress, inside, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

class RecordingLinks : public shell::DesktopLinks {
  public:
    void open(const QUrl& url) override { opened.push_back(url); }
    std::vector<QUrl> opened;
};

// The error boxes a test would have seen, in order.
class RecordingMessages : public shell::Messages {
  public:
    void error(const QString& text) override { errors << text; }
    QStringList errors;
};

} // namespace dialog_test
