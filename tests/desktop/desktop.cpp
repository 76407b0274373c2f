/*
 * Implements the Desktop fixture. It starts the built program as a child process in a temporary
 * home with tracing on. It finds the program's windows and sends keys through the xdotool and
 * xprop tools, and grabs screenshots of the whole virtual desktop. From the trace file it learns
 * which inputs the program has handled. Every wait goes through wait_until, which polls a
 * condition while running the test's own Qt event loop, so the Underlay keeps painting and
 * recording presses meanwhile.
 */
#include "desktop.h"

#include "expected_frames.h"
#include "tests/support/sandbox.h"

#include <QApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <ctime>

namespace desktop {

Underlay::Underlay(QColor colour) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    setAutoFillBackground(true);
    // Covers the primary screen only.
    setGeometry(QGuiApplication::primaryScreen()->geometry());
    show();
}

void Underlay::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    painted = true;
}

void Underlay::mousePressEvent(QMouseEvent* event) {
    // Global coordinates, so presses compare directly with window geometry and screen positions.
    if (event->button() == Qt::LeftButton) presses.push_back(event->globalPosition().toPoint());
}

Desktop::Desktop(bool with_underlay) {
    if (!with_underlay) return;
    underlay = std::make_unique<Underlay>(underlay_colour);
    // Waits at most the default 5 s for the first paint, so the underlay is on screen before any
    // screenshot.
    wait_until([this] { return underlay->painted; });
}

Desktop::~Desktop() {
    // Kills a program still running and gives it up to 3 s to exit before the QProcess goes away.
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished(3000);
    }
}

QString Desktop::program_dir() {
    return qEnvironmentVariable("ZENDRATHON_PROGRAM_DIR");
}

void Desktop::store(const QStringList& values) {
    // A fatal assertion here returns only from store, so the calling test goes on unless it checks
    // HasFatalFailure.
    ASSERT_TRUE(test_support::write_settings(home.path(), values));
}

QString Desktop::stored() const {
    QFile file(test_support::settings_file(home.path()));
    // Empty when no settings file exists.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString Desktop::start(const QStringList& environment, const QString& folder) {
    program.setProcessEnvironment(test_support::sandboxed_environment(
        home.path(),
        QStringList{"QT_QPA_PLATFORM=xcb", "SDL_AUDIODRIVER=dummy", "ZENDRATHON_TRACE=" + trace_path()} +
            environment));
    // A set current_folder wins over the program's folder.
    program.setWorkingDirectory(current_folder.isEmpty() ? folder : current_folder);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(folder + "/zendrathon", {});
    // Empty when the process has not started within 5 s.
    if (!program.waitForStarted(5000)) return {};
    QString window;
    wait_until(
        [&] {
            // The first visible window of the program's process id, or empty while there is none.
            window = xdotool({"search", "--onlyvisible", "--pid", QString::number(program.processId())})
                         .split('\n', Qt::SkipEmptyParts)
                         .value(0);
            return !window.isEmpty();
        },
        10000);
    // Once the trace shows that a window's first paint went to the display.
    wait_until([&] { return !trace_lines().filter(" paint ").isEmpty(); }, 10000);
    // Empty if no window showed within 10 s.
    return window;
}

QString Desktop::window_titled(const QString& title, int timeout_ms) {
    QString found;
    wait_until(
        [&] {
            const QStringList windows =
                xdotool({"search", "--onlyvisible", "--pid", QString::number(program.processId())})
                    .split('\n', Qt::SkipEmptyParts);
            for (const QString& w : windows)
                if (window_name(w) == title) found = w;
            return !found.isEmpty();
        },
        timeout_ms);
    return found;
}

QString Desktop::window_name(const QString& window) {
    QProcess p;
    p.start("xprop", {"-id", window, "_NET_WM_NAME"});
    p.waitForFinished(10000);
    // _NET_WM_NAME(UTF8_STRING) = "the name"
    const QString line = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    // The text between the first and the last quote, so a name that contains quotes stays whole;
    // empty without a quoted value.
    const qsizetype first = line.indexOf('"');
    const qsizetype last = line.lastIndexOf('"');
    return first >= 0 && last > first ? line.mid(first + 1, last - first - 1) : QString();
}

void Desktop::keys(const QString& window, const QStringList& keys) {
    xdotool({"windowfocus", "--sync", window});
    for (const QString& key : keys) {
        xdotool({"key", key});
        // 50 ms between keys.
        QThread::msleep(50);
    }
}

QString Desktop::switch_look(const QString& window) {
    const QString title = window_name(window);
    keys(window, {"F12"});
    QString other;
    wait_until([&] {
        // A timeout of 0 makes window_titled check just once; the outer wait repeats it for up to
        // 5 s.
        other = window_titled(title, 0);
        return !other.isEmpty() && other != window;
    });
    // Empty when only the old window was ever found.
    return other != window ? other : QString();
}

QRect Desktop::geometry(const QString& window) const {
    QRect r;
    for (const QString& line : xdotool({"getwindowgeometry", "--shell", window}).split('\n')) {
        // Lines come as NAME=value; the value is what follows the first '='.
        const QString value = line.section('=', 1);
        if (line.startsWith("X=")) r.moveLeft(value.toInt());
        if (line.startsWith("Y=")) r.moveTop(value.toInt());
        if (line.startsWith("WIDTH=")) r.setWidth(value.toInt());
        if (line.startsWith("HEIGHT=")) r.setHeight(value.toInt());
    }
    return r;
}

