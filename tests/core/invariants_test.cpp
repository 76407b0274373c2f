// Long games by players of every skill, on many seeds, watched for the rules the game must always keep.

#include "play.h"
#include "tests/support/unit_invariants.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using core::TimerId;
using core_test::Rig;

struct Coverage {
    int catches = 0;
    int misses = 0;
    int bonuses = 0;
    int wraps = 0;
    int games_over = 0;
};

class Watcher {
  public:
    Watcher(Rig& rig, Coverage& coverage) : rig_(rig), unit_(rig.unit), coverage_(coverage) {
        auto& timers = unit_.timers();
        timers.set_handler(TimerId::Timer_Game, [this] { watch_tick(); });
        timers.set_handler(TimerId::Timer_Bonus, [this] {
            unit_.Timer_BonusTimer();
            if (!unit_.timers().enabled(TimerId::Timer_Bonus)) {
                // The bonus clears the screen; the next tick may bring an item whatever the last one did.
                last_tick_brought_item_ = false;
                ++coverage_.bonuses;
            }
        });
        timers.set_handler(TimerId::Timer_Got, [this] {
            const int before = unit_.score;
            unit_.Timer_GotTimer();
            if (unit_.score < before) ++coverage_.wraps;
        });
    }

    void check_always() const {
        SCOPED_TRACE(testing::Message() << "at " << rig_.now() << " ms");
        test_support::expect_unit_invariants(unit_);
    }

  private:
    // At every tick of play, whatever the game timer's state.
    void check_no_long_sequence() const {
        const auto& timers = unit_.timers();
        EXPECT_FALSE(timers.enabled(TimerId::Timer_Reprise));
        EXPECT_FALSE(timers.enabled(TimerId::Timer_Bonus));
        EXPECT_FALSE(timers.enabled(TimerId::Timer_Game_Over));
    }

    void check_tick_start() const {
        check_always();
        check_no_long_sequence();
        int unjudged = 0;
        int items = 0;
        for (int lane = 1; lane <= 3; ++lane) {
            unjudged += unit_.lane_items[lane][6] == 1;
            int previous = -10;
            for (int step = 1; step <= 6; ++step) {
                items += unit_.lane_items[lane][step] == 1;
                if (unit_.lane_items[lane][step] == 0) continue;
                EXPECT_GE(step - previous, 2) << "lane " << lane << " at " << rig_.now();
                previous = step;
            }
        }
        EXPECT_LE(unjudged, 1) << "at " << rig_.now();
        EXPECT_LE(items, unit_.max_items) << "at " << rig_.now();
    }

    void watch_tick() {
        check_tick_start();
        const int lane = unit_.lane_cursor;
        const int misses = unit_.miss_count;
        const bool catching = unit_.timers().enabled(TimerId::Timer_Got);
        unit_.Timer_GameTimer();
        if (unit_.miss_count != misses) {
            ++coverage_.misses;
            coverage_.games_over += unit_.miss_count == 3;
            last_tick_brought_item_ = false;
            return;
        }
        coverage_.catches += !catching && unit_.timers().enabled(TimerId::Timer_Got);
        const bool brought_item = unit_.lane_items[lane][1] == 1;
        EXPECT_FALSE(brought_item && last_tick_brought_item_)
            << "two ticks in a row brought items at " << rig_.now();
        last_tick_brought_item_ = brought_item;
    }

    Rig& rig_;
    core::Unit& unit_;
    Coverage& coverage_;
    bool last_tick_brought_item_ = false;
};

// A player that aims at the next item with the given skill and otherwise presses buttons at random,
// the game and TIME buttons included, at arbitrary moments between the ticks. A game button on the final
// screen starts the next game, which is watched as well.
void play_random_game(unsigned seed, double skill, std::int64_t limit, Coverage& coverage) {
    Rig rig(seed);
    Watcher watcher(rig, coverage);
    std::mt19937 hands(seed * 7919u + 1u);
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    core_test::start_game(rig, seed % 2 ? core::mode_game_a : core::mode_game_b, seed % 3 != 0);
    auto in_game = [&] { return rig.unit.game_mode >= core::mode_game_a; };
    while (in_game() && rig.now() < limit) {
        const std::int64_t pause = 1 + static_cast<std::int64_t>(hands() % 300);
        const auto due = rig.unit.timers().next_due();
        ASSERT_TRUE(due.has_value()) << "a game with no timer running";
        rig.unit.timers().advance_to(std::min(*due, rig.now() + pause));
        watcher.check_always();
        if (chance(hands) < skill) {
            core_test::play_perfectly(rig.unit);
            continue;
        }
        switch (hands() % 8) {
        case 0:
        case 1:
        case 2:
            core_test::tap_left(rig.unit);
            break;
        case 3:
        case 4:
        case 5:
            core_test::tap_right(rig.unit);
            break;
        case 6:
            rig.unit.Inp_time_down();
            rig.unit.Inp_time_up();
            break;
        default:
            rig.unit.Inp_game_b_down();
            rig.unit.Inp_game_b_up();
            break;
        }
    }
}

TEST(GameInvariants, HoldInLongRandomGames) {
    Coverage coverage;
    const struct {
        double skill;
        std::int64_t limit;
    } players[] = {{0.0, 600000}, {0.5, 600000}, {0.9, 3600000}, {0.99, 3600000}, {1.0, 2 * 3600000}};
    for (const auto& player : players) {
        for (unsigned seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(testing::Message() << "skill " << player.skill << " seed " << seed);
            play_random_game(seed, player.skill, player.limit, coverage);
            if (HasFailure()) return;
        }
    }
    // The watch must have seen every sequence, or it proved little.
    EXPECT_GT(coverage.catches, 0);
    EXPECT_GT(coverage.misses, 0);
    EXPECT_GT(coverage.bonuses, 0);
    EXPECT_GT(coverage.wraps, 0);
    EXPECT_GT(coverage.games_over, 0);
}

} // namespace
