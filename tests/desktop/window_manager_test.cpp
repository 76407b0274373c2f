// The program on a desktop as users run it: under openbox with a 30-pixel tint2 panel at the top or the
// bottom of a 1366x768 screen (on_x_server.sh starts them and names the panel's edge). The shaped window
// goes below a top panel and drags back to exactly that edge, full screen covers the panel, and the keyboard
// comes back to the unit when a dialog closes.

#include "desktop.h"
#include "expected_frames.h"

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
        panel = qEnvironmentVariable("ZENDRATHON_TEST_PANEL");
        if (panel.isEmpty()) GTEST_SKIP() << "needs a window manager with a panel (on_x_server.sh)";
    }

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

    // Moves the pointer by `dy` in steps of at most `step` pixels, with the left button held.
    static void drag_by(int dy, int step) {
        for (int done = 0; done != dy;) {
            const int d = std::clamp(dy - done, -step, step);
            xdotool({"mousemove_relative", "--", "0", QString::number(d)});
            done += d;
        }
    }

    int top_of(const QString& window) const { return geometry(window).top(); }

    QString panel;
};

TEST_F(WindowManager, TheShapedWindowSitsBelowATopPanelAndDragsBackToExactlyItsEdge) {
    const QString unit = start_unit(false);
    ASSERT_FALSE(unit.isEmpty());
    const QRect area = work_area();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ASSERT_EQ(area.height(), screen.height() - panel_height) << "the panel's strip is left out";
    EXPECT_EQ(area.top(), panel == "top" ? panel_height : 0);

    const QImage image = desktop::expected_frame(false, [](core::Unit&) {});
    const QRect placed = geometry(unit);
    EXPECT_EQ(placed, QRect((screen.width() - image.width()) / 2, area.top(), image.width(), image.height()))
        << "at the top of the work area, centred";

    // On the case, above the buttons.
    const QPoint on_case(image.width() / 2,
                         desktop::element_rect(false, ElementId::btn_game_a_top).top() - 40);
    ASSERT_EQ(qAlpha(image.pixel(on_case)), 255);
    const QPoint press = placed.topLeft() + on_case;
    for (const int step : {20, 5, 300}) {
        SCOPED_TRACE(step);
        xdotool({"mousemove", QString::number(press.x()), QString::number(press.y())});
        xdotool({"mousedown", "1"});
        drag_by(-200, std::min(step, 20));
        EXPECT_TRUE(wait_until([&] { return top_of(unit) == area.top() - 200; }))
            << "slid up to " << top_of(unit);
        drag_by(300, step);
        // A step past the edge stops the window there: no further, and not short of it.
        EXPECT_TRUE(wait_until([&] { return top_of(unit) == area.top(); })) << "back to " << top_of(unit);
        xdotool({"mouseup", "1"});
        EXPECT_TRUE(all_handled(unit));
        EXPECT_EQ(top_of(unit), area.top());
    }
    screenshot().save(shot_path("wm_" + panel + "_dragged_back.png"));
}

TEST_F(WindowManager, FullScreenCoversThePanelAndF12LeavesIt) {
    const QString unit = start_unit(true);
    ASSERT_FALSE(unit.isEmpty());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const auto fullscreen_state = [&] {
        return xprop({"-id", unit, "_NET_WM_STATE"}).contains("_NET_WM_STATE_FULLSCREEN");
    };
    EXPECT_TRUE(wait_until(fullscreen_state)) << "the window manager was asked for full screen";
    EXPECT_TRUE(wait_until([&] { return geometry(unit) == screen; })) << "over the whole screen";
    const QPoint over_panel(screen.width() / 2, panel == "top" ? 10 : screen.height() - 10);
    EXPECT_TRUE(wait_until([&] { return under_pointer(over_panel, unit); })) << "the unit is over the panel";
    const QString shot = "wm_" + panel + "_fullscreen.png";
    EXPECT_EQ(until_frame_shown(desktop::expected_frame(true, [](core::Unit&) {}), {0, 0}, shot), 0)
        << "see " << shot_path(shot).toStdString();

    const QString title = window_name(unit);
    keys(unit, {"F12"});
    QString shaped;
    ASSERT_TRUE(wait_until([&] {
        shaped = window_titled(title, 100);
        return !shaped.isEmpty() && geometry(shaped).size() != screen.size();
    })) << "the shaped window";
    EXPECT_TRUE(wait_until([&] { return top_of(shaped) == work_area().top(); }));
    EXPECT_FALSE(xprop({"-id", shaped, "_NET_WM_STATE"}).contains("_NET_WM_STATE_FULLSCREEN"));
    screenshot().save(shot_path("wm_" + panel + "_shaped.png"));

    keys(shaped, {"F12"});
    EXPECT_TRUE(wait_until([&] {
        return xprop({"-id", shaped, "_NET_WM_STATE"}).contains("_NET_WM_STATE_FULLSCREEN") &&
               geometry(shaped) == screen;
    })) << "full screen again";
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

        // TIME, typed to whichever window has the keyboard now.
        const std::size_t before = buttons().size();
        xdotool({"key", "3"});
        EXPECT_TRUE(wait_until([&] {
            const auto lines = buttons();
            return lines.size() > before && lines[before].button == 2 && lines[before].what == "press";
        })) << "the unit took TIME";
    }
}

} // namespace
