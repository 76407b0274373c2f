#include "desktop.h"
#include "expected_frames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    // A press through the other rounded corner, away from the first (no double click): once it reaches the
    // underlay, so would have the press on the body, which the X server routed before it.
    ASSERT_EQ(qAlpha(image.pixel(image.width() - 1, 0)), 0);
    const QPoint through_too = placed.topRight();
    xdotool({"mousemove", QString::number(through_too.x()), QString::number(through_too.y()), "click", "1"});
    ASSERT_TRUE(wait_until([&] { return underlay->presses.size() >= 2; }));
    EXPECT_EQ(underlay->presses, (std::vector<QPoint>{through, through_too}))
        << "the unit's own pixels take the press";
}

// A skin with nothing to draw: the shaped window is see-through and lets every press through, yet it keeps
// the keyboard, so F12 still brings the full-screen layout.
TEST_F(Desktop, ShapedWindowOfASkinWithNothingToDrawIsWhollySeeThrough) {
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy(program_dir() + "/zendrathon", folder.filePath("zendrathon")));
    const auto write = [&](const QString& name, const QByteArray& text) {
        QDir().mkpath(QFileInfo(folder.filePath(name)).path());
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write("Config.ini", "[Common]\nSkins=1\n[Skin1]\nPath=Skins\\Empty\\\nName=Empty\nSkinFile=Skin.ini\n");
    write("Skins/Empty/Skin.ini", "[Common]\nGameWidth=200\nGameHeight=300\n");
    store({"FullscreenMode=0", "Skin=1", "SoundMode=2", "SplashScreen=0"});
    const QString window = start({}, folder.path());
    ASSERT_FALSE(window.isEmpty());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect placed((screen.width() - 200) / 2, 0, 200, 300);
    EXPECT_EQ(geometry(window), placed);

    const auto not_underlay = [&](const QImage& shot) {
        int count = 0;
        for (int y = placed.top(); y <= placed.bottom(); ++y)
            for (int x = placed.left(); x <= placed.right(); ++x)
                count += (shot.pixel(x, y) & RGB_MASK) != (underlay_colour.rgb() & RGB_MASK);
        return count;
    };
    EXPECT_EQ(until_shown(not_underlay, "nothing_to_draw.png"), 0)
        << "see " << shot_path("nothing_to_draw.png").toStdString();
    const QPoint centre = placed.center();
    xdotool({"mousemove", QString::number(centre.x()), QString::number(centre.y()), "click", "1"});
    EXPECT_TRUE(wait_until([&] { return !underlay->presses.empty(); })) << "the press went through";

    const QString full = switch_look(window);
    ASSERT_FALSE(full.isEmpty());
    EXPECT_TRUE(wait_until([&] { return geometry(full) == screen; })) << "full screen";
}

// On a scaled screen the window, its pictures and its shape grow together: every pixel of the unit
// becomes a block of two by two screen pixels, and the see-through ones show what lies below. The outline
// follows the screen's pixels: on the unit's rounded corners, where it steps diagonally, one screen pixel of
// a block by the step goes with the blocks beside it, a drawn one showing what lies below and a see-through
// one the colour of the drawn block next to it, so that the corners step by one screen pixel.
TEST_F(Desktop, ScaledWindowKeepsItsShapeOnTheDrawnUnitAtTheScreensPixels) {
    store({"FullscreenMode=0", "Skin=1", "SoundMode=2", "SplashScreen=0"});
    const QString window = start({"QT_SCALE_FACTOR=2"});
    ASSERT_FALSE(window.isEmpty());
    const QImage image = all_lit(false);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect placed = geometry(window);
    EXPECT_EQ(placed.size(), image.size() * 2);
    EXPECT_EQ(placed.topLeft(), QPoint((screen.width() - placed.width()) / 2, 0));

    const int rows = std::min(image.height(), (screen.height() - placed.top()) / 2);
    const auto shown = [&](int x, int y) {
        const QRgb f = x >= 0 && y >= 0 && x < image.width() && y < image.height() ? image.pixel(x, y) : 0;
        return qAlpha(f) == 0 ? underlay_colour.rgb() : f;
    };
    const auto see_through = [&](int x, int y) { return shown(x, y) == underlay_colour.rgb(); };
    int stepped = 0;
    const auto differing = [&](const QImage& shot) {
        int count = 0;
        stepped = 0;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < image.width(); ++x)
                for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                    const QRgb on_screen = shot.pixel(placed.topLeft() + QPoint(2 * x, 2 * y) + d) & RGB_MASK;
                    if (on_screen == (shown(x, y) & RGB_MASK)) continue;
                    // The screen pixel by a diagonal step of the outline: its block's neighbours on that
                    // corner's two sides are both on the other side of the outline.
                    const int nx = x + (d.x() ? 1 : -1), ny = y + (d.y() ? 1 : -1);
                    const bool own = see_through(x, y);
                    const bool step = see_through(nx, y) != own && see_through(x, ny) != own;
                    const QRgb other = shown(x, ny) & RGB_MASK;
                    if (step && (on_screen == other || on_screen == (shown(nx, y) & RGB_MASK)))
                        ++stepped;
                    else
                        ++count;
                }
        return count;
    };
    EXPECT_EQ(until_shown(differing, "scaled.png"), 0) << "see " << shot_path("scaled.png").toStdString();
    EXPECT_GT(stepped, 40) << "the rounded corners step by one screen pixel; see "
                           << shot_path("scaled.png").toStdString();
}

