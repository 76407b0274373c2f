// The five samples in Sound/: square-wave beeps in the manner of an LCD game's piezo beeper, made softer
// than the real thing: the square is band-limited, every note fades in and out so nothing clicks, and the
// level stays well below full scale. 22050 Hz, 16-bit, mono.

#include "maker.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace {

constexpr int sample_rate = 22050;
// Harmonics above this are left out: they only add hiss to a small beeper's tone.
constexpr double brightness_hz = 5000.0;

struct Note {
    double start_hz;
    double end_hz; // the pitch glides from start_hz to end_hz over the note
    double length_ms;
    double gap_ms; // silence after the note
    double level;  // peak level, a fraction of full scale
    double attack_ms;
    double release_ms;
    double decay_ms; // 0: held at full level; otherwise the level falls off with this time constant
};

Note beep(double hz, double length_ms, double gap_ms, double level = 0.28) {
    return {hz, hz, length_ms, gap_ms, level, 4.0, 12.0, 0.0};
}

double envelope(const Note& note, double t_ms) {
    constexpr double pi = std::numbers::pi;
    double gain = 1.0;
    if (t_ms < note.attack_ms) gain *= 0.5 - 0.5 * std::cos(pi * t_ms / note.attack_ms);
    const double left_ms = note.length_ms - t_ms;
    if (left_ms < note.release_ms)
        gain *= 0.5 - 0.5 * std::cos(pi * std::max(left_ms, 0.0) / note.release_ms);
    if (note.decay_ms > 0.0) gain *= std::exp(-t_ms / note.decay_ms);
    return gain;
}

void render(const Note& note, std::vector<double>& out) {
    constexpr double two_pi = 2.0 * std::numbers::pi;
    const int frames = static_cast<int>(std::lround(note.length_ms * sample_rate / 1000.0));
    const double top_hz = std::max(note.start_hz, note.end_hz);
    double phase = 0.0;
    for (int i = 0; i < frames; ++i) {
        const double progress = static_cast<double>(i) / frames;
        const double hz = note.start_hz + (note.end_hz - note.start_hz) * progress;
        double square = 0.0;
        for (int k = 1; k * top_hz < brightness_hz; k += 2)
            square += std::sin(k * phase) / k;
        // 4/pi scales the odd-harmonic series to a square of amplitude 1 (before its small overshoot).
        out.push_back(note.level * envelope(note, i * 1000.0 / sample_rate) * square * 4.0 /
                      std::numbers::pi);
        phase = std::fmod(phase + two_pi * hz / sample_rate, two_pi);
    }
    out.insert(out.end(), static_cast<std::size_t>(std::lround(note.gap_ms * sample_rate / 1000.0)), 0.0);
}

void put_u16(QByteArray& bytes, std::uint16_t value) {
    bytes.append(static_cast<char>(value & 0xff));
    bytes.append(static_cast<char>(value >> 8));
}

void put_u32(QByteArray& bytes, std::uint32_t value) {
    put_u16(bytes, static_cast<std::uint16_t>(value & 0xffff));
    put_u16(bytes, static_cast<std::uint16_t>(value >> 16));
}

QByteArray wav_file(const std::vector<double>& signal) {
    const auto data_bytes = static_cast<std::uint32_t>(signal.size() * 2);
    QByteArray bytes;
    bytes.append("RIFF");
    put_u32(bytes, 36 + data_bytes);
    bytes.append("WAVEfmt ");
    put_u32(bytes, 16);
    put_u16(bytes, 1); // PCM
    put_u16(bytes, 1); // mono
    put_u32(bytes, sample_rate);
    put_u32(bytes, sample_rate * 2);
    put_u16(bytes, 2);
    put_u16(bytes, 16);
    bytes.append("data");
    put_u32(bytes, data_bytes);
    for (double value : signal) {
        const long level = std::lround(std::clamp(value, -1.0, 1.0) * 32767.0);
        put_u16(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(level)));
    }
    return bytes;
}

void write_sample(const QDir& folder, const char* name, const std::vector<Note>& notes) {
    std::vector<double> signal;
    for (const Note& note : notes)
        render(note, signal);
    QFile file(folder.filePath(QString::fromLatin1(name)));
    if (!file.open(QIODevice::WriteOnly) || file.write(wav_file(signal)) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
}

// Equal-tempered pitches used below.
constexpr double g4 = 392.00, c5 = 523.25, e5 = 659.26, g5 = 783.99, c6 = 1046.50, e6 = 1318.51, a6 = 1760.00,
                 g6 = 1567.98;

} // namespace

static RegisterMaker reg("sounds", [](const QDir& program_dir) {
    if (!program_dir.mkpath("Sound")) {
        std::fprintf(stderr, "cannot create the Sound folder\n");
        std::exit(1);
    }
    const QDir folder(program_dir.filePath("Sound"));
    // A major arpeggio up to the octave: the game begins.
    write_sample(folder, "Start.wav",
                 {beep(c5, 85, 30), beep(e5, 85, 30), beep(g5, 85, 30), beep(c6, 220, 10)});
    // A quick upward fourth: caught.
    write_sample(folder, "Got.wav", {beep(e6, 45, 12, 0.24), beep(a6, 70, 5, 0.24)});
    // A low, slightly sagging buzz: missed.
    write_sample(folder, "Miss.wav", {{155.56, 138.59, 300, 5, 0.26, 6.0, 40.0, 0.0}});
    // The soft tick of every step, so it has to be short and quiet.
    write_sample(folder, "Move.wav", {{g6, g6, 38, 2, 0.2, 2.0, 8.0, 14.0}});
    // The arpeggio falling back down, ending on a long low note: the game is over.
    write_sample(
        folder, "Gameover.wav",
        {beep(g5, 160, 45), beep(e5, 160, 45), beep(c5, 160, 45), {g4, g4, 420, 10, 0.28, 4.0, 120.0, 0.0}});
});
