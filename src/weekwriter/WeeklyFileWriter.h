#pragma once
// Writes weekly programme files (the format is described in schedule/WeeklyFile.h).

#include "base/DateTime.h"
#include "schedule/WeeklyFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kanavo {

// The 37-byte header of the week starting on `monday`.
std::string makeWeekHeader(TDateTime monday);

// A whole weekly file for the week starting on `monday`, lh5-compressed unless `store`.
// Throws std::invalid_argument for a banner without an address or named like the schedule.
std::vector<std::uint8_t> writeWeeklyFile(TDateTime monday, const WeekContent& content, bool store = false);

} // namespace kanavo
