/*
 * Keeps the core scheduler in step with real time. Each timeout of one single-shot timer brings
 * the scheduler up to now, runs the after-ticks callback and re-arms the timer for the next due
 * tick.
 */
#include "shell/scheduler_driver.h"

#include "shell/tick_trace.h"
#include "shell/trace.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace shell {

namespace {

SchedulerDriver::Clock monotonic_clock() {
    return [start = std::chrono::steady_clock::now()] {
        const auto elapsed = std::chrono::steady_clock::now() - start;
        return static_cast<std::int64_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
    };
}

} // namespace

SchedulerDriver::SchedulerDriver(core::Scheduler& scheduler, Clock clock, std::function<void()> after_ticks)
    : scheduler_(scheduler), after_ticks_(std::move(after_ticks)),
      clock_(clock ? std::move(clock) : monotonic_clock()) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { wake(); });
    // Catching up at construction makes the scheduler's time start at the driver's start.
    scheduler_.catch_up_to(now());
}

void SchedulerDriver::catch_up() {
    scheduler_.catch_up_to(now());
}

void SchedulerDriver::rearm() {
    const auto due = scheduler_.next_due();
    if (!due) {
        timer_.stop();
        return;
    }
    // A tick due at 1050 with now at 1000 waits 50 ms. An overdue tick waits 0, and the upper
    // clamp keeps the wait within QTimer's int range.
    const std::int64_t wait = std::clamp<std::int64_t>(*due - now(), 0, std::numeric_limits<int>::max());
    timer_.start(static_cast<int>(wait));
}

void SchedulerDriver::wake() {
    if (trace::on()) trace_due_ticks(scheduler_, now());
    catch_up();
    // Rearming after the callback lets any timers it changed count.
    if (after_ticks_) after_ticks_();
    rearm();
}

} // namespace shell
