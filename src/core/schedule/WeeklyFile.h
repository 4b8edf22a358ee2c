#pragma once
// The weekly programme file: a 37-byte text header ("Kanavo v2.", two free characters,
// "DD.MM.YYYY - DD.MM.YYYY", CR LF) followed by one container holding the schedule
// stream "KNV" and one or more banner streams (GIF data named by their web address).

#include "base/DateTime.h"
#include "schedule/QuorStreamCol.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kanavo {

inline constexpr std::size_t kWeekHeaderSize = 37;
inline constexpr std::string_view kWeekMagic = "Kanavo v2.";
inline constexpr std::string_view kScheduleStreamName = "KNV";
inline constexpr std::size_t kWeekCaptionOffset = 12;
inline constexpr std::size_t kWeekCaptionLength = 23;
// The largest weekly file the viewer reads. Weekly files are tens of kilobytes, and a week
// of 200 channels with its banners stays under a megabyte; the bound leaves ample room
// above that while keeping what a hostile or runaway file can cost a few copies of it.
inline constexpr std::size_t kMaxWeeklyFileSize = 16u * 1024u * 1024u;

// The first text line of a file: up to the first CR or LF, at most 255 characters.
std::string firstTextLine(std::span<const std::uint8_t> fileStart);

// The week's caption "DD.MM.YYYY - DD.MM.YYYY" from a header line, or nullopt when the
// line does not begin with the magic. A short line gives a short caption.
std::optional<std::string> weekCaptionOf(std::string_view headerLine);

struct WeekRange {
    TDateTime firstDay = 0; // midnight of the Monday
    TDateTime lastDay = 0;  // midnight of the Sunday
};

// The two dates of a caption (characters 1..10 and 14..23); nullopt when either is not
// a valid date.
std::optional<WeekRange> parseWeekCaption(std::string_view caption);

// "DD.MM.YYYY - DD.MM.YYYY": the caption of a week, as its header and the week menu show it.
std::string formatWeekCaption(const WeekRange& week);

struct Banner {
    std::string address; // the stream name: the address a click on the banner opens
    std::vector<std::uint8_t> gif;
};

struct WeekContent {
    std::string schedule; // the "KNV" stream, Windows-1251
    std::vector<Banner> banners;
};

// The whole file, read without ever going past kMaxWeeklyFileSize bytes however much
// the file grows meanwhile. Throws std::runtime_error when it cannot be read or holds
// more than that.
std::vector<std::uint8_t> readWeeklyFile(const std::filesystem::path& path);

// Loads the container behind the header of a whole weekly file into `streams`.
// Throws ECorruptFile("File is corrupt.") for a file shorter than its header, and
// whatever TQuorStreams::LoadFromStream throws.
void loadWeekContainer(std::span<const std::uint8_t> file, TQuorStreams& streams);

// The schedule and the banners of a whole weekly file; `streams` is used for the load and
// left empty. Throws as loadWeekContainer does.
WeekContent readWeekContent(std::span<const std::uint8_t> file, TQuorStreams& streams);

} // namespace kanavo
