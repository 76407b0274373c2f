#include "shell/tick_trace.h"

#include "shell/trace.h"

#include <array>
#include <string_view>

namespace shell {
namespace {

constexpr std::array<std::string_view, core::timer_count> timer_names = {
    "Timer_Startup", "Timer_Clock",   "Timer_Date",      "Timer_Game_Start", "Timer_Game",
    "Timer_Got",     "Timer_Reprise", "Timer_Game_Over", "Timer_Bonus",
};

} // namespace

void trace_due_ticks(const core::Scheduler& scheduler, std::int64_t now) {
    for (int i = 0; i < core::timer_count; ++i) {
        const auto id = static_cast<core::TimerId>(i);
        if (const auto due = scheduler.due(id); due && *due <= now)
            trace::tick(timer_names[static_cast<std::size_t>(i)], scheduler.interval(id), *due);
    }
}

} // namespace shell
