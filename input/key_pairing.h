#pragma once
// Turns the key events a window system sends into one press and one release per physical hold.
//
// An X server repeats a held key. Told to (detectable auto-repeat), it sends only presses while the key is
// held and one release when it goes up; otherwise every repeat is a release and a press with the same
// server time. The pairing remembers which keys are down, so a press of a key already down is a repeat, and,
// where releases may belong to repeats, holds each release back until the press that would pair with it is
// ruled out: a press of the same key with another time, any other key's event, or the deadline. The deadline
// runs from when the release is handled; the caller first reads what the window system has already received
// (a process kept off the processor may find the pairing press waiting there), and tells of each press it
// finds before that press is handled.

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace input {

class KeyPairing {
  public:
    // The key's identity: its scan code, or the window system's key code where there is none.
    using Key = std::uint32_t;
    // The window system's time of the event, in milliseconds.
    using EventTime = std::uint64_t;
    using Clock = std::chrono::steady_clock;
    // How long a release may wait for its pairing press: one frame.
    static constexpr std::chrono::milliseconds pairing_window{16};

    enum class Verdict {
        press,   // deliver the press: the key went down
        repeat,  // deliver the press marked as a repeat: the key was already down
        release, // deliver the release: the key went up
        hold,    // keep the release back until due() or a later event decides it
        drop,    // a repeat's release: deliver nothing
    };

    struct Outcome {
        // Releases held back earlier and now known to be real: deliver them first, in this order.
        std::vector<Key> releases;
        Verdict verdict;
    };

    // `hold_releases` is false when the window system sends no releases for repeats.
    explicit KeyPairing(bool hold_releases) : hold_releases_(hold_releases) {}

    Outcome press(Key key, EventTime time);
    // The window system has received a press that press() is yet to be given: a release with the same key
    // and time, held back or still to come, is a repeat's and is dropped. True when it dropped one held back.
    bool press_received(Key key, EventTime time);
    // `marked_repeat`: the window system itself found the press that pairs with the release.
    Outcome release(Key key, EventTime time, bool marked_repeat, Clock::time_point now);
    // Held-back releases whose time is up: real ones, to deliver now. Call it once the window system's
    // received events have been read.
    std::vector<Key> due(Clock::time_point now);
    // When the next held-back release falls due.
    std::optional<Clock::time_point> next_due() const;
    // The keyboard went to another program, which gets the releases of the keys still down. Returns the
    // releases that were held back, to deliver.
    std::vector<Key> forget();

  private:
    struct Held {
        Key key;
        EventTime time;
        Clock::time_point due;
    };

    // Every held-back release except `key`'s is real: another event came between it and its pair.
    std::vector<Key> settle_others(Key key);

    bool hold_releases_;
    std::set<Key> down_;
    std::vector<Held> held_;
    // press_received's presses not yet given to press(), the latest of each key.
    std::map<Key, EventTime> received_;
};

} // namespace input