QImage Desktop::screenshot() const {
    // The whole desktop, every monitor of it: the root window from its corner.
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen->virtualGeometry();
    // grabWindow's offsets are relative to the screen, so the desktop's corner minus the screen's
    // corner reaches it: screen at (1920, 0) and desktop at (0, 0) give (-1920, 0).
    const QPoint from = desktop.topLeft() - screen->geometry().topLeft();
    return screen->grabWindow(0, from.x(), from.y(), desktop.width(), desktop.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QStringList Desktop::trace_lines() const {
    QFile file(trace_path());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

std::vector<ButtonLine> Desktop::buttons() const {
    std::vector<ButtonLine> lines;
    for (const QString& line : trace_lines()) {
        const QStringList f = line.split(' ');
        // Six space-separated fields: "button" second, then button, what, mode and hero.
        if (f.size() == 6 && f[1] == "button")
            lines.push_back({f[2].toInt(), f[3], f[4].toInt(), f[5].toInt()});
    }
    return lines;
}

std::vector<KeyLine> Desktop::key_lines() const {
    std::vector<KeyLine> lines;
    for (const QString& line : trace_lines()) {
        const QStringList f = line.split(' ');
        // Four fields: the kind, the X time and the key code.
        if (f.size() == 4 && (f[1] == "key" || f[1] == "repeat"))
            lines.push_back({f[1] == "repeat", static_cast<std::uint32_t>(f[2].toULongLong()), f[3].toInt()});
    }
    return lines;
}

int Desktop::until_shown(const std::function<int(const QImage&)>& differing, const QString& name,
                         int timeout_ms) const {
    QImage shot;
    int count = 0;
    wait_until(
        [&] {
            shot = screenshot();
            count = differing(shot);
            // Stops at the first screenshot with no differing pixel; otherwise the last count
            // stands.
            return count == 0;
        },
        timeout_ms);
    // The last screenshot is saved whether or not it matched.
    shot.save(shot_path(name));
    return count;
}

int Desktop::until_frame_shown(const QImage& frame, QPoint at, const QString& name, int timeout_ms) const {
    return until_shown(
        [&](const QImage& shot) { return differing_pixels(shot, frame, at, underlay_colour.rgb()); }, name,
        timeout_ms);
}

std::function<int(const QImage&)> Desktop::manual_page_differs(QRect page, int n) {
    const QImage want = QImage(program_dir() + "/Graphics/Manual/" + QString::number(n) + ".bmp")
                            .convertToFormat(QImage::Format_RGB32);
    // 8 px off each side, 24 at the top and 32 at the bottom: a 400x300 page gives x 8 to 391 and
    // y 24 to 267.
    const QRect inside(8, 24, page.width() - 16, page.height() - 56);
    return [=](const QImage& screen) {
        const QImage shot = screen.copy(page);
        int count = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                count += (shot.pixel(x, y) & RGB_MASK) != (want.pixel(x, y) & RGB_MASK);
        return count;
    };
}

QString Desktop::shot_path(const QString& name) {
    // A folder of this run's own, so that runs side by side keep their own screenshots.
    static const QString folder = QDir::temp().filePath(
        "zendrathon-desktop-" + QDateTime::currentDateTime().toString("yyyyMMdd-hhmmss") + '-' +
        QString::number(QCoreApplication::applicationPid()));
    QDir().mkpath(folder);
    return folder + '/' + name;
}

QString Desktop::xdotool(const QStringList& arguments) {
    QProcess p;
    p.start("xdotool", arguments);
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

std::int64_t Desktop::server_time_ms() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    // Seconds and nanoseconds joined into milliseconds.
    return std::int64_t{t.tv_sec} * 1000 + t.tv_nsec / 1'000'000;
}

bool Desktop::handled_since(std::int64_t x_time_ms) const {
    return wait_until([&] {
        return std::ranges::any_of(key_lines(), [&](const KeyLine& line) {
            // X times are kept in 32 bits and wrap.
            return static_cast<std::int32_t>(line.x_time - static_cast<std::uint32_t>(x_time_ms)) >= 0;
        });
    });
}

bool Desktop::all_handled(const QString& window) const {
    const auto shifts = [&] {
        // Counts only first presses of Shift; repeats are left out.
        return std::ranges::count_if(
            key_lines(), [](const KeyLine& line) { return !line.repeat && line.key == Qt::Key_Shift; });
    };
    xdotool({"windowfocus", "--sync", window});
    // The second Shift comes behind whatever the first one's turn of the event loop left queued.
    for (int round = 0; round < 2; ++round) {
        const auto before = shifts();
        xdotool({"key", "shift"});
        // False as soon as one Shift is not traced within the default 5 s.
        if (!wait_until([&] { return shifts() > before; })) return false;
    }
    return true;
}

int Desktop::shown_windows() const {
    return static_cast<int>(
        xdotool({"search", "--onlyvisible", "--pid", QString::number(program.processId())})
            .split('\n', Qt::SkipEmptyParts)
            .size());
}

bool Desktop::wait_until(const std::function<bool()>& done, int timeout_ms) {
    QDeadlineTimer deadline(timeout_ms);
    while (!done()) {
        // done is checked before the deadline, so a condition that already holds returns true even
        // with a timeout of 0.
        if (deadline.hasExpired()) return false;
        // Up to 50 ms of event handling and then a 20 ms sleep for each check.
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    return true;
}

} // namespace desktop
