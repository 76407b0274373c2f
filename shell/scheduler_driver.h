#pragma once
// Drives the unit's scheduler on real time: one precise single-shot timer, armed for the next due tick
// after every tick and every input, read against a monotonic clock. While no timer is due it sleeps.

#include "core/scheduler.h"

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>

namespace shell {

class SchedulerDriver : public QObject {
  public:
    // Milliseconds on a clock that never goes back.
    using Clock = std::function<std::int64_t()>;

    // An empty clock is the monotonic clock, counted from the driver's start; tests pass one of their own.
    // `after_ticks` runs after every wake-up that fired a tick (the window repaints what changed).
    SchedulerDriver(core::Scheduler& scheduler, Clock clock, std::function<void()> after_ticks);

    std::int64_t now() const { return clock_(); }
    // Brings the scheduler to the present, so a button action or a start counts from now.
    void catch_up();
    // Arms the timer for the next due tick; call after anything that may have changed a timer.
    void rearm();

  private:
    void wake();

    core::Scheduler& scheduler_;
    std::function<void()> after_ticks_;
    Clock clock_;
    QTimer timer_;
};

} // namespace shell
