#pragma once
// Reading the timing trace that the simulator and the floor write (shell/trace.h has the line format), and
// the figures taken from it.

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

struct Tick {
    std::int64_t ns = 0;
    std::string timer;
    int interval_ms = 0;
    std::int64_t due_ms = 0;
};

struct KeyPress {
    std::int64_t ns = 0;
    std::int64_t x_time_ms = 0;
    int key = 0;
};

struct Paint {
    std::int64_t ns = 0;
    std::string window;
};

// The unit's button `button` had a press that acted, a press it ignored as held ("repeat") or a release.
struct ButtonAction {
    std::int64_t ns = 0;
    int button = 0;
    std::string what;
};

// A button of the benchmark's gamepad went down or up (bench/gamepad_shim.cpp writes these).
struct PadChange {
    std::int64_t ns = 0;
    int button = 0;
    bool down = false;
};

// The unit asked for a sample; `play` numbers the request.
struct SampleAsk {
    std::int64_t ns = 0;
    std::string sample;
    long play = 0;
};

// The first non-silent frame of request `play`'s sample left the mixer.
struct Sounded {
    std::int64_t ns = 0;
    long play = 0;
};

struct Trace {
    std::vector<Tick> ticks;
    std::vector<KeyPress> keys;
    std::vector<Paint> paints;
    std::vector<ButtonAction> buttons;
    std::vector<PadChange> pad_changes;
    std::vector<SampleAsk> samples;
    std::vector<Sounded> sounds;
    // The sound output's rate and frames per mixed buffer; 0 when the trace does not say.
    int output_rate = 0;
    int output_frames = 0;
    // Lines of no known kind or with missing fields (a line still being written when read is one).
    int unread_lines = 0;
};

Trace read_trace(std::istream& in);

// The end of the first paint of a window whose title starts with `title`.
std::optional<std::int64_t> first_paint(const Trace& trace, std::string_view title);

// For each two successive ticks of `timer`: the real time between them less the time between their due
// moments, in ms. On a steady beat the due moments are one interval apart; when the program restarted the
// timer in between they are as far apart as it asked, so every pair is judged against what was intended.
std::vector<double> interval_errors(const Trace& trace, std::string_view timer);

// For each key press: from the X server's time of the press to the end of the first paint of a window
// titled `title` that began after the program received it, in ms. A press with no paint within a second
// counts as unanswered and is left out.
std::vector<double> key_to_paint(const Trace& trace, std::string_view title);

// For each gamepad button going down: from then to the end of the first paint of a window titled `title`
// that began after the unit's button acted on it, in ms. A press that acted on nothing before the pad's
// next change, or was not painted within a second, is left out.
std::vector<double> pad_to_paint(const Trace& pad, const Trace& trace, std::string_view title);

// For each sample asked for that sounded: from the request to its first non-silent frame leaving the mixer,
// in ms.
std::vector<double> ask_to_sound(const Trace& trace);

// The p-th percentile (0 to 100) by linear interpolation between the closest ranks; 0 for no values.
double percentile(std::vector<double> values, double p);
inline double median(std::vector<double> values) {
    return percentile(std::move(values), 50);
}

} // namespace bench
