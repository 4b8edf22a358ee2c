#pragma once
// A clock that shows whatever moment it is set to: for tests, benchmarks, and tools that
// show a view as it looks at a chosen moment.

#include "base/Clock.h"

namespace kanavo {

struct FixedClock : Clock {
    TDateTime value = 0;
    TDateTime now() const override { return value; }
};

} // namespace kanavo
