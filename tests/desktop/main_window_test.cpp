#include "desktop.h"
#include "expected_frames.h"

#include <QGuiApplication>
#include <QScreen>

#include <filesystem>

namespace {

using desktop::Desktop;

QImage all_lit(bool fullscreen) {
    return desktop::expected_frame(fullscreen, [](core::Unit&) {});
}

TEST_F(Desktop, ShapedWindowIsPlacedAtTheTopCentredAndLetsThePointerThroughItsSeeThroughPixels) {
    store({"FullscreenMode=0", "Skin=1", "SoundMode=2", "SplashScreen=0"});
    const QString window = start();
    ASSERT_FALSE(window.isEmpty());
    const QImage image = all_lit(false);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect placed((screen.width() - image.width()) / 2, 0, image.width(), image.height());
    EXPECT_EQ(geometry(window), placed);

    EXPECT_EQ(until_frame_shown(image, placed.topLeft(), "windowed.png"), 0)
        << "see " << shot_path("windowed.png").toStdString();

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
    pause(300);
    EXPECT_EQ(underlay->presses.size(), 1u) << "the unit's own pixels take the press";
}

// On a scaled screen the window, its pictures and its shape grow together: every pixel of the unit
// becomes a block of screen pixels, and the see-through ones show what lies below.
TEST_F(Desktop, ScaledWindowKeepsItsShapeOnTheDrawnUnit) {
    store({"FullscreenMode=0", "Skin=1", "SoundMode=2", "SplashScreen=0"});
    const QString window = start({"QT_SCALE_FACTOR=2"});
    ASSERT_FALSE(window.isEmpty());
    const QImage image = all_lit(false);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect placed = geometry(window);
    EXPECT_EQ(placed.size(), image.size() * 2);
    EXPECT_EQ(placed.topLeft(), QPoint((screen.width() - placed.width()) / 2, 0));

    const int rows = std::min(image.height(), (screen.height() - placed.top()) / 2);
    const auto differing = [&](const QImage& shot) {
        int count = 0;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb f = image.pixel(x, y);
                const QRgb want = qAlpha(f) == 0 ? underlay_colour.rgb() : f;
                for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                    count += (shot.pixel(placed.topLeft() + QPoint(2 * x, 2 * y) + d) & RGB_MASK) !=
                             (want & RGB_MASK);
            }
        return count;
    };
    EXPECT_EQ(until_shown(differing, "scaled.png"), 0) << "see " << shot_path("scaled.png").toStdString();
}

TEST_F(Desktop, FullScreenCoversTheScreenWithTheSkinsLayout) {
    store({"FullscreenMode=1", "Skin=1", "SoundMode=2", "SplashScreen=0"});
    const QString window = start();
    ASSERT_FALSE(window.isEmpty());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(geometry(window), screen);
    EXPECT_EQ(until_frame_shown(all_lit(true), QPoint(0, 0), "fullscreen.png"), 0)
        << "see " << shot_path("fullscreen.png").toStdString();
}

} // namespace
