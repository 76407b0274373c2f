// The program on desktops as users run them: under openbox, mutter or xfwm4 with a 30-pixel tint2 panel at
// the top or the bottom of a 1366x768 screen, or on two such monitors side by side (on_x_server.sh starts
// them and names the window manager, the panel's edge and the monitors). The shaped window goes below a top
// panel, and its unit drags up and back following the pointer, whether or not the window manager lets a
// window above the work area; full screen covers the panel, and F12 back brings the unit to its place with
// the full-screen state gone, as often as it is pressed; the keyboard comes back to the unit when a dialog
// closes.

#include "desktop.h"
#include "expected_frames.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace {

using desktop::Desktop;
using lcd::ElementId;

constexpr int panel_height = 30;

class WindowManager : public Desktop {
  protected:
    // The window manager's own desktop shows under the program.
    WindowManager() : Desktop(false) {}

    void SetUp() override {
        wm = qEnvironmentVariable("ZENDRATHON_TEST_WM");
        panel = qEnvironmentVariable("ZENDRATHON_TEST_PANEL");
        if (wm.isEmpty()) GTEST_SKIP() << "needs a window manager with a panel (on_x_server.sh)";
        if (qEnvironmentVariableIntValue("ZENDRATHON_TEST_MONITORS") != monitors())
            GTEST_SKIP() << "for a desktop of " << monitors() << " monitors";
    }
    virtual int monitors() const { return 1; }

    QString start_unit(bool fullscreen) {
        store({fullscreen ? "FullscreenMode=1" : "FullscreenMode=0", "Skin=1", "SoundMode=2",
               "SplashScreen=0"});
        return start({"ZENDRATHON_TRACE=" + trace_path()});
    }

    // The screen's area that the panel leaves free, as the window manager announces it.
    static QRect work_area() {
        const QStringList v = QString::fromUtf8(xprop_root("_NET_WORKAREA").section('=', 1).toUtf8())
                                  .split(',', Qt::SkipEmptyParts);
        return v.size() >= 4 ? QRect(v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt()) : QRect();
    }

