/*
 * Supplies the desktop clock and random source: the clock splits Qt's current local date-time into
 * the core's fields, and the generator draws uniform integers.
 */
#include "shell/real_ports.h"

#include <QDateTime>

namespace shell {

core::LocalTime SystemClock::now() const {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return core::LocalTime{date.year(),   date.month(),  date.day(), time.hour(),
                           time.minute(), time.second(), time.msec()};
}

SeededRandom::SeededRandom()
    : engine_(static_cast<std::mt19937::result_type>(QDateTime::currentMSecsSinceEpoch())) {}

int SeededRandom::next(int range) {
    // next(6) yields 0 to 5, and a range of 1 or less always gives 0.
    if (range <= 1) return 0;
    return std::uniform_int_distribution<int>(0, range - 1)(engine_);
}

} // namespace shell
