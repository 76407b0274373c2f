#pragma once
// The unit's named timers (TimerId), all owned by one scheduler that runs on a time value it is given
// (milliseconds, any origin). Nothing here reads a clock: tests and benchmarks drive it on virtual
// time, the desktop program from a monotonic clock and one precise wake-up timer.
//
// Rules:
// - Every timer starts disabled with an interval of 1 ms.
// - Enabling a disabled timer makes its first tick come one interval after the moment of enabling.
// - Setting a different interval on an enabled timer restarts its count from that moment (also from
//   its own handler); setting the interval or the enabled flag a timer already has changes nothing.
//   An interval below 1 ms keeps the timer from ticking at all while it is set.
// - A tick re-arms its timer one interval later before the handler runs, so a handler may disable
//   its own timer, give it a new interval or leave it running. A handler may change any timer.
// - A handler is never re-entered: a call to advance_to or catch_up_to made from inside a handler
//   does nothing.
// - Timers due at the same moment fire in the order of TimerId (Timer_Startup first, Timer_Bonus
//   last). A timer that a handler enables or restarts comes due at the earliest one interval later.
//
// Two ways of moving time:
// - advance_to(t) walks time forward exactly: every tick due up to and including t happens, one at a
//   time, in order of due time, and the handler sees now() equal to its own due time. A tick that a
//   handler schedules within the walk happens within it too. Nothing is ever late on this path, so a
//   jump of an hour plays an hour of ticks. Tests, benchmarks and a punctual driver use it.
// - catch_up_to(t) is for a driver that has fallen behind real time (a busy or suspended machine):
//   every timer that came due up to t fires once, in order of due time, and its handler sees now()
//   equal to t. A timer late by less than one interval keeps its beat (its next tick comes one
//   interval after the missed due time); a timer late by a whole interval or more re-arms one
//   interval after t. Late ticks are not replayed in a burst.
// Enabling counts from now(), so a driver brings the scheduler to the present (catch_up_to with its
// clock's time) before it starts the unit or hands it a button action, and then sleeps until next_due().

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace core {

enum class TimerId : int {
    Timer_Startup,
    Timer_Clock,
    Timer_Date,
    Timer_Game_Start,
    Timer_Game,
    Timer_Got,
    Timer_Reprise,
    Timer_Game_Over,
    Timer_Bonus,
    // Not a timer: the number of timers above.
    count,
};

inline constexpr int timer_count = static_cast<int>(TimerId::count);

class Scheduler {
  public:
    using Handler = std::function<void()>;

    explicit Scheduler(std::int64_t start = 0) : now_(start) {}

    void set_handler(TimerId id, Handler handler) { slot(id).handler = std::move(handler); }
    void set_interval(TimerId id, int interval_ms);
    void set_enabled(TimerId id, bool enabled);

    int interval(TimerId id) const { return slot(id).interval; }
    bool enabled(TimerId id) const { return slot(id).enabled; }
    // The moment of the timer's next tick; none while it is disabled or cannot tick.
    std::optional<std::int64_t> due(TimerId id) const;

    std::int64_t now() const { return now_; }
    // The earliest next tick of any timer; none while no timer can tick.
    std::optional<std::int64_t> next_due() const;

    void advance_to(std::int64_t t);
    void catch_up_to(std::int64_t t);

  private:
    struct Timer {
        int interval = 1;
        bool enabled = false;
        std::int64_t due = 0;
        Handler handler;
    };

    Timer& slot(TimerId id) { return timers_[static_cast<std::size_t>(id)]; }
    const Timer& slot(TimerId id) const { return timers_[static_cast<std::size_t>(id)]; }
    // The timer with the earliest due time up to t (lowest TimerId among equals), or -1.
    int first_due_by(std::int64_t t) const;
    void fire(int index, std::int64_t next_due);

    std::array<Timer, timer_count> timers_{};
    std::int64_t now_;
    bool in_handler_ = false;
};

} // namespace core