    static QString xprop_root(const QString& property) { return xprop({"-root", property}); }
    static QString xprop(const QStringList& arguments) {
        QProcess p;
        p.start("xprop", arguments);
        p.waitForFinished(10000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
    static bool fullscreen_state(const QString& window) {
        return xprop({"-id", window, "_NET_WM_STATE"}).contains("_NET_WM_STATE_FULLSCREEN");
    }

    // Whether the pointer at `point` is over `window`: X names the topmost window there, which is the frame
    // a window manager put around the program's window.
    static bool under_pointer(QPoint point, const QString& window) {
        xdotool({"mousemove", QString::number(point.x()), QString::number(point.y())});
        QString topmost;
        for (const QString& line : xdotool({"getmouselocation", "--shell"}).split('\n'))
            if (line.startsWith("WINDOW=")) topmost = line.section('=', 1);
        if (topmost.isEmpty()) return false;
        QProcess p;
        p.start("xwininfo", {"-tree", "-id", topmost});
        p.waitForFinished(10000);
        const QString tree = QString::fromUtf8(p.readAllStandardOutput());
        return topmost == window || tree.contains("0x" + QString::number(window.toULongLong(), 16) + ' ');
    }

    // Moves the pointer from `pointer` by `dy` in steps of at most `step` pixels, with the left button held.
    // The steps go to points of the screen: a relative move would take the pointer's acceleration, which some
    // window managers set.
    static void drag_by(QPoint& pointer, int dy, int step) {
        for (int done = 0; done != dy;) {
            const int d = std::clamp(dy - done, -step, step);
            pointer.ry() += d;
            xdotool({"mousemove", QString::number(pointer.x()), QString::number(pointer.y())});
            done += d;
        }
    }

    // For until_shown: the pixels of the unit's case, drawn with its top-left corner at `unit`, that differ
    // on the screen. Only what should show counts: the case's own pixels (not the LCD, whose segments change
    // with the time, nor the see-through ones, which show the window manager's desktop) below `area_top`.
    static std::function<int(const QImage&)> unit_differs(QPoint unit, int area_top) {
        static const QImage frame = desktop::expected_frame(false, [](core::Unit&) {});
        static const QRect lcd = desktop::element_rect(false, ElementId::im_background_screen_top);
        return [=](const QImage& shot) {
            int count = 0;
            for (int y = 0; y < frame.height(); ++y)
                for (int x = 0; x < frame.width(); ++x) {
                    const QPoint at = unit + QPoint(x, y);
                    if (qAlpha(frame.pixel(x, y)) != 255 || lcd.contains(x, y) || at.y() < area_top ||
                        !shot.rect().contains(at))
                        continue;
                    count += (shot.pixel(at) & RGB_MASK) != (frame.pixel(x, y) & RGB_MASK);
                }
            return count;
        };
    }
    bool unit_shown_at(QPoint unit, int area_top, const QString& shot) const {
        const int differing = until_shown(unit_differs(unit, area_top), shot);
        EXPECT_EQ(differing, 0) << "the unit at " << unit.x() << ", " << unit.y() << "; see "
                                << shot_path(shot).toStdString();
        return differing == 0;
    }

    // The shaped window's place: the top of the work area, centred on the monitor.
    static QRect shaped_place(const QRect& monitor, int area_top) {
        const QSize size = desktop::expected_frame(false, [](core::Unit&) {}).size();
        return QRect(QPoint(monitor.left() + (monitor.width() - size.width()) / 2, area_top), size);
    }

    // F12 to full screen and back twice, from the shaped window at `place` on `monitor`. Each time back, the
    // unit shows exactly at its place and the window holds no full-screen state.
    void two_round_trips(QString shaped, const QRect& place, const QRect& monitor) {
        for (int trip = 1; trip <= 2; ++trip) {
            SCOPED_TRACE(trip);
            const QString full = switch_look(shaped);
            ASSERT_FALSE(full.isEmpty());
            EXPECT_TRUE(wait_until([&] { return fullscreen_state(full) && geometry(full) == monitor; }))
                << "full screen on the unit's monitor";
            shaped = switch_look(full);
            ASSERT_FALSE(shaped.isEmpty());
            EXPECT_TRUE(wait_until([&] { return geometry(shaped) == place; }))
                << "back at " << geometry(shaped).x() << ", " << geometry(shaped).y();
            EXPECT_FALSE(fullscreen_state(shaped)) << xprop({"-id", shaped, "_NET_WM_STATE"}).toStdString();
            unit_shown_at(place.topLeft(), place.top(),
                          QString("wm_%1_%2_back_%3.png").arg(wm, panel).arg(trip));
        }
    }

    // A point of the unit's case, above the buttons, to drag it by.
    static QPoint on_case() {
        const QRect button = desktop::element_rect(false, ElementId::btn_game_a_top);
        return QPoint(button.right() + 10, button.top() - 40);
    }

    // Ends the program, for another start in the same test.
    void stop() {
        program.kill();
        program.waitForFinished(5000);
        QFile::remove(trace_path());
    }

    QString wm;
    QString panel;
};

TEST_F(WindowManager, TheUnitSitsBelowATopPanelAndDragsUpAndBackFollowingThePointer) {
    const QString unit = start_unit(false);
    ASSERT_FALSE(unit.isEmpty());
    const QRect area = work_area();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ASSERT_EQ(area.height(), screen.height() - panel_height) << "the panel's strip is left out";
    EXPECT_EQ(area.top(), panel == "top" ? panel_height : 0);
    const QRect placed = shaped_place(screen, area.top());
    EXPECT_EQ(geometry(unit), placed) << "at the top of the work area, centred";

    const QPoint press = placed.topLeft() + on_case();
    for (const int step : {20, 5, 300}) {
        SCOPED_TRACE(step);
        xdotool({"mousemove", QString::number(press.x()), QString::number(press.y())});
        xdotool({"mousedown", "1"});
        QPoint pointer = press;
        // Up by 200 and down by 100: the unit follows the pointer, above the work area's top as below it.
        drag_by(pointer, -200, std::min(step, 20));
        EXPECT_TRUE(unit_shown_at(placed.topLeft() - QPoint(0, 200), area.top(),
                                  QString("wm_%1_up_%2.png").arg(wm).arg(step)));
        drag_by(pointer, 100, std::min(step, 20));
        EXPECT_TRUE(
            unit_shown_at(placed.topLeft() - QPoint(0, 100), area.top(), "wm_" + wm + "_halfway.png"));
        // A step past the edge stops the unit there: no further, and not short of it.
        drag_by(pointer, 200, step);
        EXPECT_TRUE(unit_shown_at(placed.topLeft(), area.top(), "wm_" + wm + "_back.png"));
        xdotool({"mouseup", "1"});
        EXPECT_TRUE(all_handled(unit));
        EXPECT_EQ(geometry(unit), placed);
    }
    screenshot().save(shot_path("wm_" + wm + "_" + panel + "_dragged_back.png"));
}

TEST_F(WindowManager, FullScreenCoversThePanelAndF12BackBringsTheUnitToItsPlaceEveryTime) {
    for (const bool start_full : {false, true}) {
        SCOPED_TRACE(start_full ? "a start in full screen" : "a start in the shaped window");
        QString window = start_unit(start_full);
        ASSERT_FALSE(window.isEmpty());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QRect place = shaped_place(screen, work_area().top());
        if (start_full) {
            EXPECT_TRUE(wait_until([&] { return fullscreen_state(window); }))
                << "the window manager was asked for full screen";
            EXPECT_TRUE(wait_until([&] { return geometry(window) == screen; })) << "over the whole screen";
            const QPoint over_panel(screen.width() / 2, panel == "top" ? 10 : screen.height() - 10);
            EXPECT_TRUE(wait_until([&] { return under_pointer(over_panel, window); }))
                << "the unit is over the panel";
            const QString shot = "wm_" + wm + "_" + panel + "_fullscreen.png";
            EXPECT_EQ(until_frame_shown(desktop::expected_frame(true, [](core::Unit&) {}), {0, 0}, shot), 0)
                << "see " << shot_path(shot).toStdString();
            window = switch_look(window);
            ASSERT_FALSE(window.isEmpty());
            EXPECT_TRUE(wait_until([&] { return geometry(window) == place; }));
            EXPECT_FALSE(fullscreen_state(window));
        }
        two_round_trips(window, place, screen);
        stop();
    }
}

// In full screen the context menu opens at the pointer, over a panel's strip as anywhere else: its corner at
// the pointer, or its bottom edge there at the bottom of the screen.
TEST_F(WindowManager, FullScreensMenuOpensAtThePointerOverThePanel) {
    const QString unit = start_unit(true);
    ASSERT_FALSE(unit.isEmpty());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ASSERT_TRUE(wait_until([&] { return geometry(unit) == screen; }));
    const QPoint at(screen.width() / 2, panel == "top" ? 10 : screen.height() - 10);
    xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "3"});
    QRect menu;
    ASSERT_TRUE(wait_until([&] {
        const QStringList shown =
            xdotool({"search", "--onlyvisible", "--pid", QString::number(program.processId())})
                .split('\n', Qt::SkipEmptyParts);
        for (const QString& w : shown)
            if (w != unit) menu = geometry(w);
        return menu.isValid();
    })) << "the menu opens";
    EXPECT_EQ(panel == "top" ? menu.topLeft() : menu.bottomLeft() + QPoint(0, 1), at)
        << "the menu at " << menu.x() << ", " << menu.y() << " (" << menu.width() << " x " << menu.height()
        << ")";
    xdotool({"key", "Escape"});
}

