#include "web/clock.h"

extern "C" {
// Year, month (1..12), day, hour, minute, second and millisecond of the browser's local time.
void page_local_time(int* fields);
}

namespace web {

core::LocalTime BrowserClock::now() const {
    int f[7] = {};
    page_local_time(f);
    return core::LocalTime{f[0], f[1], f[2], f[3], f[4], f[5], f[6]};
}

} // namespace web
