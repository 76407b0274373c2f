/*
 * Traces each timer the scheduler has due by a given moment, naming it from a table indexed by its
 * TimerId number.
 */
#include "shell/tick_trace.h"

#include "shell/trace.h"

#include <array>
#include <string_view>

namespace shell {
namespace {

using namespace std::string_view_literals;

// In the order of core::TimerId.
constexpr std::array timer_names = {
    "Timer_Startup"sv, "Timer_Clock"sv,   "Timer_Date"sv,      "Timer_Game_Start"sv, "Timer_Game"sv,
    "Timer_Got"sv,     "Timer_Reprise"sv, "Timer_Game_Over"sv, "Timer_Bonus"sv,
};
static_assert(timer_names.size() == core::timer_count, "every timer has its name");

} // namespace

void trace_due_ticks(const core::Scheduler& scheduler, std::int64_t now) {
    for (int i = 0; i < core::timer_count; ++i) {
        const auto id = static_cast<core::TimerId>(i);
        // A timer with no due time is skipped, as is one due later than now; one due exactly at
        // now is traced.
        if (const auto due = scheduler.due(id); due && *due <= now)
            trace::tick(timer_names[static_cast<std::size_t>(i)], scheduler.interval(id), *due);
    }
}

} // namespace shell
