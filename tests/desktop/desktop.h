#pragma once
// Real-window checks: the built program runs on an X display (Xvfb, started by ctest) with a settings
// folder of its own, driven by real pointer and key events from xdotool and watched through screenshots.
// A plain window of one colour lies under it, so what passes through the unit's see-through pixels shows.

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

namespace desktop {

// A full-screen window of one colour that records where the left button went down on it.
class Underlay : public QWidget {
  public:
    explicit Underlay(QColor colour);
    std::vector<QPoint> presses;
    bool painted = false;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// One "button" line of the program's trace.
struct ButtonLine {
    int button = 0; // 0 GAME A, 1 GAME B, 2 TIME, 3 LEFT, 4 RIGHT
    QString what;   // press (it acted), repeat (ignored as held) or release
    int mode = 0;
    int hero = 0;
};

// A "key" or "repeat" line of the program's trace.
struct KeyLine {
    bool repeat = false;
    std::uint32_t x_time = 0; // the X server's stamp, in ms
    int key = 0;              // Qt's
};

class Desktop : public testing::Test {
  public:
    static QString program_dir();

  protected:
    // A window of one colour under the program's, unless a window manager's own desktop is to show.
    explicit Desktop(bool with_underlay = true);
    ~Desktop() override;

    // Writes the settings file the program will find, one "Name=value" per line.
    void store(const QStringList& values);
    QString stored() const;
    // Starts the program (or the copy of it in `folder`) in `current_folder`, else in its own folder, with
    // extra "NAME=value" environment, and waits until its window shows; the window's X id.
    QString start(const QStringList& environment = {}, const QString& folder = program_dir());
    // The program's visible window whose name is exactly `title`, once it shows.
    QString window_titled(const QString& title, int timeout_ms = 5000);
    // The name a window manager shows for a window: its _NET_WM_NAME.
    static QString window_name(const QString& window);
    QRect geometry(const QString& window) const;
    // Gives a window the keyboard (Xvfb has no window manager to do it) and types keys on it.
    static void keys(const QString& window, const QStringList& keys);
    // Types F12 on the main window and gives the main window of the other look once it shows: each look has
    // a native window of its own. Empty if none came.
    QString switch_look(const QString& window);
    QImage screenshot() const;
    // The program's trace, when it was started with ZENDRATHON_TRACE=trace_path(): its lines, and the lines
    // of its buttons' actions.
    QString trace_path() const { return home.filePath("trace.txt"); }
    QStringList trace_lines() const;
    std::vector<ButtonLine> buttons() const;
    std::vector<KeyLine> key_lines() const;
    // Screenshots until `differing` counts no pixel, or the time is up: the count of the last one (0 when the
    // screen came to show what was wanted). A machine under load may take a while to paint. The last
    // screenshot is kept as shot_path(name).
    int until_shown(const std::function<int(const QImage&)>& differing, const QString& name,
                    int timeout_ms = 5000) const;
    // The same for a frame of the main window at `at`, whose see-through pixels show the underlay.
    int until_frame_shown(const QImage& frame, QPoint at, const QString& name, int timeout_ms = 5000) const;
    // For until_shown: the pixels of the manual window at `page` that differ from page n's picture file,
    // inside the page (away from the window's outline and buttons).
    static std::function<int(const QImage&)> manual_page_differs(QRect page, int n);
    // Where a check keeps a screenshot for whoever looks into a failure: the system's temporary folder.
    static QString shot_path(const QString& name);
    static QString xdotool(const QStringList& arguments);
    // Lets the test's own windows handle events until `done` holds or the time is up.
    static bool wait_until(const std::function<bool()>& done, int timeout_ms = 5000);
    // Lets time pass that a behaviour needs (a key held while the server repeats it), while the test's own
    // windows go on handling events. Never a wait for the program: see handled_since() and all_handled().
    static void pause(int ms) {
        wait_until([] { return false; }, ms);
    }
    // The clock the X server stamps its events with: CLOCK_MONOTONIC, in ms.
    static std::int64_t server_time_ms();
    // Waits until the trace shows a key's press or repeat that the X server stamped at `x_time_ms` or later:
    // the program has handled every input sent before it. A key held down gives one with its next repeat.
    bool handled_since(std::int64_t x_time_ms) const;
    // Proof that the program has handled every input sent so far and run what that left for its event loop
    // (a queued command, a repaint): Shift, which no window of the program acts on under the default key
    // bindings, typed on `window` and awaited in the trace; typed once more after that, it comes behind
    // whatever the first one's turn of the event loop left queued.
    bool all_handled(const QString& window) const;
    // How many windows of the program show.
    int shown_windows() const;

    // The current folder start() gives the program: the program's folder when empty.
    QString current_folder;
    const QColor underlay_colour{0, 160, 0};
    std::unique_ptr<Underlay> underlay;
    QTemporaryDir home;
    QProcess program;
};

} // namespace desktop
