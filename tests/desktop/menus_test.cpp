// The context menu's commands and shortcut keys in the real window: the key settings dialog, the switch
// to full screen and back, the About box and the manual viewer. Each window is named by its caption alone.

#include "desktop.h"
#include "expected_frames.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

using desktop::Desktop;
using desktop::differing_pixels;
using desktop::expected_frame;

TEST_F(Desktop, KeySettingsFromTheMenuBindGameAToAnotherKey) {
    store({"FullscreenMode=0", "Skin=1", "SoundMode=2", "SplashScreen=0"});
    const QString unit = start();
    ASSERT_FALSE(unit.isEmpty());
    const QRect placed = geometry(unit);

    // A right click on the unit's picture opens the context menu; "Key settings" is its fifth enabled item.
    const QPoint body = placed.topLeft() + QPoint(placed.width() / 2, 100);
    const int before = shown_windows();
    xdotool({"mousemove", QString::number(body.x()), QString::number(body.y()), "click", "3"});
    ASSERT_TRUE(wait_until([&] { return shown_windows() > before; })) << "the menu opens";
    xdotool({"key", "Down", "Down", "Down", "Down", "Down", "Return"});
    const QString dialog = window_titled("Key settings");
    ASSERT_FALSE(dialog.isEmpty());
    // GAME A's list has the keyboard: "A" picks the letter, Enter accepts.
    keys(dialog, {"a", "Return"});
    wait_until([&] { return window_titled("Key settings", 0).isEmpty(); });
    EXPECT_TRUE(stored().contains("Key1=11")) << stored().toStdString();

    keys(unit, {"a"}); // leaves the start-up display
    const QImage want = expected_frame(false, [](core::Unit& u) {
        u.Inp_game_a_down();
        u.Inp_game_a_up();
        u.Inp_game_a_down();
    });
    xdotool({"keydown", "a"});
    EXPECT_EQ(until_frame_shown(want, placed.topLeft(), "ready.png"), 0)
        << "see " << shot_path("ready.png").toStdString();
    xdotool({"keyup", "a"});
}

TEST_F(Desktop, F12SwitchesToFullScreenAndBackF1ShowsTheAboutBoxAndF4OpensTheManual) {
    store({"FullscreenMode=0", "Skin=1", "SoundMode=2", "SplashScreen=0"});
    const QString unit = start();
    ASSERT_FALSE(unit.isEmpty());
    const QRect placed = geometry(unit);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();

    // The start-up display lasts 30 seconds: every segment, the digits 88:88 and the small 8 included, stays
    // lit through both switches.
    const QString full = switch_look(unit);
    ASSERT_FALSE(full.isEmpty());
    EXPECT_TRUE(wait_until([&] { return geometry(full) == screen; })) << "full screen";
    EXPECT_EQ(until_frame_shown(expected_frame(true, [](core::Unit&) {}), {0, 0}, "switched_full.png"), 0)
        << "see " << shot_path("switched_full.png").toStdString();
    const QString shaped = switch_look(full);
    ASSERT_FALSE(shaped.isEmpty());
    EXPECT_TRUE(wait_until([&] { return geometry(shaped) == placed; })) << "back to the shaped window";
    EXPECT_EQ(
        until_frame_shown(expected_frame(false, [](core::Unit&) {}), placed.topLeft(), "switched_back.png"),
        0)
        << "see " << shot_path("switched_back.png").toStdString();
    EXPECT_TRUE(stored().contains("FullscreenMode=0"));

    keys(shaped, {"F4"});
    const QString manual = window_titled("Manual");
    ASSERT_FALSE(manual.isEmpty());
    const QRect page = geometry(manual);
    const auto differing = [&](int n) { return manual_page_differs(page, n); };
    EXPECT_EQ(until_shown(differing(1), "manual_1.png"), 0) << "the manual opens at page 1";
    keys(manual, {"Right"});
    EXPECT_EQ(until_shown(differing(2), "manual_2.png"), 0) << "the right arrow turns to page 2";

    keys(shaped, {"F1"});
    EXPECT_FALSE(window_titled("About the author...").isEmpty()) << "F1 shows the About box";
}

} // namespace
