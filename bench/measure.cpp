// The simulator measured against a floor (bench_floor: one frameless Qt window of the same size, repainting
// at the same rate), side by side in one run, on a real X display (bench/measure.sh starts Xvfb). Prints one
// Markdown table of medians over several runs; run 0 of the start-ups only warms the file cache, and is
// left out.
//
// How each figure is taken:
// - Start-up: from just before the process is started to the end of its window's first paint, as the
//   program's timing trace records it (ZENDRATHON_TRACE; the floor writes the same trace). The simulator
//   starts as it does after its first run: its settings hold the key bindings and the choices Play
//   stores. Each start-up has a floor that does the work the start cannot skip: the lit unit's decodes
//   every picture the skin file names and paints one; the splash screen's, a window of the dialog's size,
//   decodes the dialog's pictures (the splash folder's and the skin's preview) and paints one with a line
//   of text. A bare window of the unit's size, the least any start does, is reported beside them.
// - Processor time: utime + stime from /proc/<pid>/stat over the measured span, as a share of one core.
//   The time of day shows for the whole span without input; a game of GAME A runs under scripted keys
//   (Left and Right in turn every half second, GAME A again whenever a game has ended). The X server's own
//   work is not counted, for either program.
// - Memory: VmHWM from /proc/<pid>/status at the end of the game. The decoded pictures are those the skin
//   gives the main window's elements, decoded by the same loader, each shared picture counted once.
// - Timer fidelity: for each two successive game ticks in the trace, the real time between the wake-ups
//   less the time between their due moments (the interval on a steady beat).
// - Input latency: a key press sent with xdotool (XTest) is stamped by the X server on its monotonic clock
//   in ms, and the program's trace records that stamp and when the first paint after the press was handed
//   to the X server on the same clock: the difference is the latency (at most 1 ms long from the stamp's
//   whole milliseconds).
// - With a gamepad: the same time of day and game once more, with a gamepad attached (an SDL virtual pad
//   that bench/gamepad_shim.cpp plugs into the program) and the game played on the pad's buttons instead
//   of keys. A press's latency runs from the moment the pad's button went down to the end of the first
//   paint after the unit's button acted on it.
// - Sound on time: one more game under keys, with sound, on SDL's disk driver (written to /dev/null, so no
//   disk's pace shows). The trace records when the unit asked for each sample, and when that sample's
//   first non-silent frame left the mixer: the moment SDL_mixer handed the buffer holding it to the
//   device, plus the frame's place in the buffer at the output rate (sound/output_tap.h). The disk driver
//   asks for a buffer every buffer's length of time (in whole ms), as a sound card would.
//
// Usage: bench_measure --program-dir DIR --floor PATH --gamepad-shim PATH [--seconds N] [--runs N]

#include "launched.h"
#include "pad_pipe.h"
#include "trace_log.h"

#include "frame/game_menu_picture.h"
#include "skin/config_file.h"
#include "skin/paths.h"
#include "skin/picture.h"
#include "skin/skin_file.h"
#include "skin/skin_loader.h"

#include <QDir>
#include <QGuiApplication>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <functional>
#include <ranges>
#include <set>

namespace {

using bench::Launched;
using bench::median;
using bench::percentile;

struct Options {
    QString program_dir;
    QString floor;
    QString gamepad_shim;
    int seconds = 60;
    int runs = 3;

