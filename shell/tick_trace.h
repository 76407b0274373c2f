#pragma once
// The scheduler's side of the timing trace: which of the unit's timers a wake-up is about to fire.

#include "core/scheduler.h"

#include <cstdint>

namespace shell {

// Writes a trace line for every timer due by `now`; call just before the scheduler catches up to it.
void trace_due_ticks(const core::Scheduler& scheduler, std::int64_t now);

} // namespace shell
