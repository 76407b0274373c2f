// Held keys and pointer presses act exactly once in the real program, whatever the X server's auto-repeat
// timing and however busy the machine: ctest runs these checks under Xvfb with both cores kept busy and
// under TigerVNC's Xvnc, besides the plain Xvfb of the other real-window checks. The program's timing
// trace tells which of its button presses acted and which it ignored as held.

#include "desktop.h"
#include "expected_frames.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <functional>

namespace {

using desktop::ButtonLine;
using desktop::Desktop;
using lcd::ElementId;

class HeldKeys : public Desktop {
  protected:
    // Starts the program with its trace on; the unit shows in the shaped window or full screen.
    QString start_traced(bool fullscreen) {
        store({fullscreen ? "FullscreenMode=1" : "FullscreenMode=0", "Skin=1", "SoundMode=2",
               "SplashScreen=0", "HiScore1=40", "HiScore2=50"});
        return start({"ZENDRATHON_TRACE=" + trace_path()});
    }

    // Holds a key down on `unit` for `ms` with the server's own auto-repeat, then lets it go; the button
    // lines the hold gave, once its release and all before it have been handled.
    std::vector<ButtonLine> hold(const QString& unit, const QString& key, int ms) {
        const std::size_t before = buttons().size();
        xdotool({"keydown", key});
        pause(ms); // the server repeats the key meanwhile
        xdotool({"keyup", key});
        // The release first, so that the program settles it by itself rather than at the next key's press.
        wait_until([&] {
            const auto lines = buttons();
            return lines.size() > before && lines.back().what == "release";
        });
        EXPECT_TRUE(all_handled(unit));
        const auto lines = buttons();
        return {lines.begin() + static_cast<std::ptrdiff_t>(std::min(before, lines.size())), lines.end()};
    }

    static int count(const std::vector<ButtonLine>& lines, const QString& what) {
        return static_cast<int>(std::ranges::count(lines, what, &ButtonLine::what));
    }

    // The middle of an element of the unit in a window whose top left is at `window`.
    static QPoint centre(bool fullscreen, ElementId id, QPoint window) {
        return window + desktop::element_rect(fullscreen, id).center();
    }

    // A pointer button going down or up ("mousedown", "mouseup"), after a move to `to`.
    static void mouse(const QString& action, int button, QPoint to) {
        xdotool({"mousemove", QString::number(to.x()), QString::number(to.y())});
        xdotool({action, QString::number(button)});
    }