    QString simulator() const { return program_dir + "/zendrathon"; }
};

constexpr const char* unit_title = "Korvel";
constexpr const char* splash_title = "About this game";
constexpr const char* floor_title = "Floor";
// GAME A's first level, the rate the floor repaints at while a game runs.
constexpr int game_interval_ms = 310;

// The settings as every start after the first finds them: the first start stores the key bindings, and
// Play the skin, the sound output and the splash screen's choice.
QStringList unit_settings(bool splash, bool fullscreen, bool sound = false) {
    return {"Skin=1",
            sound ? "SoundMode=0" : "SoundMode=2",
            splash ? "SplashScreen=1" : "SplashScreen=0",
            fullscreen ? "FullscreenMode=1" : "FullscreenMode=0",
            "Key1=2",
            "Key2=3",
            "Key3=4",
            "Key4=39",
            "Key5=40"};
}

void sleep_s(double seconds) {
    QThread::usleep(static_cast<unsigned long>(seconds * 1e6));
}

void key(const QString& name) {
    bench::xdotool({"key", name});
}

void press_game_a() {
    bench::xdotool({"keydown", "1"});
    QThread::msleep(100);
    bench::xdotool({"keyup", "1"});
}

// The unit's buttons as a run works them: by keys, or by the buttons of the bench's gamepad.
struct Controls {
    std::function<void()> time;
    std::function<void()> game_a;
    std::function<void(bool right)> arrow;
    std::function<std::vector<double>(const bench::Trace&)> latencies;
};

Controls keys() {
    return {
        .time = [] { key("3"); },
        .game_a = press_game_a,
        .arrow = [](bool right) { key(right ? "Right" : "Left"); },
        .latencies = [](const bench::Trace& trace) { return bench::key_to_paint(trace, unit_title); },
    };
}

Controls pad_buttons(bench::PadPipe& pad) {
    using bench::PadPipe;
    return {
        .time = [&pad] { pad.press(PadPipe::y); },
        .game_a = [&pad] { pad.press(PadPipe::a, 100); },
        .arrow = [&pad](bool right) { pad.press(right ? PadPipe::dpad_right : PadPipe::dpad_left); },
        .latencies =
            [&pad](const bench::Trace& trace) { return bench::pad_to_paint(pad.log(), trace, unit_title); },
    };
}

// The skin's pictures as the main window holds them, the window size they give, and the files the floors
// decode.
struct SkinPictures {
    double mib = 0;
    int width = 0, height = 0;
    QString skin_file;
    QString preview;
};

SkinPictures skin_pictures(const QString& program_dir) {
    const QString here = QDir::currentPath();
    QDir::setCurrent(program_dir);
    lcd::Lcd window;
    frame::give_game_menu_picture(window);
    SkinPictures pictures;
    if (const auto list = skin::read_skin_list(".")) {
        const skin::skin_entry& entry = list->entry(1);
        if (const auto look = skin::Gfx_Init_Skin(window, ".", entry, false, 1280, 1024).look) {
            pictures.width = look->client_width;
            pictures.height = look->client_height;
        }
        pictures.skin_file = QString::fromStdString(skin::skin_file_path(".", entry).string());
        pictures.preview =
            QString::fromStdString(skin::resolve_path(".", entry.path + entry.preview).string());
    }
    std::set<const lcd::PictureData*> counted;
    for (int i = 0; i < lcd::element_count; ++i) {
        const lcd::Picture& picture = window.element(static_cast<lcd::ElementId>(i)).picture;
        if (picture && counted.insert(picture.get()).second)
            pictures.mib += static_cast<double>(picture->size_in_bytes()) / (1 << 20);
    }
    QDir::setCurrent(here);
    return pictures;
}

double startup_ms(const Options& o, const QString& program, const QStringList& arguments,
                  const QStringList& settings, const char* title, const QStringList& environment = {}) {
    // The X server finishes with the program before, which this one would otherwise wait for when it
    // connects.
    sleep_s(0.3);
    Launched launched(program, arguments, settings, o.program_dir, environment);
    const auto shown = launched.wait_for_paint(title);
    return shown ? static_cast<double>(*shown - launched.started_ns()) / 1e6 : NAN;
}

// Share of one core used over `seconds` while `during` runs (it is called about twice a second).
template <typename During> double cpu_percent(const Launched& launched, double seconds, During during) {
    const double cpu = launched.cpu_seconds();
    const std::int64_t from = bench::monotonic_ns();
    while (bench::monotonic_ns() - from < static_cast<std::int64_t>(seconds * 1e9)) {
        sleep_s(0.5);
        during();
    }
    const double wall = static_cast<double>(bench::monotonic_ns() - from) / 1e9;
    return (launched.cpu_seconds() - cpu) / wall * 100;
}

struct Play {
    double clock_cpu = 0, game_cpu = 0, peak_mib = 0;
    std::vector<double> tick_errors, latencies;
};

// Left and Right in turn, one press each call.
struct Arrows {
    int n = 0;
    void operator()() { key(n++ % 2 ? "Right" : "Left"); }
};

// Games of GAME A for `seconds`, worked by `controls`: LEFT and RIGHT in turn, GAME A again whenever a game
// has ended. Returns the share of a core they took.
double play_game(const Options& o, const Launched& unit, const Controls& controls) {
    controls.game_a();
    sleep_s(3.5); // the start tune's delay
    int arrows = 0;
    return cpu_percent(unit, o.seconds, [&] {
        controls.arrow(arrows++ % 2 == 1);
        const bench::Trace trace = unit.trace();
        const auto ticked = std::ranges::find(trace.ticks | std::views::reverse, std::string("Timer_Game"),
                                              &bench::Tick::timer);
        // The game is over (three misses): start the next one.
        if (ticked != trace.ticks.rend() && bench::monotonic_ns() - ticked->ns > 2'500'000'000)
            controls.game_a();
    });
}

// The time of day, then a game, worked by `controls`; `pad`, when given, is the gamepad the program gets.
Play play_simulator(const Options& o, const Controls& controls, bench::PadPipe* pad = nullptr) {
    Play play;
    Launched unit(o.simulator(), {}, unit_settings(false, false), o.program_dir,
                  pad ? pad->environment() : QStringList());
    if (!unit.wait_for_paint(unit_title) || !unit.focus(unit_title)) return play;
    if (pad && !pad->connect()) return play;
    controls.time(); // TIME: from the start-up display to the time of day
    sleep_s(1);
    play.clock_cpu = cpu_percent(unit, o.seconds, [] {});
    play.game_cpu = play_game(o, unit, controls);
    play.peak_mib = static_cast<double>(unit.peak_rss_kib()) / 1024;
    const bench::Trace trace = unit.trace();
    play.tick_errors = bench::interval_errors(trace, "Timer_Game");
    play.latencies = controls.latencies(trace);
    return play;
}

struct Heard {
    std::size_t asked = 0;
    std::vector<double> latencies;
    int rate = 0, frames = 0;
};

// A game under keys with sound on SDL's disk driver: from each sample the unit asked for to its first
// non-silent frame leaving the mixer.
Heard play_with_sound(const Options& o) {
    Heard heard;
    Launched unit(o.simulator(), {}, unit_settings(false, false, true), o.program_dir,
                  {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=/dev/null"});
    if (!unit.wait_for_paint(unit_title) || !unit.focus(unit_title)) return heard;
    key("3"); // TIME: from the start-up display to the time of day
    sleep_s(1);
    play_game(o, unit, keys());
    // The last buffers' lines, written on the audio thread.
    sleep_s(0.2);
    const bench::Trace trace = unit.trace();
    heard.asked = trace.samples.size();
    heard.latencies = bench::ask_to_sound(trace);
    heard.rate = trace.output_rate;
    heard.frames = trace.output_frames;
    return heard;
}

Play play_floor(const Options& o, const QStringList& size) {
    Play play;
    {
        Launched clock(o.floor, QStringList{"--interval", "1000"} + size, {}, o.program_dir);
        if (!clock.wait_for_paint(floor_title)) return play;
        sleep_s(1);
        play.clock_cpu = cpu_percent(clock, o.seconds, [] {});
    }
    Launched game(o.floor, QStringList{"--interval", QString::number(game_interval_ms)} + size, {},
                  o.program_dir);
    if (!game.wait_for_paint(floor_title) || !game.focus(floor_title)) return play;
    sleep_s(1);
    play.game_cpu = cpu_percent(game, o.seconds, Arrows{});
    play.peak_mib = static_cast<double>(game.peak_rss_kib()) / 1024;
    const bench::Trace trace = game.trace();
    play.tick_errors = bench::interval_errors(trace, "floor");
    play.latencies = bench::key_to_paint(trace, floor_title);
    return play;
}

template <typename T, typename F> std::vector<double> each(const std::vector<T>& runs, F figure) {
    std::vector<double> values;
    for (const T& run : runs)
        values.push_back(figure(run));
    return values;
}

std::vector<double> absolute(std::vector<double> values) {
    for (double& v : values)
        v = std::abs(v);
    return values;
}

void row(const char* what, const char* target, double simulator, double floor, bool met, int decimals = 1) {
    std::printf("| %s | %s | %.*f | %.*f | %.2f | %s |\n", what, target, decimals, simulator, decimals, floor,
                floor > 0 ? simulator / floor : NAN, met ? "met" : "**missed**");
}

// A figure the floor has no counterpart of.
void row_alone(const char* what, const char* target, double simulator, bool met) {
    std::printf("| %s | %s | %.1f | | | %s |\n", what, target, simulator, met ? "met" : "**missed**");
}

} // namespace

int main(int argc, char** argv) {
    // The game menu's picture is drawn with a font, which needs a GUI application.
    QGuiApplication app(argc, argv);
    // A program that ends while the bench works its gamepad closes the pipe; the bench carries on.
    std::signal(SIGPIPE, SIG_IGN);
    Options o;
    const QStringList args = QGuiApplication::arguments();
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == "--program-dir") o.program_dir = args[i + 1];
        if (args[i] == "--floor") o.floor = args[i + 1];
        if (args[i] == "--gamepad-shim") o.gamepad_shim = args[i + 1];
        if (args[i] == "--seconds") o.seconds = args[i + 1].toInt();
        if (args[i] == "--runs") o.runs = args[i + 1].toInt();
    }
    const SkinPictures pictures = skin_pictures(o.program_dir);
    const QStringList size{"--size", QString("%1x%2").arg(pictures.width).arg(pictures.height)};
    const QStringList skin{"--skin", pictures.skin_file};
    // The splash screen is a dialog of 800 by 450 pixels.
    const QStringList splash_size{"--size", "800x450"};
    const QStringList splash_pictures{"--splash", "Graphics/Splash", "--picture", pictures.preview};

    std::vector<double> bare, splash, splash_floor, lit, lit_floor, full, full_floor;
    for (int run = 0; run <= o.runs; ++run) {
        std::fprintf(stderr, "start-up, run %d of %d\n", run, o.runs);
        const double b = startup_ms(o, o.floor, size, {}, floor_title);
        const double sf = startup_ms(o, o.floor, splash_size + splash_pictures, {}, floor_title);
        const double s = startup_ms(o, o.simulator(), {}, unit_settings(true, false), splash_title);
        const double lf = startup_ms(o, o.floor, size + skin, {}, floor_title);
        const double l = startup_ms(o, o.simulator(), {}, unit_settings(false, false), unit_title);
        const double ff = startup_ms(o, o.floor, QStringList{"--fullscreen"} + skin, {}, floor_title);
        const double f = startup_ms(o, o.simulator(), {}, unit_settings(false, true), unit_title);
        if (run == 0) continue;
        bare.push_back(b);
        splash_floor.push_back(sf);
        splash.push_back(s);
        lit_floor.push_back(lf);
        lit.push_back(l);
        full_floor.push_back(ff);
        full.push_back(f);
    }
    std::vector<Play> simulator_runs, floor_runs, pad_runs;
    std::vector<Heard> sound_runs;
    for (int run = 1; run <= o.runs; ++run) {
        std::fprintf(stderr,
                     "play, run %d of %d (%d s each of the time of day and a game, three times, and a game "
                     "with sound)\n",
                     run, o.runs, o.seconds);
        simulator_runs.push_back(play_simulator(o, keys()));
        floor_runs.push_back(play_floor(o, size));
        bench::PadPipe pad(o.gamepad_shim);
        pad_runs.push_back(play_simulator(o, pad_buttons(pad), &pad));
        sound_runs.push_back(play_with_sound(o));
    }
    std::vector<double> sound_latency;
    std::size_t sound_asked = 0;
    for (const Heard& h : sound_runs) {
        sound_latency.insert(sound_latency.end(), h.latencies.begin(), h.latencies.end());
        sound_asked += h.asked;
    }
    const Heard output = sound_runs.empty() ? Heard{} : sound_runs.front();
    std::vector<double> ticks, ticks_floor, latency, latency_floor, pad_ticks, pad_latency;
    for (const Play& p : simulator_runs) {
        ticks.insert(ticks.end(), p.tick_errors.begin(), p.tick_errors.end());
        latency.insert(latency.end(), p.latencies.begin(), p.latencies.end());
    }
    for (const Play& p : pad_runs) {
        pad_ticks.insert(pad_ticks.end(), p.tick_errors.begin(), p.tick_errors.end());
        pad_latency.insert(pad_latency.end(), p.latencies.begin(), p.latencies.end());
    }
    for (const Play& p : floor_runs) {
        ticks_floor.insert(ticks_floor.end(), p.tick_errors.begin(), p.tick_errors.end());
        latency_floor.insert(latency_floor.end(), p.latencies.begin(), p.latencies.end());
    }
    ticks = absolute(ticks);
    ticks_floor = absolute(ticks_floor);
    pad_ticks = absolute(pad_ticks);

    const double floor_splash = median(splash_floor), floor_lit = median(lit_floor),
                 floor_full = median(full_floor);
    const double game = median(each(simulator_runs, [](const Play& p) { return p.game_cpu; }));
    const double game_floor = median(each(floor_runs, [](const Play& p) { return p.game_cpu; }));
    const double clock = median(each(simulator_runs, [](const Play& p) { return p.clock_cpu; }));
    const double clock_floor = median(each(floor_runs, [](const Play& p) { return p.clock_cpu; }));
    const double pad_game = median(each(pad_runs, [](const Play& p) { return p.game_cpu; }));
    const double pad_clock = median(each(pad_runs, [](const Play& p) { return p.clock_cpu; }));
    const double peak = median(each(simulator_runs, [](const Play& p) { return p.peak_mib; }));
    const double peak_floor = median(each(floor_runs, [](const Play& p) { return p.peak_mib; }));

    std::printf(
        "Medians of %d runs; %d s of the time of day and %d s of a game per run, under keys and again "
        "with a gamepad; %zu and %zu game ticks, %zu key and %zu gamepad presses in all; %d s of a game with "
        "sound per run, %zu of %zu samples asked for heard.\n\n",
        o.runs, o.seconds, o.seconds, ticks.size(), pad_ticks.size(), latency.size(), pad_latency.size(),
        o.seconds, sound_latency.size(), sound_asked);
    std::printf("| measurement | target | simulator | floor | ratio | |\n|---|---|---|---|---|---|\n");
    row("start-up to the splash screen, ms", "<= 1.3 x floor", median(splash), floor_splash,
        median(splash) <= 1.3 * floor_splash);
    row("start-up to the lit unit, splash off, ms", "<= 1.3 x floor", median(lit), floor_lit,
        median(lit) <= 1.3 * floor_lit);
    row("start-up to the lit unit, full screen, ms", "<= 1.3 x floor", median(full), floor_full,
        median(full) <= 1.3 * floor_full);
    row("start-up to the lit unit against a bare window, ms", "(reported)", median(lit), median(bare), true);
    row("CPU, game under keys (floor at 310 ms), % of a core", "<= 0.5 % and <= 1.5 x floor", game,
        game_floor, game <= 0.5 && game <= 1.5 * game_floor, 2);
    row("CPU, time of day (floor at 1 s), % of a core", "<= 0.5 %", clock, clock_floor, clock <= 0.5, 2);
    row("peak resident size, MiB", "<= 1.5 x floor", peak, peak_floor, peak <= 1.5 * peak_floor);
    std::printf("| decoded skin pictures, MiB | (reported) | %.1f (%.0f %% of peak) | | | |\n", pictures.mib,
                peak > 0 ? pictures.mib / peak * 100 : 0);
    row("game tick interval error, median, ms", "<= 0.5", median(ticks), median(ticks_floor),
        median(ticks) <= 0.5, 2);
    row("game tick interval error, 99th percentile, ms", "<= 2", percentile(ticks, 99),
        percentile(ticks_floor, 99), percentile(ticks, 99) <= 2, 2);
    row("key press to repaint, median, ms", "<= 16", median(latency), median(latency_floor),
        median(latency) <= 16);
    row("key press to repaint, 99th percentile, ms", "<= 16", percentile(latency, 99),
        percentile(latency_floor, 99), percentile(latency, 99) <= 16);
    row("CPU, game under a gamepad, % of a core", "<= 0.5 % and <= 1.5 x floor", pad_game, game_floor,
        pad_game <= 0.5 && pad_game <= 1.5 * game_floor, 2);
    row("CPU, time of day, gamepad attached, % of a core", "<= 0.5 %", pad_clock, clock_floor,
        pad_clock <= 0.5, 2);
    row("game tick interval error under a gamepad, 99th percentile, ms", "<= 2", percentile(pad_ticks, 99),
        percentile(ticks_floor, 99), percentile(pad_ticks, 99) <= 2, 2);
    row_alone("gamepad press to repaint, median, ms", "<= 16", median(pad_latency),
              median(pad_latency) <= 16);
    row_alone("gamepad press to repaint, 99th percentile, ms", "<= 16", percentile(pad_latency, 99),
              percentile(pad_latency, 99) <= 16);
    std::printf("| sound output buffer, frames at Hz | (reported) | %d at %d (%.1f ms) | | | |\n",
                output.frames, output.rate, output.rate > 0 ? output.frames * 1000.0 / output.rate : 0.0);
    // One buffer of 512 frames at 44.1 kHz, and 2 ms.
    constexpr double sound_target_ms = 512 * 1000.0 / 44100 + 2;
    row_alone("sample asked for to its first frame out of the mixer, median, ms", "<= 13.6",
              median(sound_latency), median(sound_latency) <= sound_target_ms);
    row_alone("sample asked for to its first frame out of the mixer, 99th percentile, ms", "<= 13.6",
              percentile(sound_latency, 99), percentile(sound_latency, 99) <= sound_target_ms);
    return 0;
}
