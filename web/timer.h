#pragma once
// Drives the unit's scheduler in the browser: one timeout, armed for the next due tick after every tick and
// every input, read against performance.now(). While no timer is due nothing is armed, and the page does no
// work. A timeout that comes late fires each late timer once (the scheduler's rule).
//
// The unit's time stands still while the page is hidden (another tab in front, a minimised window): a game
// goes on from where it was when the page shows again, not from where the browser's slowed timers of a
// background tab would have taken it. The watch reads the time of day at its next tick.

#include "core/scheduler.h"

#include <cstdint>
#include <functional>

namespace web {

class PageTimer {
  public:
    // `after_ticks` runs after every wake-up (the page repaints what changed).
    PageTimer(core::Scheduler& scheduler, std::function<void()> after_ticks);

    // Milliseconds of the unit's time: since the page's start, less the time it was hidden.
    std::int64_t now() const;
    // Brings the scheduler to the present, so a button action or a start counts from now.
    void catch_up();
    // Arms the timeout for the next due tick; call after anything that may have changed a timer. Nothing is
    // armed while the page is hidden.
    void rearm();
    // The page was hidden or shown again. Called between catch_up() and rearm(), as any change to the unit.
    void set_hidden(bool hidden);

  private:
    static void wake(void* self);
    // The unit's present, to the fraction of a millisecond.
    double precise_now() const;

    core::Scheduler& scheduler_;
    std::function<void()> after_ticks_;
    long timeout_ = 0;
    bool armed_ = false;
    bool hidden_ = false;
    // performance.now() when the page was last hidden, and the total of the times it was hidden before.
    double hidden_at_ = 0;
    double hidden_for_ = 0;
};

} // namespace web
