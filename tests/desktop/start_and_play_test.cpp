// A first run from the splash screen to a game, and the keys at work in the real window; a start from
// another folder; a start without the samples.

#include "desktop.h"
#include "expected_frames.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

using desktop::Desktop;
using desktop::differing_pixels;
using desktop::expected_frame;

// Game A's ready screen with the button held, after a first press has left the start-up display.
QImage game_a_ready(bool fullscreen) {
    return expected_frame(fullscreen, [](core::Unit& unit) {
        unit.Inp_time_down();
        unit.Inp_time_up();
        unit.Inp_game_a_down();
    });
}

TEST_F(Desktop, FirstRunGoesFromTheSplashScreenToAGameAndEndsWithExit) {
    const QString splash = start();
    ASSERT_FALSE(splash.isEmpty());
    EXPECT_EQ(window_name(splash), "About this game...");
    // The skin list has the keyboard: the first skin, then the third sound output, "(no sound)".
    keys(splash, {"Down", "Tab", "Down", "Down", "Down", "Return"});

    const QString unit = window_titled("Korvel: Zendrathon (Pentavox) Simulator");
    ASSERT_FALSE(unit.isEmpty());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(geometry(unit), screen) << "the first run shows the unit full screen";
    EXPECT_EQ(until_frame_shown(expected_frame(true, [](core::Unit&) {}), {0, 0}, "lit.png"), 0)
        << "see " << shot_path("lit.png").toStdString();

    // TIME leaves the start-up display; then GAME A, bound to "1", held with the key's real auto-repeat:
    // the ready screen stays, since repeated presses act once and no release comes until the key goes up.
    keys(unit, {"3"});
    const QImage ready = game_a_ready(true);
    xdotool({"keydown", "1"});
    EXPECT_EQ(until_frame_shown(ready, {0, 0}, "ready.png"), 0)
        << "see " << shot_path("ready.png").toStdString();
    pause(1500); // the server repeats the key meanwhile
    EXPECT_TRUE(handled_since(server_time_ms())) << "the repeats so far reached the program";
    EXPECT_EQ(std::ranges::count_if(
                  buttons(),
                  [](const desktop::ButtonLine& line) { return line.button == 0 && line.what == "press"; }),
              1)
        << "GAME A acted once";
    EXPECT_EQ(until_frame_shown(ready, {0, 0}, "still_ready.png", 0), 0)
        << "a held key acts once; see " << shot_path("still_ready.png").toStdString();
    xdotool({"keyup", "1"});
    const auto still_ready = [&](const QImage& shot) {
        return differing_pixels(shot, ready, {0, 0}, 0) == 0;
    };
    EXPECT_EQ(until_shown(still_ready, "game.png"), 0) << "the release starts the game";

    keys(unit, {"Escape"});
    ASSERT_TRUE(program.waitForFinished(5000)) << "Exit ends the program";
    const QString settings = stored();
    for (const char* value : {"Skin=1", "SoundMode=2", "SplashScreen=1"})
        EXPECT_TRUE(settings.contains(value)) << value << " in\n" << settings.toStdString();
}

// The loudest sample SDL's disk output has written so far (16-bit samples, as the sound output opens it).
int loudest_written(const QString& disk_file) {
    QFile file(disk_file);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    const QByteArray bytes = file.readAll();
    int loudest = 0;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        std::int16_t sample = 0;
        std::memcpy(&sample, bytes.constData() + i, 2);
        loudest = std::max(loudest, std::abs(int{sample}));
    }
    return loudest;
}

// Started from another folder, the program still finds its files in its own: the unit shows every picture
// of its skin (no placeholder), a game plays its start sample, and the stored sound choice stays.
TEST_F(Desktop, AStartFromAnotherFolderFindsTheSkinAndTheSamples) {
    store({"FullscreenMode=0", "Skin=1", "SoundMode=0", "SplashScreen=0"});
    current_folder = home.path();
    const QString disk_file = home.filePath("sound.raw");
    const QString unit = start({"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + disk_file});
    ASSERT_FALSE(unit.isEmpty());
    const QPoint at = geometry(unit).topLeft();
    EXPECT_EQ(until_frame_shown(expected_frame(false, [](core::Unit&) {}), at, "another_folder.png"), 0)
        << "see " << shot_path("another_folder.png").toStdString();

    keys(unit, {"3", "1"}); // time 1, then game A, which starts with its sample
    EXPECT_TRUE(wait_until([&] { return loudest_written(disk_file) > 1000; }, 10000))
        << "the start sample plays";
    keys(unit, {"Escape"});
    ASSERT_TRUE(program.waitForFinished(5000));
    EXPECT_TRUE(stored().contains("SoundMode=0")) << stored().toStdString();
}

// Without its samples the program cannot play: the user is told, and once the message is confirmed the
// program ends, whether the splash screen started the unit by itself or the user pressed Play on it.
TEST_F(Desktop, MissingSamplesEndTheProgramOnceTheMessageIsConfirmed) {
    // A copy of the program folder without its Sound folder.
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy(program_dir() + "/zendrathon", folder.filePath("zendrathon")));
    for (const char* name : {"Config.ini", "Graphics"})
        ASSERT_TRUE(QFile::link(program_dir() + '/' + name, folder.filePath(name)));
    const struct {
        const char* name;
        const char* splash_screen;
    } cases[] = {{"splash screen switched off", "SplashScreen=0"},
                 {"Play on the splash screen", "SplashScreen=1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store({"Skin=1", "SoundMode=0", c.splash_screen});
        const QString first = start({}, folder.path());
        ASSERT_FALSE(first.isEmpty());
        if (window_name(first) == "About this game...") keys(first, {"Return"});
        const QString box = window_titled("Korvel: Zendrathon (Pentavox) Simulator");
        ASSERT_FALSE(box.isEmpty()) << "the message box shows";
        EXPECT_TRUE(all_handled(box));
        EXPECT_EQ(program.state(), QProcess::Running) << "the program waits for the message to be confirmed";
        keys(box, {"Return"});
        ASSERT_TRUE(program.waitForFinished(10000)) << "the program ends once the message is confirmed";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        const QString settings = stored();
        for (const char* value : {"SoundMode=-1", "SplashScreen=1"})
            EXPECT_TRUE(settings.contains(value)) << value << " in\n" << settings.toStdString();
    }
}

} // namespace
