#include "desktop.h"

#include "lcd/lcd.h"
#include "shell/game_menu_picture.h"
#include "shell/screen_frame.h"
#include "skin/skin_loader.h"

#include <QGuiApplication>
#include <QScreen>

#include <filesystem>

namespace {

using desktop::Desktop;

// The frame of skin 1 with every segment lit, as the window shows it right after the start.
shell::ScreenFrame expected_frame(bool fullscreen) {
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(Desktop::program_dir().toStdString());
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    lcd::Lcd window;
    window.element(lcd::ElementId::btn_game_menu_background).picture = shell::game_menu_picture();
    const auto skins = skin::read_skin_list(".");
    const auto applied =
        skin::Gfx_Init_Skin(window, ".", skins->entry(1), fullscreen, screen.width(), screen.height());
    std::filesystem::current_path(previous);
    window.Vid_Show_All(true);
    shell::ScreenFrame frame;
    frame.set_look(*applied.look, window);
    return frame;
}

// Pixels of the screenshot at `at` that differ from the frame; see-through pixels must show the underlay.
int differing_pixels(const QImage& shot, const QImage& frame, QPoint at, QRgb underlay) {
    int differing = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb f = frame.pixel(x, y);
            const QRgb want = qAlpha(f) == 0 ? underlay : f;
            differing += (shot.pixel(at.x() + x, at.y() + y) & RGB_MASK) != (want & RGB_MASK);
        }
    return differing;
}

TEST_F(Desktop, ShapedWindowIsPlacedAtTheTopCentredAndLetsThePointerThroughItsSeeThroughPixels) {
    store({"FullscreenMode=0", "Skin=1", "SoundMode=2", "SplashScreen=0"});
    const QString window = start();
    ASSERT_FALSE(window.isEmpty());
    const shell::ScreenFrame frame = expected_frame(false);
    const QImage& image = frame.image();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect placed((screen.width() - image.width()) / 2, 0, image.width(), image.height());
    EXPECT_EQ(geometry(window), placed);

    const QImage shot = screenshot();
    shot.save(home.filePath("windowed.png"));
    EXPECT_EQ(differing_pixels(shot, image, placed.topLeft(), underlay_colour.rgb()), 0)
        << "see " << home.filePath("windowed.png").toStdString();

    // The top-left corner of the unit is rounded: see-through there, drawn in the middle.
    ASSERT_EQ(qAlpha(image.pixel(0, 0)), 0);
    const QPoint through = placed.topLeft();
    xdotool({"mousemove", QString::number(through.x()), QString::number(through.y()), "click", "1"});
    EXPECT_TRUE(wait_until([&] { return !underlay->presses.empty(); })) << "the press went through";
    ASSERT_EQ(underlay->presses.size(), 1u);
    EXPECT_EQ(underlay->presses[0], through);

    const QPoint body = placed.topLeft() + QPoint(image.width() / 2, 100);
    ASSERT_EQ(qAlpha(image.pixel(image.width() / 2, 100)), 255);
    xdotool({"mousemove", QString::number(body.x()), QString::number(body.y()), "click", "1"});
    wait_until([] { return false; }, 300);
    EXPECT_EQ(underlay->presses.size(), 1u) << "the unit's own pixels take the press";
}

TEST_F(Desktop, FullScreenCoversTheScreenWithTheSkinsLayout) {
    store({"FullscreenMode=1", "Skin=1", "SoundMode=2", "SplashScreen=0"});
    const QString window = start();
    ASSERT_FALSE(window.isEmpty());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(geometry(window), screen);
    const QImage shot = screenshot();
    shot.save(home.filePath("fullscreen.png"));
    EXPECT_EQ(differing_pixels(shot, expected_frame(true).image(), QPoint(0, 0), underlay_colour.rgb()), 0)
        << "see " << home.filePath("fullscreen.png").toStdString();
}

} // namespace
