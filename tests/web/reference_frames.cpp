// reference_frames <program folder> <scenes file> <output folder>
// Plays the scenes file on the unit with the desktop's own skin loader and frame (frame::ScreenFrame), on
// virtual time, and writes the frame of every `snap` as <name>.rgba: unpremultiplied RGBA bytes, row after
// row, as a canvas holds them. For every `golden`, it writes the golden picture of that name (tests/golden/,
// the desktop's window as someone looked at it) the same way, as golden_<name>.rgba. The web page's tests
// compare its canvas with these.

#include "core/unit.h"
#include "frame/screen_frame.h"
#include "input/button_actions.h"
#include "lcd/lcd.h"
#include "skin/config_file.h"
#include "skin/skin_loader.h"
#include "web/random.h"

#include <QImage>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace {

// The page's clock in the UTC zone: its start plus the unit's time.
class SceneClock final : public core::LocalClock {
  public:
    // The clock keeps a reference to `start`, not a copy, so a `clock` line read after the clock
    // is made still changes the time it reports.
    explicit SceneClock(const std::int64_t& start) : start_(start) {}
    // The unit's timers, once the unit is made.
    const core::Scheduler* timers = nullptr;

    core::LocalTime now() const override {
        // Before the unit exists `timers` is null and the time is `start` alone. For example,
        // start 90061000 with the timers at 500 gives ms 90061500, 90061 seconds, and so 2 January
        // 1970, 01:01:01.500 UTC.
        const std::int64_t ms = start_ + (timers ? timers->now() : 0);
        const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
        std::tm tm{};
        gmtime_r(&seconds, &tm);
        return {tm.tm_year + 1900,          tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                static_cast<int>(ms % 1000)};
    }

  private:
    // A reference: main's `start` must outlive the clock, which it does, since both live to the
    // end of main.
    const std::int64_t& start_;
};

// Scenes are judged by pictures only, so every sample is dropped.
class Silence final : public core::SamplePlayer {
  public:
    void play(core::Sample) override {}
};

// The high scores live in memory for one run, seeded by `store` lines before the unit is made.
class SceneStore final : public core::Store {
  public:
    void write_integer(std::string_view name, int value) override { values[std::string(name)] = value; }
    // Raise-only. With 120 stored, offering 90 keeps 120 and returns 120. With nothing stored and
    // default 0, offering 90 stores 90.
    int raise_integer(std::string_view name, int value, int default_value) override {
        const auto it = values.find(std::string(name));
        const int stored = it == values.end() ? default_value : it->second;
        if (value > stored) values[std::string(name)] = value;
        return std::max(value, stored);
    }
    int read(const std::string& name, int default_value) const {
        const auto it = values.find(name);
        return it == values.end() ? default_value : it->second;
    }
    std::map<std::string, int> values;
};

// The names a `down` or `up` line may use. Any other name gives nullopt, and main then stops with
// the line's number.
std::optional<input::Button> button_named(const std::string& name) {
    static const std::map<std::string, input::Button> buttons{{"game_a", input::Button::game_a},
                                                              {"game_b", input::Button::game_b},
                                                              {"time", input::Button::time},
                                                              {"left", input::Button::left},
                                                              {"right", input::Button::right}};
    const auto it = buttons.find(name);
    if (it == buttons.end()) return std::nullopt;
    return it->second;
}

