/*
 * Drives the unit's scheduler from browser timeouts, on a clock that stops while the page is
 * hidden. catch_up runs the ticks due by now, and rearm sets a single timeout for the next tick
 * due. wake does both, calling after_ticks_ between them to repaint.
 */
#include "web/timer.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

namespace web {

PageTimer::PageTimer(core::Scheduler& scheduler, std::function<void()> after_ticks)
    : scheduler_(scheduler), after_ticks_(std::move(after_ticks)) {
    scheduler_.catch_up_to(now());
}

double PageTimer::precise_now() const {
    // Hidden time is left out. Hidden at 1000 ms and shown at 1500, the clock reads 1500 at real
    // time 2000.
    return (hidden_ ? hidden_at_ : emscripten_performance_now()) - hidden_for_;
}

std::int64_t PageTimer::now() const {
    return static_cast<std::int64_t>(std::floor(precise_now()));
}

void PageTimer::catch_up() {
    scheduler_.catch_up_to(now());
}

void PageTimer::rearm() {
    if (armed_) emscripten_clear_timeout(timeout_);
    armed_ = false;
    const auto due = scheduler_.next_due();
    // With nothing due, or while hidden, no timeout is left pending.
    if (!due || hidden_) return;
    // From the precise present, so the wake-up never comes a fraction of a millisecond before the tick.
    const double wait = std::max(static_cast<double>(*due) - precise_now(), 0.0);
    timeout_ = emscripten_set_timeout(wake, wait, this);
    armed_ = true;
}

void PageTimer::set_hidden(bool hidden) {
    if (hidden == hidden_) return;
    const double moment = emscripten_performance_now();
    if (hidden)
        hidden_at_ = moment;
    else
        hidden_for_ += moment - hidden_at_;
    hidden_ = hidden;
}

void PageTimer::wake(void* self) {
    auto& timer = *static_cast<PageTimer*>(self);
    // The timeout has already fired, so rearm must not clear it.
    timer.armed_ = false;
    timer.catch_up();
    if (timer.after_ticks_) timer.after_ticks_();
    timer.rearm();
}

} // namespace web
