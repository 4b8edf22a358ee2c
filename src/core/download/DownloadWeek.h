#pragma once
// Which week "Скачать новую" fetches, the name it is stored under, and when a fetched file
// counts as that week.

#include "base/DateTime.h"
#include "schedule/WeekOpener.h"
#include "schedule/WeeklyFile.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace kanavo {

// This week (Monday to Sunday, Sunday being the last day of its own week) when no week of
// the menu holds `today`, otherwise next week.
WeekRange weekToFetch(std::span<const WeekRange> menuWeeks, TDateTime today);

// "MMDDMMDD.knv": the first and the last day of the week; 12081214.knv for 8-14 December.
std::string weekFileName(const WeekRange& week);

// The next name of the rule that keeps an existing file: "_" before the last four
// characters (the point and the extension), so 12081214.knv gives 12081214_.knv.
std::string withUnderscore(std::string_view name);

// Whether a fetched file is the weekly file of `week`: a header of that week, and a body
// that opens as a week whichever banner an open picks. An error page sent as a success, a
// truncated file or another week's file does not count.
bool isWeeklyFileOf(const std::filesystem::path& file, const WeekRange& week, const BannerCheck& bannerLoads);

} // namespace kanavo
