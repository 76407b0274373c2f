#pragma once
// Drives the unit's scheduler in the browser: one timeout, armed for the next due tick after every tick and
// every input, read against performance.now(). While no timer is due nothing is armed, and the page does no
// work. A background tab's timeouts come late: each late timer then fires once (the scheduler's rule).

#include "core/scheduler.h"

#include <cstdint>
#include <functional>

namespace web {

class PageTimer {
  public:
    // `after_ticks` runs after every wake-up (the page repaints what changed).
    PageTimer(core::Scheduler& scheduler, std::function<void()> after_ticks);

    // Milliseconds since the page's start.
    std::int64_t now() const;
    // Brings the scheduler to the present, so a button action or a start counts from now.
    void catch_up();
    // Arms the timeout for the next due tick; call after anything that may have changed a timer.
    void rearm();

  private:
    static void wake(void* self);

    core::Scheduler& scheduler_;
    std::function<void()> after_ticks_;
    long timeout_ = 0;
    bool armed_ = false;
};

} // namespace web