    // The context menu opens over the unit while GAME A is held down by `down`; `up` lets go while the
    // menu is open, and Escape closes the menu. The ready screen stays, and GAME A's next press is ignored
    // as held while its release starts the game.
    void hold_game_a_through_the_context_menu(const std::function<void()>& down,
                                              const std::function<void()>& up) {
        const QString unit = start_traced(false);
        ASSERT_FALSE(unit.isEmpty());
        const QRect window = geometry(unit);
        keys(unit, {"3"});
        const QImage ready = desktop::expected_frame(false, [](core::Unit& u) {
            u.hiscore_a = 40;
            u.Inp_time_down();
            u.Inp_time_up();
            u.Inp_game_a_down();
        });
        down();
        ASSERT_EQ(until_frame_shown(ready, window.topLeft(), "held_ready.png"), 0);
        const int shown = shown_windows();
        mouse("mousedown", 3, window.topLeft() + QPoint(window.width() / 2, 100));
        EXPECT_TRUE(wait_until([&] { return shown_windows() > shown; })) << "the context menu opens";
        mouse("mouseup", 3, window.topLeft() + QPoint(window.width() / 2, 100));
        up();
        keys(unit, {"Escape"});
        EXPECT_TRUE(wait_until([&] { return shown_windows() == shown; })) << "Escape closes the menu";
        EXPECT_TRUE(all_handled(unit));
        ASSERT_EQ(program.state(), QProcess::Running) << "Escape closed the menu, not the program";
        EXPECT_EQ(until_frame_shown(ready, window.topLeft(), "held_ready_after_menu.png"), 0)
            << "the ready screen stays; see " << shot_path("held_ready_after_menu.png").toStdString();
        EXPECT_EQ(count(buttons(), "release"), 1) << "the TIME key's release alone";

        keys(unit, {"1"});
        EXPECT_TRUE(wait_until([&] { return buttons().back().mode == core::mode_game_a; }))
            << "GAME A's next release starts the game";
        const auto last = buttons().back();
        EXPECT_EQ(count(buttons(), "press"), 2) << "TIME's and GAME A's first presses alone acted";
        EXPECT_EQ(last.what, "release");
    }
};

// Forty holds where the program pairs the server's repeated releases with their presses itself: there a
// program kept off the processor past a release's deadline could take a repeat for a new press.
TEST_F(HeldKeys, HoldsOfTimeEachStepOnce) {
    const bool pairing = qEnvironmentVariableIntValue("ZENDRATHON_NO_DETECTABLE_AUTO_REPEAT") == 1;
    const QString unit = start_traced(false);
    ASSERT_FALSE(unit.isEmpty());
    keys(unit, {"3"}); // from the start-up display to time 1
    ASSERT_TRUE(wait_until([&] { return !buttons().empty() && buttons().back().mode == core::mode_time_1; }));

    int mode = core::mode_time_1;
    for (int n = 1; n <= (pairing ? 40 : 10); ++n) {
        const auto lines = hold(unit, "3", 1500);
        mode = mode == core::mode_chrono ? core::mode_time_1 : mode + 1;
        EXPECT_EQ(count(lines, "press"), 1)
            << "hold " << n << " stepped " << count(lines, "press") << " times";
        EXPECT_EQ(count(lines, "release"), 1) << "hold " << n;
        EXPECT_GE(count(lines, "repeat"), 5) << "hold " << n << ": the server repeated the key";
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().mode, mode) << "hold " << n;
    }
}

TEST_F(HeldKeys, RightHeldInAGameMovesOnePlace) {
    const QString unit = start_traced(false);
    ASSERT_FALSE(unit.isEmpty());
    keys(unit, {"3", "1"}); // time 1, then game A's ready screen and the game on the release
    ASSERT_TRUE(wait_until([&] { return trace_lines().filter(" tick Timer_Game_Start ").size() == 1; }, 6000))
        << "the game started";

    const auto right = hold(unit, "Right", 1600);
    EXPECT_EQ(count(right, "press"), 1);
    EXPECT_EQ(count(right, "release"), 1);
    ASSERT_FALSE(right.empty());
    EXPECT_EQ(right.front().hero, 3) << "Pim moved one place, from the middle to the right";
    for (const ButtonLine& line : right)
        EXPECT_EQ(line.hero, 3) << "the repeats moved Pim (" << line.what.toStdString() << ")";
}

TEST_F(HeldKeys, TheManualsRightArrowHeldTurnsOnePageAtTheRelease) {
    const QString unit = start_traced(false);
    ASSERT_FALSE(unit.isEmpty());
    keys(unit, {"F4"});
    const QString manual = window_titled("Manual");
    ASSERT_FALSE(manual.isEmpty());
    xdotool({"windowfocus", "--sync", manual});
    const QRect page = geometry(manual);
    const auto differing = [&](int n) { return manual_page_differs(page, n); };
    ASSERT_EQ(until_shown(differing(1), "held_manual_1.png"), 0);

    for (int n = 2; n <= 3; ++n) {
        xdotool({"keydown", "Right"});
        pause(1600); // the server repeats the key meanwhile
        EXPECT_TRUE(handled_since(server_time_ms())) << "the repeats so far reached the manual";
        EXPECT_EQ(until_shown(differing(n - 1), "held_manual_while.png", 0), 0)
            << "the page turns only when the key goes up; see "
            << shot_path("held_manual_while.png").toStdString();
        xdotool({"keyup", "Right"});
        EXPECT_EQ(until_shown(differing(n), "held_manual_after.png"), 0)
            << "one page at the release; see " << shot_path("held_manual_after.png").toStdString();
    }
}

