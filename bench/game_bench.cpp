// How much simulated play the unit gets through per second of CPU: whole games on virtual time, every
// tick and sequence step run at its own moment, with the display operations and the sample calls.

#include "tests/core/play.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr std::int64_t hour_ms = 3600000;

// A player who aims at the next item with the given skill and otherwise moves at random. Returns the
// virtual milliseconds the game took, from the release of the game button to the time of day.
std::int64_t play_one_game(unsigned seed, double skill, std::int64_t limit) {
    core_test::Rig rig(seed);
    std::mt19937 hands(seed);
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    core_test::start_game(rig, seed % 2 ? core::mode_game_a : core::mode_game_b, true);
    while (rig.unit.game_mode != core::mode_time_1 && rig.now() < limit) {
        rig.unit.timers().advance_to(*rig.unit.timers().next_due());
        rig.player.played.clear();
        if (chance(hands) < skill) {
            core_test::play_perfectly(rig.unit);
        } else {
            hands() % 2 ? core_test::tap_left(rig.unit) : core_test::tap_right(rig.unit);
        }
    }
    return rig.now();
}

void BM_WholeRandomGames(benchmark::State& state) {
    const double skill = static_cast<double>(state.range(0)) / 100.0;
    unsigned seed = 1;
    double played_ms = 0;
    for (auto _ : state) {
        played_ms += static_cast<double>(play_one_game(seed++, skill, 24 * hour_ms));
    }
    state.counters["play_hours_per_cpu_s"] =
        benchmark::Counter(played_ms / hour_ms, benchmark::Counter::kIsRate);
    state.counters["game_minutes"] = played_ms / 60000.0 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WholeRandomGames)->Arg(50)->Arg(90)->Arg(98)->Unit(benchmark::kMillisecond);

// One hour of play by a player who never misses: bonuses every thousand points, the score wrapping
// past 9990. The time per iteration is the CPU time one hour of play costs.
void BM_HourOfPerfectPlay(benchmark::State& state) {
    unsigned seed = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(play_one_game(seed++, 1.0, hour_ms));
}
BENCHMARK(BM_HourOfPerfectPlay)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
