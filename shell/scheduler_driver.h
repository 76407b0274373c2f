#pragma once
// Drives the unit's scheduler on real time: one precise single-shot timer, armed for the next due tick
// after every tick and every input, read against a monotonic clock. While no timer is due it sleeps.

#include "core/scheduler.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>

namespace shell {

class SchedulerDriver : public QObject {
  public:
    // `after_ticks` runs after every wake-up that fired a tick (the window repaints what changed).
    SchedulerDriver(core::Scheduler& scheduler, std::function<void()> after_ticks);

    // Milliseconds on the monotonic clock since the driver started.
    std::int64_t now() const { return clock_.elapsed(); }
    // Brings the scheduler to the present, so a button action or a start counts from now.
    void catch_up();
    // Arms the timer for the next due tick; call after anything that may have changed a timer.
    void rearm();

  private:
    void wake();

    core::Scheduler& scheduler_;
    std::function<void()> after_ticks_;
    QElapsedTimer clock_;
    QTimer timer_;
};

} // namespace shell