// On a scaled screen the open game menu writes its title as sharply as its rows. A picture drawn at the
// unit's own pixels and scaled up shows as blocks of two by two screen pixels of one colour; text written at
// the screen's resolution has blocks of mixed pixels at its edges.
TEST_F(Desktop, ScaledGameMenuWritesItsTitleAsSharplyAsItsRows) {
    store({"FullscreenMode=1", "Skin=1", "SoundMode=2", "SplashScreen=0"});
    const QString window = start({"QT_SCALE_FACTOR=2"});
    ASSERT_FALSE(window.isEmpty());
    const QPoint origin = geometry(window).topLeft();
    const QPoint menu_button = origin + QPoint(20, 20);
    xdotool({"mousemove", QString::number(menu_button.x()), QString::number(menu_button.y()), "click", "1"});

    // Blocks of two by two screen pixels, in the title's place and in the first row's.
    const auto mixed_blocks = [&](const QImage& shot, QRect area) {
        int count = 0;
        for (int y = area.top(); y < area.bottom(); y += 2)
            for (int x = area.left(); x < area.right(); x += 2) {
                const QRgb p = shot.pixel(origin + QPoint(x, y));
                count += shot.pixel(origin + QPoint(x + 1, y)) != p ||
                         shot.pixel(origin + QPoint(x, y + 1)) != p ||
                         shot.pixel(origin + QPoint(x + 1, y + 1)) != p;
            }
        return count;
    };
    const QRect title(2 * 36, 2 * 9, 2 * 120, 2 * 12);
    const QRect first_row(2 * 8, 2 * 36, 2 * 120, 2 * 24);
    int title_blocks = 0, row_blocks = 0;
    until_shown(
        [&](const QImage& shot) {
            title_blocks = mixed_blocks(shot, title);
            row_blocks = mixed_blocks(shot, first_row);
            return row_blocks == 0 ? 1 : 0;
        },
        "scaled_game_menu.png");
    ASSERT_GT(row_blocks, 20) << "the menu opened; see " << shot_path("scaled_game_menu.png").toStdString();
    EXPECT_GT(title_blocks, 20) << "the title is a picture scaled up; see "
                                << shot_path("scaled_game_menu.png").toStdString();
}

// A start in full screen, then F12 to the shaped window and back: the window that started without
// see-through pixels is made anew with them, its shape lets presses through, and the keyboard works it.
TEST_F(Desktop, FullScreenCoversTheScreenWithTheSkinsLayoutAndF12BringsTheShapedWindow) {
    store({"FullscreenMode=1", "Skin=1", "SoundMode=2", "SplashScreen=0"});
    const QString window = start();
    ASSERT_FALSE(window.isEmpty());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(geometry(window), screen);
    EXPECT_EQ(until_frame_shown(all_lit(true), QPoint(0, 0), "fullscreen.png"), 0)
        << "see " << shot_path("fullscreen.png").toStdString();

    const QString shaped = switch_look(window);
    ASSERT_FALSE(shaped.isEmpty()) << "a native window of its own for the shaped window";
    const QImage image = all_lit(false);
    const QRect placed((screen.width() - image.width()) / 2, 0, image.width(), image.height());
    EXPECT_TRUE(wait_until([&] { return geometry(shaped) == placed; }));
    EXPECT_EQ(until_frame_shown(image, placed.topLeft(), "fullscreen_to_shaped.png"), 0)
        << "see " << shot_path("fullscreen_to_shaped.png").toStdString();
    ASSERT_EQ(qAlpha(image.pixel(0, 0)), 0);
    const QPoint through = placed.topLeft();
    xdotool({"mousemove", QString::number(through.x()), QString::number(through.y()), "click", "1"});
    EXPECT_TRUE(wait_until([&] { return !underlay->presses.empty(); })) << "the press went through";

    const QString full = switch_look(shaped);
    ASSERT_FALSE(full.isEmpty());
    EXPECT_TRUE(wait_until([&] { return geometry(full) == screen; })) << "full screen again";
    EXPECT_TRUE(stored().contains("FullscreenMode=1"));
}

} // namespace
