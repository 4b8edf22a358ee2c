/*
 * Reads and splits the weekly programme file. The header helpers take the first text line, cut the
 * caption out of it and parse its two dates. readWeeklyFile loads the bytes under a size bound.
 * loadWeekContainer skips the fixed header and loads the rest into the caller's TQuorStreams, and
 * readWeekContent then takes the schedule stream out of it and copies each remaining stream as a
 * banner. The same TQuorStreams carries the data from the load to the extraction and is cleared at
 * the end.
 */
#include "schedule/WeeklyFile.h"

#include "base/Errors.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace kanavo {

std::string firstTextLine(std::span<const std::uint8_t> fileStart) {
    constexpr std::size_t kMaxLine = 255;
    std::string line;
    // Without a CR or LF, the result is the whole span cut at 255 characters.
    for (std::size_t i = 0; i < fileStart.size() && line.size() < kMaxLine; ++i) {
        const auto c = static_cast<char>(fileStart[i]);
        if (c == '\r' || c == '\n') {
            break;
        }
        line += c;
    }
    return line;
}

std::optional<std::string> weekCaptionOf(std::string_view headerLine) {
    if (!headerLine.starts_with(kWeekMagic)) {
        return std::nullopt;
    }
    // A line that has the magic but ends at or before offset 12 gives an empty caption, and a line
    // shorter than 35 characters gives a caption cut short by substr.
    if (headerLine.size() <= kWeekCaptionOffset) {
        return std::string();
    }
    return std::string(headerLine.substr(kWeekCaptionOffset, kWeekCaptionLength));
}

std::optional<WeekRange> parseWeekCaption(std::string_view caption) {
    // A short caption, such as one cut from a truncated header, never parses.
    if (caption.size() < kWeekCaptionLength) {
        return std::nullopt;
    }
    const auto first = parseDate(caption.substr(0, 10));
    // Offset 13 skips the first date's 10 characters and the 3 of " - ".
    const auto last = parseDate(caption.substr(13, 10));
    if (!first || !last) {
        return std::nullopt;
    }
    return WeekRange{*first, *last};
}

std::string formatWeekCaption(const WeekRange& week) {
    return formatDate(week.firstDay) + " - " + formatDate(week.lastDay);
}

std::vector<std::uint8_t> readWeeklyFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    // One byte past the bound is enough to know the file is too large.
    constexpr std::size_t kReadLimit = kMaxWeeklyFileSize + 1;
    constexpr std::size_t kPortion = 64 * 1024;
    std::vector<std::uint8_t> bytes;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // If the size cannot be read, only the reservation is skipped and the read still runs.
    if (!error) {
        // Room for the whole of what the file holds now, so that reading it grows nothing.
        bytes.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(size, kReadLimit)));
    }
    // Reads 64 KiB portions until end of file or the limit. For example, a 100000-byte file takes
    // a full 65536-byte portion and then a short 34464-byte read that hits end of file and ends
    // the loop.
    while (in && bytes.size() < kReadLimit) {
        const std::size_t have = bytes.size();
        const std::size_t want = std::min(kPortion, kReadLimit - have);
        bytes.resize(have + want);
        in.read(reinterpret_cast<char*>(bytes.data() + have), static_cast<std::streamsize>(want));
        // gcount trims the vector back to the bytes actually read, which matters on the short last
        // portion.
        bytes.resize(have + static_cast<std::size_t>(in.gcount()));
    }
    // Only bad() counts as an error, because a normal short read at end of file sets eof and fail.
    if (in.bad()) {
        throw std::runtime_error("cannot read " + path.string());
    }
    // A file of exactly the bound is accepted, and one byte more is refused.
    if (bytes.size() > kMaxWeeklyFileSize) {
        throw std::runtime_error(path.string() + " is larger than a weekly file can be");
    }
    return bytes;
}

void loadWeekContainer(std::span<const std::uint8_t> file, TQuorStreams& streams) {
    if (file.size() < kWeekHeaderSize) {
        throw ECorruptFile("File is corrupt.", "shorter than the weekly file header");
    }
    // Copies the bytes after the 37-byte header into a memory stream for the container loader.
    MemoryStream container(std::vector<std::uint8_t>(file.begin() + kWeekHeaderSize, file.end()));
    streams.LoadFromStream(container);
}

WeekContent readWeekContent(std::span<const std::uint8_t> file, TQuorStreams& streams) {
    loadWeekContainer(file, streams);
    WeekContent content;
    const std::vector<std::uint8_t> schedule = streamBytes(streams, kScheduleStreamName);
    content.schedule.assign(schedule.begin(), schedule.end());
    // The schedule is removed before the loop, so every stream the loop visits becomes a banner.
    streams.RemoveStream(kScheduleStreamName);
    for (int i = 0; i < streams.Count(); ++i) {
        // Each banner's address is its stream name.
        content.banners.push_back({streams.Names(i), streamBytes(streams, streams.Names(i))});
    }
    // Clearing leaves the caller's streams empty, as the header promises.
    streams.Clear();
    return content;
}

} // namespace kanavo
