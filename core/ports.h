#pragma once
// The unit reaches the world outside only through these small interfaces, handed to it when it is made.
// Tests pass fakes; the desktop program passes the real clock, random generator, sound and settings store.

#include <array>
#include <string_view>

namespace core {

struct LocalTime {
    int year = 2000;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;   // 0..23
    int minute = 0; // 0..59
    int second = 0;
    int millisecond = 0;
};

class LocalClock {
  public:
    virtual ~LocalClock() = default;
    virtual LocalTime now() const = 0;
};

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // A number from 0 to range - 1, each equally likely.
    virtual int next(int range) = 0;
};

enum class Sample { gameover, got, miss, move, start };

// The file each sample is read from, in the program folder's Sound folder, in the order of Sample.
inline constexpr std::array<std::string_view, 5> sample_files{"Gameover.wav", "Got.wav", "Miss.wav",
                                                              "Move.wav", "Start.wav"};

class SamplePlayer {
  public:
    virtual ~SamplePlayer() = default;
    // Starts the sample once on a free channel, mixed with whatever plays, and returns at once.
    // A player without a working output, or without the sample, plays nothing.
    virtual void play(Sample sample) = 0;
};

// The per-user store, as far as the unit writes to it (the high scores). Other copies of the program may
// write to it at any time.
class Store {
  public:
    virtual ~Store() = default;
    virtual void write_integer(std::string_view name, int value) = 0;
    // Writes `value` only when it is greater than the stored value (`default_value` when none is stored),
    // in one step that no other writer comes between. Returns the greater of the two, which the store now
    // holds.
    virtual int raise_integer(std::string_view name, int value, int default_value) = 0;
};

} // namespace core
