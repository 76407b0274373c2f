// Every screen of the program against a picture of it that someone looked at: the splash screen with each
// skin chosen, the unit lit and in a game with each skin in its shaped window, full screen with the game menu
// open, the context menu, About, the key settings and a page of the manual. The pictures are in
// tests/golden/; the screen here is a 1366x768 Xvfb without a window manager, so no frame of another
// program's making lies around a window.
//
// A change that alters a screen on purpose makes its pictures anew with ZENDRATHON_UPDATE_GOLDEN=1 (the
// checks then write what they see, after a moment for it to settle, and pass), and the commit says so.

#include "desktop.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include <cstdlib>

namespace {

using desktop::Desktop;

QString golden_dir() {
    return QString::fromLocal8Bit(std::getenv("ZENDRATHON_GOLDEN_DIR"));
}

bool updating() {
    return qEnvironmentVariableIntValue("ZENDRATHON_UPDATE_GOLDEN") == 1;
}

// Pixels of `shot` inside `area` that differ from the golden picture `name` by more than a rounding step in
// any colour; every pixel when the sizes differ.
int differing_from_golden(const QImage& shot, QRect area, const QString& name) {
    const QImage want =
        QImage(QDir(golden_dir()).filePath(name + ".png")).convertToFormat(QImage::Format_RGB32);
    const QImage seen = shot.copy(area);
    if (want.size() != seen.size()) return std::max(1, area.width() * area.height());
    int count = 0;
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x) {
            const QRgb a = want.pixel(x, y), b = seen.pixel(x, y);
            count += std::abs(qRed(a) - qRed(b)) > 2 || std::abs(qGreen(a) - qGreen(b)) > 2 ||
                     std::abs(qBlue(a) - qBlue(b)) > 2;
        }
    return count;
}

class Golden : public Desktop {
  protected:
    // Waits until `area` of the screen shows the golden picture `name`; the count of pixels that still
    // differ, and the last screenshot kept beside the other checks' screenshots.
    int matches(const QString& name, QRect area) {
        if (updating()) {
            pause(1500);
            screenshot().copy(area).save(QDir(golden_dir()).filePath(name + ".png"));
            return 0;
        }
        return until_shown([&](const QImage& shot) { return differing_from_golden(shot, area, name); },
                           name + ".png");
    }
    // The window of the program that shows now and was not among `before`.
    QString new_window(const QStringList& before) {
        QString found;
        wait_until([&] {
            for (const QString& w : windows())
                if (!before.contains(w)) found = w;
            return !found.isEmpty();
        });
        return found;
    }
    QStringList windows() const {
        return xdotool({"search", "--onlyvisible", "--pid", QString::number(program.processId())})
            .split('\n', Qt::SkipEmptyParts);
    }
    // TIME leaves the lit display; GAME A down shows game A's ready screen with its high score, and up
    // starts the game, whose start delay shows the same digits: its first screen that does not depend on
    // the random source.
    static void start_game_a(const QString& unit) { keys(unit, {"3", "1"}); }
    void expect_golden(const QString& name, QRect area) {
        EXPECT_EQ(matches(name, area), 0) << "see " << shot_path(name + ".png").toStdString() << " against "
                                          << QDir(golden_dir()).filePath(name + ".png").toStdString();
    }
};

TEST_F(Golden, SplashScreenWithEachSkinAndFullScreenWithTheGameMenu) {
    ASSERT_FALSE(golden_dir().isEmpty());
    const QString splash = start();
    ASSERT_FALSE(splash.isEmpty());
    const QRect splash_area = geometry(splash);
    // The skin list has the keyboard: the first skin, then the second.
    keys(splash, {"Down"});
    expect_golden("splash_midnight", splash_area);
    keys(splash, {"Down"});
    expect_golden("splash_coral_deluxe", splash_area);
    // Back to the first skin; the third sound output is "(no sound)".
    keys(splash, {"Up", "Tab", "Down", "Down", "Down", "Return"});

    // The first start is full screen; the game menu's button is the top-left corner.
    const QString unit = window_titled("Korvel: Zendrathon (Pentavox) Simulator");
    ASSERT_FALSE(unit.isEmpty());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ASSERT_TRUE(wait_until([&] { return geometry(unit) == screen; }));
    xdotool({"mousemove", "4", "4", "click", "1"});
    xdotool({"mousemove", "600", "700"});
    expect_golden("fullscreen_game_menu", screen);
}

TEST_F(Golden, TheMidnightUnitItsMenuAndDialogs) {
    ASSERT_FALSE(golden_dir().isEmpty());
    store({"FullscreenMode=0", "Skin=1", "SoundMode=2", "SplashScreen=0", "HiScore1=230"});
    const QString unit = start();
    ASSERT_FALSE(unit.isEmpty());
    const QRect placed = geometry(unit);
    expect_golden("unit_lit_midnight", placed);

    // The context menu at the case's top.
    const QPoint body = placed.topLeft() + QPoint(placed.width() / 2, 100);
    QStringList before = windows();
    xdotool({"mousemove", QString::number(body.x()), QString::number(body.y()), "click", "3"});
    const QString menu = new_window(before);
    ASSERT_FALSE(menu.isEmpty());
    expect_golden("context_menu", geometry(menu));
    xdotool({"key", "Escape"});
    ASSERT_TRUE(wait_until([&] { return !windows().contains(menu); }));

    keys(unit, {"F1"});
    const QString about = window_titled("About the author...");
    ASSERT_FALSE(about.isEmpty());
    expect_golden("about", geometry(about));
    keys(about, {"Escape"});

    keys(unit, {"F4"});
    const QString manual = window_titled("Manual");
    ASSERT_FALSE(manual.isEmpty());
    expect_golden("manual_page_1", geometry(manual));
    keys(manual, {"Escape"});

    // "Key settings" is the menu's fifth enabled item.
    before = windows();
    xdotool({"mousemove", QString::number(body.x()), QString::number(body.y()), "click", "3"});
    ASSERT_FALSE(new_window(before).isEmpty());
    xdotool({"key", "Down", "Down", "Down", "Down", "Down", "Return"});
    const QString key_settings = window_titled("Key settings");
    ASSERT_FALSE(key_settings.isEmpty());
    xdotool({"mousemove", "1300", "700"});
    expect_golden("key_settings", geometry(key_settings));
    keys(key_settings, {"Escape"});
    ASSERT_TRUE(wait_until([&] { return window_titled("Key settings", 0).isEmpty(); }));

    start_game_a(unit);
    expect_golden("unit_game_midnight", placed);
}

TEST_F(Golden, TheCoralDeluxeUnitLitAndInAGame) {
    ASSERT_FALSE(golden_dir().isEmpty());
    store({"FullscreenMode=0", "Skin=2", "SoundMode=2", "SplashScreen=0", "HiScore1=230"});
    const QString unit = start();
    ASSERT_FALSE(unit.isEmpty());
    const QRect placed = geometry(unit);
    expect_golden("unit_lit_coral_deluxe", placed);
    start_game_a(unit);
    expect_golden("unit_game_coral_deluxe", placed);
}

} // namespace