// A key held down in the main window when F4 opens the manual: the manual did not get its press, so its
// repeats and its release there turn no page, while a press of the manual's own turns one.
TEST_F(HeldKeys, AKeyPressedInTheMainWindowTurnsNoManualPage) {
    const QString unit = start_traced(false);
    ASSERT_FALSE(unit.isEmpty());
    keys(unit, {"3"});
    xdotool({"keydown", "Right"});
    keys(unit, {"F4"});
    const QString manual = window_titled("Manual");
    ASSERT_FALSE(manual.isEmpty());
    const QRect page = geometry(manual);
    const auto differing = [&](int n) { return manual_page_differs(page, n); };
    ASSERT_EQ(until_shown(differing(1), "pressed_elsewhere_1.png"), 0);
    pause(1000); // the server repeats the key into the manual meanwhile
    xdotool({"keyup", "Right"});
    xdotool({"windowfocus", "--sync", manual});
    xdotool({"key", "Right"});
    EXPECT_EQ(until_shown(differing(2), "pressed_elsewhere_2.png"), 0)
        << "see " << shot_path("pressed_elsewhere_2.png").toStdString();
    EXPECT_TRUE(all_handled(manual));
    EXPECT_EQ(until_shown(differing(2), "pressed_elsewhere_after.png", 0), 0)
        << "the release of the key pressed in the main window turned a page; see "
        << shot_path("pressed_elsewhere_after.png").toStdString();
}

// In full screen the game menu lies over the unit: a press that began on GAME A or on another row runs no
// menu command when it comes up on a row.
TEST_F(HeldKeys, APressDraggedOntoAGameMenuRowRunsNothing) {
    const QString unit = start_traced(true);
    ASSERT_FALSE(unit.isEmpty());
    const QPoint origin = geometry(unit).topLeft();
    keys(unit, {"3"});
    const QPoint menu_button = origin + QPoint(10, 10);
    const QPoint reset_row = origin + QPoint(100, 32 * 8 + 16);
    const QPoint exit_row = origin + QPoint(100, 32 * 13 + 16);
    mouse("mousedown", 1, menu_button);
    mouse("mouseup", 1, menu_button);

    mouse("mousedown", 1, centre(true, ElementId::btn_game_a_top, origin));
    mouse("mouseup", 1, reset_row);
    mouse("mousedown", 1, centre(true, ElementId::btn_time_top, origin));
    mouse("mouseup", 1, exit_row);
    EXPECT_TRUE(all_handled(unit));
    EXPECT_EQ(program.state(), QProcess::Running) << "Exit ran";
    EXPECT_TRUE(stored().contains("HiScore1=40")) << "Reset Hiscores ran:\n" << stored().toStdString();
    mouse("mousedown", 1, exit_row);
    mouse("mouseup", 1, reset_row);
    EXPECT_TRUE(all_handled(unit));
    EXPECT_EQ(program.state(), QProcess::Running) << "Exit ran";
    EXPECT_TRUE(stored().contains("HiScore1=40")) << "Reset Hiscores ran:\n" << stored().toStdString();

    // The menu closed when the press on Exit came up; a press and release on the same row runs it.
    mouse("mousedown", 1, menu_button);
    mouse("mouseup", 1, menu_button);
    mouse("mousedown", 1, exit_row);
    mouse("mouseup", 1, exit_row);
    EXPECT_TRUE(program.state() == QProcess::NotRunning || program.waitForFinished(5000))
        << "Exit, clicked, ends the program";
}

// The context menu takes the keyboard and the pointer: a button held when it opens is not released.
TEST_F(HeldKeys, HoldingGameAByKeyWhileTheContextMenuOpensKeepsTheReadyScreen) {
    hold_game_a_through_the_context_menu([] { xdotool({"keydown", "1"}); }, [] { xdotool({"keyup", "1"}); });
}

TEST_F(HeldKeys, HoldingGameAByPointerWhileTheContextMenuOpensKeepsTheReadyScreen) {
    QPoint game_a;
    hold_game_a_through_the_context_menu(
        [&] {
            game_a = centre(false, ElementId::btn_game_a_top,
                            geometry(window_titled("Korvel: Zendrathon (Pentavox) Simulator")).topLeft());
            mouse("mousedown", 1, game_a);
        },
        [&] { mouse("mouseup", 1, game_a); });
}

} // namespace
