/*
 * Turns the UTC millisecond clock into TDateTime values, looking up the local offset only once per
 * UTC minute; StartedClock adds a fixed difference to that reading.
 */
#include "SystemClock.h"

#include <QDateTime>

namespace kanavo {

namespace {

// Days from 30.12.1899 to 1.1.1970.
constexpr long long kUnixEpochDay = 25569;

// Rounds toward minus infinity: floorDiv(-1, 60000) is -1 where plain division gives 0, so times
// before 1970 still split correctly.
long long floorDiv(long long value, long long divisor) {
    const long long quotient = value / divisor;
    return quotient * divisor > value ? quotient - 1 : quotient;
}

} // namespace

TDateTime SystemClock::now() const {
    const long long utc = QDateTime::currentMSecsSinceEpoch();
    const long long minute = floorDiv(utc, 60000);
    if (minute != m_offsetMinute) {
        m_offsetMs = QDateTime::fromMSecsSinceEpoch(utc).offsetFromUtc() * 1000LL;
        m_offsetMinute = minute;
    }
    const long long local = utc + m_offsetMs;
    // The day counts from 1970 and is moved to the TDateTime day count by kUnixEpochDay; the
    // remainder is the milliseconds into that day.
    const long long day = floorDiv(local, kMillisecondsPerDay);
    return joinDateTime(kUnixEpochDay + day, local - day * kMillisecondsPerDay);
}

const SystemClock& SystemClock::instance() {
    static const SystemClock clock;
    return clock;
}

// The difference is taken once, so the clock runs on at system speed from start.
StartedClock::StartedClock(TDateTime start) : m_offset(start - SystemClock::instance().now()) {}

TDateTime StartedClock::now() const {
    return SystemClock::instance().now() + m_offset;
}

} // namespace kanavo
