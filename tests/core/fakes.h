#pragma once
// Small stand-ins for the unit's outside world, and a rig that puts a unit together with them.

#include "core/unit.h"
#include "tests/support/glyph_picture.h"

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace core_test {

class FakeClock : public core::LocalClock {
  public:
    core::LocalTime time;
    core::LocalTime now() const override { return time; }
};

// Gives the scripted values first, then the fixed value if there is one, else values from a seeded
// generator. The game tick draws from 2, and 1 brings a new item.
class ScriptedRandom : public core::RandomSource {
  public:
    explicit ScriptedRandom(unsigned seed = 1) : generator_(seed) {}
    std::deque<int> script;
    std::optional<int> fixed;
    int next(int range) override {
        if (!script.empty()) {
            const int value = script.front();
            script.pop_front();
            return value;
        }
        if (fixed) return *fixed;
        return std::uniform_int_distribution<int>(0, range - 1)(generator_);
    }

  private:
    std::mt19937 generator_;
};

struct Played {
    core::Sample sample;
    std::int64_t at;
    bool operator==(const Played&) const = default;
};

class RecordingPlayer : public core::SamplePlayer {
  public:
    const core::Scheduler* timers = nullptr;
    std::vector<Played> played;
    void play(core::Sample sample) override { played.push_back({sample, timers ? timers->now() : 0}); }
};

class MemoryStore : public core::Store {
  public:
    std::map<std::string, int> values;
    int writes = 0;
    void write_integer(std::string_view name, int value) override {
        values[std::string(name)] = value;
        ++writes;
    }
    int raise_integer(std::string_view name, int value, int default_value) override {
        const auto stored = values.find(std::string(name));
        const int kept = stored != values.end() ? stored->second : default_value;
        if (value <= kept) return kept;
        write_integer(name, value);
        return value;
    }
};

struct Rig {
    lcd::Lcd screen;
    FakeClock clock;
    ScriptedRandom random;
    RecordingPlayer player;
    MemoryStore store;
    core::Unit unit{screen, clock, random, player, store};

    explicit Rig(unsigned seed = 1) : random(seed) {
        for (int g = 0; g < 20; ++g) {
            screen.element(*screen.digit_glyphs[static_cast<std::size_t>(g)]).picture =
                test_support::glyph_picture(g);
        }
        player.timers = &unit.timers();
    }

    std::int64_t now() const { return unit.timers().now(); }
    void run_for(std::int64_t ms) { unit.timers().advance_to(now() + ms); }
    void enter(int mode) {
        unit.game_mode = mode;
        unit.Gam_Set_Mode();
    }
    bool lit(lcd::ElementId id) const { return screen.is_lit(id); }

    // The glyph shown at digit position 1..5, or none when it is blank.
    std::optional<int> glyph_at(int position) const {
        const auto& picture =
            screen.element(*screen.digit_positions[static_cast<std::size_t>(position)]).picture;
        if (!picture) return std::nullopt;
        return test_support::glyph_of(picture);
    }
    // The five digit positions as text: a large digit as itself, a small one in brackets, a blank as a
    // space; 1:07 PM reads " 107 ".
    std::string digits() const {
        std::string text;
        for (int position = 1; position <= 5; ++position) {
            const auto glyph = glyph_at(position);
            if (!glyph)
                text += ' ';
            else if (*glyph < 10)
                text += static_cast<char>('0' + *glyph);
            else
                text += std::string("(") + static_cast<char>('0' + *glyph - 10) + ")";
        }
        return text;
    }
};

} // namespace core_test
