/*
 * Holds one record per TimerId in a fixed array and moves its clock only when a driver calls
 * advance_to or catch_up_to. Both calls repeatedly pick the earliest enabled timer due by the
 * target with first_due_by. fire then re-arms that timer before its handler runs, so the next pick
 * sees any timer changes the handler made.
 */
#include "core/scheduler.h"

namespace core {

namespace {
bool can_tick(int interval, bool enabled) {
    // With an interval of 0, re-arming would leave the due time where it is, and advance_to would
    // fire that timer forever.
    return enabled && interval >= 1;
}
} // namespace

void Scheduler::set_interval(TimerId id, int interval_ms) {
    Timer& timer = slot(id);
    // An unchanged interval keeps the current count running.
    if (timer.interval == interval_ms) return;
    timer.interval = interval_ms;
    // A disabled timer gets its due time when it is enabled instead.
    if (timer.enabled) timer.due = now_ + interval_ms;
}

void Scheduler::set_enabled(TimerId id, bool enabled) {
    Timer& timer = slot(id);
    if (timer.enabled == enabled) return;
    timer.enabled = enabled;
    if (enabled) timer.due = now_ + timer.interval;
}

std::optional<std::int64_t> Scheduler::due(TimerId id) const {
    const Timer& timer = slot(id);
    if (!can_tick(timer.interval, timer.enabled)) return std::nullopt;
    return timer.due;
}

std::optional<std::int64_t> Scheduler::next_due() const {
    std::optional<std::int64_t> earliest;
    for (const Timer& timer : timers_) {
        if (can_tick(timer.interval, timer.enabled) && (!earliest || timer.due < *earliest)) {
            earliest = timer.due;
        }
    }
    return earliest;
}

int Scheduler::first_due_by(std::int64_t t) const {
    int found = -1;
    for (int i = 0; i < timer_count; ++i) {
        const Timer& timer = timers_[static_cast<std::size_t>(i)];
        if (!can_tick(timer.interval, timer.enabled) || timer.due > t) continue;
        // The strict comparison keeps the lower index among equal due times, so TimerId order
        // breaks ties.
        if (found < 0 || timer.due < timers_[static_cast<std::size_t>(found)].due) found = i;
    }
    return found;
}

void Scheduler::fire(int index, std::int64_t next_due) {
    Timer& timer = timers_[static_cast<std::size_t>(index)];
    timer.due = next_due;
    // A timer with no handler still re-arms and keeps its beat.
    if (!timer.handler) return;
    in_handler_ = true;
    // A handler may replace its own handler; the running one must outlive that.
    Handler running = timer.handler;
    running();
    in_handler_ = false;
}

void Scheduler::advance_to(std::int64_t t) {
    if (in_handler_) return;
    for (int i = first_due_by(t); i >= 0; i = first_due_by(t)) {
        Timer& timer = timers_[static_cast<std::size_t>(i)];
        // Example: interval 250, due at 1000, t 1600. The timer fires with now() at 1000, 1250 and
        // 1500; it is then due at 1750, past t, so the loop ends and now() becomes 1600.
        if (timer.due > now_) now_ = timer.due;
        fire(i, now_ + timer.interval);
    }
    if (t > now_) now_ = t;
}

void Scheduler::catch_up_to(std::int64_t t) {
    if (in_handler_) return;
    if (t > now_) now_ = t;
    // Everything due now re-arms after now, so each late timer fires once and the loop ends.
    for (int i = first_due_by(now_); i >= 0; i = first_due_by(now_)) {
        const Timer& timer = timers_[static_cast<std::size_t>(i)];
        const std::int64_t on_beat = timer.due + timer.interval;
        // Example: interval 100, due at 1000. Catching up to 1050 gives a next due time of 1100,
        // keeping the beat. Catching up to 1300 finds 1100 already passed and re-arms at 1400.
        fire(i, on_beat > now_ ? on_beat : now_ + timer.interval);
    }
}

} // namespace core