// As the canvas holds the frame.
bool write_rgba(const frame::ScreenFrame& frame, const std::filesystem::path& file) {
    // Unpremultiplies each pixel with rounding. For example 0x80402000 has a=128, so red 64
    // becomes (64*255+64)/128 = 128 and green 32 becomes 64. Alpha 0 and 255 pass the channels
    // through as they are, which also avoids dividing by zero.
    std::string bytes;
    bytes.reserve(frame.pixels().size() * 4);
    for (const std::uint32_t p : frame.pixels()) {
        const std::uint32_t a = p >> 24;
        for (const int shift : {16, 8, 0}) {
            const std::uint32_t c = p >> shift & 0xff;
            bytes += static_cast<char>(a == 255 || a == 0 ? c : (c * 255 + a / 2) / a);
        }
        bytes += static_cast<char>(a);
    }
    std::ofstream out(file, std::ios::binary);
    // A text header "width height" and a newline, then the raw bytes.
    out << frame.width() << ' ' << frame.height() << '\n';
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Converting to RGBA8888 puts the bytes in R, G, B, A order, as the canvas holds them. A null
// image (an unreadable or missing PNG) gives false.
bool write_golden(const std::filesystem::path& png, const std::filesystem::path& file) {
    const QImage image =
        QImage(QString::fromStdString(png.string())).convertToFormat(QImage::Format_RGBA8888);
    if (image.isNull()) return false;
    std::ofstream out(file, std::ios::binary);
    out << image.width() << ' ' << image.height() << '\n';
    for (int y = 0; y < image.height(); ++y)
        out.write(reinterpret_cast<const char*>(image.constScanLine(y)), std::streamsize{image.width()} * 4);
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <program folder> <scenes file> <output folder>\n", argv[0]);
        return 2;
    }
    // Both output paths are made absolute before the current folder changes to the program folder,
    // or relative arguments would resolve against the wrong folder.
    const std::filesystem::path out = std::filesystem::absolute(argv[3]);
    std::filesystem::create_directories(out);
    std::ifstream scenes(argv[2]);
    // The golden pictures sit in the folder "golden" beside the scenes file's folder.
    const std::filesystem::path golden = std::filesystem::absolute(argv[2]).parent_path() / ".." / "golden";
    std::error_code error;
    // The error_code form does not throw: a missing folder is reported by the check below instead.
    std::filesystem::current_path(argv[1], error);
    const auto list = skin::read_skin_list(".");
    if (!scenes || error || !list) {
        std::fprintf(stderr, "cannot read %s or the program folder %s\n", argv[2], argv[1]);
        return 1;
    }

    std::int64_t start = 0;
    int skin_index = 1;
    SceneStore store;
    lcd::Lcd window;
    SceneClock clock(start);
    std::optional<web::SeededRandom> random;
    Silence silence;
    std::optional<core::Unit> unit;
    frame::ScreenFrame frame;
    std::string line;
    for (int number = 1; std::getline(scenes, line); ++number) {
        std::istringstream words(line);
        std::string verb, name;
        words >> verb;
        if (verb.empty() || verb[0] == '#') continue;
        // The unit is made at the first line whose verb is not `clock`, `store` or `skin`. So
        // those lines set up the start time, stored scores and skin only when they come first. The
        // high scores and the skin are read here once.
        if (!unit && verb != "clock" && verb != "store" && verb != "skin") {
            // The page loads: the unit is made and started, as the page does.
            random.emplace(start);
            unit.emplace(window, clock, *random, silence, store);
            // Only from here on does the clock add the unit's virtual time to `start`.
            clock.timers = &unit->timers();
            unit->hiscore_a = store.read("HiScore1", 0);
            unit->hiscore_b = store.read("HiScore2", 0);
            const auto applied = skin::Gfx_Init_Skin(window, ".", list->entry(skin_index), false, 1920, 1080);
            // A skin that gives no look ends the run with 1.
            if (!applied.look) return 1;
            frame.set_look(*applied.look, window);
            unit->game_mode = core::mode_startup;
            unit->Gam_Set_Mode();
        }
        if (verb == "clock") {
            words >> start;
        } else if (verb == "store") {
            int value = 0;
            words >> name >> value;
            store.values[name] = value;
        } else if (verb == "skin") {
            words >> skin_index;
        } else if (verb == "advance") {
            std::int64_t ms = 0;
            words >> ms;
            // Moves virtual time forward by `ms` from the timers' present time, running whatever
            // falls due.
            unit->timers().advance_to(unit->timers().now() + ms);
        } else if (verb == "down" || verb == "up") {
            words >> name;
            const auto button = button_named(name);
            if (!button) {
                std::fprintf(stderr, "line %d: no button %s\n", number, name.c_str());
                return 1;
            }
            input::UnitButtons buttons(*unit);
            // The button works through the unit the same way for every press or release.
            verb == "down" ? buttons.press(*button) : buttons.release(*button);
        } else if (verb == "golden") {
            words >> name;
            if (!write_golden(golden / (name + ".png"), out / ("golden_" + name + ".rgba"))) {
                std::fprintf(stderr, "line %d: cannot read the golden picture %s\n", number, name.c_str());
                return 1;
            }
        } else if (verb == "snap") {
            words >> name;
            // Composes the window's present state into the frame first, so the picture matches
            // this point in the scenes.
            frame.update(window);
            if (!write_rgba(frame, out / (name + ".rgba"))) return 1;
        } else {
            std::fprintf(stderr, "line %d: unknown %s\n", number, verb.c_str());
            return 1;
        }
    }
    return 0;
}
