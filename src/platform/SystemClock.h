#pragma once
// The real local clock of the machine, the one clock the window feeds to everything.

#include "base/Clock.h"

namespace kanavo {

// Reads the UTC clock and adds the local offset, which it looks up again whenever the
// minute changes: a change of the zone or of summer time shows within a minute, and a
// read costs a few tens of nanoseconds instead of a local-time conversion. For the window's
// thread.
class SystemClock final : public Clock {
public:
    TDateTime now() const override;
    // One shared instance for widgets that are given no other clock.
    static const SystemClock& instance();

private:
    mutable long long m_offsetMinute = -1; // the UTC minute the offset was looked up in
    mutable long long m_offsetMs = 0;
};

// The system clock moved so that it read `start` when it was made; it runs on from there.
class StartedClock final : public Clock {
public:
    explicit StartedClock(TDateTime start);
    TDateTime now() const override;

private:
    TDateTime m_offset;
};

} // namespace kanavo
