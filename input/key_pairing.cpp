#include "input/key_pairing.h"

#include <algorithm>

namespace input {

std::vector<KeyPairing::Key> KeyPairing::settle_others(Key key) {
    std::vector<Key> real;
    std::erase_if(held_, [&](const Held& h) {
        if (h.key == key) return false;
        real.push_back(h.key);
        down_.erase(h.key);
        return true;
    });
    return real;
}

KeyPairing::Outcome KeyPairing::press(Key key, EventTime time) {
    if (const auto it = received_.find(key); it != received_.end() && it->second == time) received_.erase(it);
    Outcome out{settle_others(key), Verdict::press};
    if (const auto it = std::ranges::find(held_, key, &Held::key); it != held_.end()) {
        const bool paired = it->time == time;
        held_.erase(it);
        if (paired) return {std::move(out.releases), Verdict::repeat};
        // A later press: the key really went up in between.
        out.releases.push_back(key);
        down_.erase(key);
    }
    if (!down_.insert(key).second) out.verdict = Verdict::repeat;
    return out;
}

bool KeyPairing::press_received(Key key, EventTime time) {
    // The key stays down: its press will come as a repeat.
    if (std::erase_if(held_, [&](const Held& h) { return h.key == key && h.time == time; }) != 0) return true;
    received_[key] = time;
    return false;
}

KeyPairing::Outcome KeyPairing::release(Key key, EventTime time, bool marked_repeat, Clock::time_point now) {
    Outcome out{settle_others(key), Verdict::release};
    const auto received = received_.find(key);
    // The repeat's press is known already: the key stays down.
    if (marked_repeat || (received != received_.end() && received->second == time)) {
        out.verdict = Verdict::drop;
        return out;
    }
    if (!hold_releases_) {
        down_.erase(key);
        return out;
    }
    // A second release of a key whose first is still held back cannot be a repeat's: the first was real.
    if (const auto it = std::ranges::find(held_, key, &Held::key); it != held_.end()) {
        out.releases.push_back(key);
        held_.erase(it);
    }
    held_.push_back({key, time, now + pairing_window});
    out.verdict = Verdict::hold;
    return out;
}

std::vector<KeyPairing::Key> KeyPairing::due(Clock::time_point now) {
    std::vector<Key> real;
    std::erase_if(held_, [&](const Held& h) {
        if (h.due > now) return false;
        real.push_back(h.key);
        down_.erase(h.key);
        return true;
    });
    return real;
}

std::optional<KeyPairing::Clock::time_point> KeyPairing::next_due() const {
    if (held_.empty()) return std::nullopt;
    return std::ranges::min(held_, {}, &Held::due).due;
}

std::vector<KeyPairing::Key> KeyPairing::forget() {
    std::vector<Key> real;
    for (const Held& h : held_)
        real.push_back(h.key);
    held_.clear();
    down_.clear();
    received_.clear();
    return real;
}

} // namespace input