// The keys go to the unit again once a dialog closes, without a click on it: the About box closed with Esc,
// the manual with its own key.
TEST_F(WindowManager, KeysWorkTheUnitAfterADialogClosesWithoutAClick) {
    const QString unit = start_unit(false);
    ASSERT_FALSE(unit.isEmpty());
    for (const auto& [key, title] : {std::pair{"F1", "About the author..."}, std::pair{"F4", "Manual"}}) {
        SCOPED_TRACE(title);
        keys(unit, {key});
        const QString dialog = window_titled(title);
        ASSERT_FALSE(dialog.isEmpty());
        ASSERT_TRUE(wait_until([&] { return xdotool({"getactivewindow"}) == dialog; }))
            << "the dialog has the keys";
        xdotool({"key", "Escape"});
        ASSERT_TRUE(wait_until([&] { return window_titled(title, 0).isEmpty(); })) << "closed";

        // TIME, typed to whichever window has the keyboard once it has come back to the unit (the window
        // manager hands it over in a while).
        EXPECT_TRUE(wait_until([&] { return xdotool({"getwindowfocus"}) == unit; }))
            << "the unit has the keys";
        const std::size_t before = buttons().size();
        xdotool({"key", "3"});
        EXPECT_TRUE(wait_until([&] {
            const auto lines = buttons();
            return lines.size() > before && lines[before].button == 2 && lines[before].what == "press";
        })) << "the unit took TIME";
    }
}

// Two monitors side by side, a panel at the top of each, the left one primary.
class TwoMonitors : public WindowManager {
  protected:
    int monitors() const override { return 2; }
};

// The shaped window starts on the monitor the pointer is on, at the top of that monitor's work area; full
// screen covers that monitor, F12 back brings the unit to its place there, and the drag keeps to it.
TEST_F(TwoMonitors, TheUnitStartsOnThePointersMonitorAndStaysOnIt) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    for (const QScreen* monitor : screens) {
        const QRect rect = monitor->geometry();
        SCOPED_TRACE(rect.left());
        xdotool({"mousemove", QString::number(rect.center().x()), QString::number(rect.center().y())});
        const QString unit = start_unit(false);
        ASSERT_FALSE(unit.isEmpty());
        const QRect place = shaped_place(rect, rect.top() + panel_height);
        EXPECT_TRUE(wait_until([&] { return geometry(unit) == place; }))
            << "placed at " << geometry(unit).x() << ", " << geometry(unit).y();
        unit_shown_at(place.topLeft(), place.top(), QString("wm_%1_two_%2.png").arg(wm).arg(rect.left()));

        const QPoint press = place.topLeft() + on_case();
        xdotool({"mousemove", QString::number(press.x()), QString::number(press.y())});
        xdotool({"mousedown", "1"});
        QPoint pointer = press;
        drag_by(pointer, -100, 20);
        EXPECT_TRUE(unit_shown_at(place.topLeft() - QPoint(0, 100), place.top(), "wm_" + wm + "_two_up.png"));
        drag_by(pointer, 200, 20);
        xdotool({"mouseup", "1"});
        EXPECT_TRUE(all_handled(unit));
        EXPECT_EQ(geometry(unit), place) << "back at the top of the monitor's work area";

        two_round_trips(unit, place, rect);
        stop();
    }
}

} // namespace
