/*
 * Splits schedule text into lines and indexes them once for the shared lookups. The index holds
 * one lower-cased copy of the text with the offset where each line starts, the bracket lines in
 * order, and a hash of header lines. findLine answers header lookups from the hash and scans all
 * other lines linearly. daySection uses both the hash and the bracket list to bound a day. The
 * free functions read an entry line or a channel line field by field.
 */
#include "schedule/ScheduleText.h"

#include "base/Cp1251.h"
#include "base/Errors.h"

#include <algorithm>
#include <charconv>

namespace kanavo {

ScheduleText::ScheduleText(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    // Reading stops at the first NUL, so nothing after it becomes a line. A final line break adds
    // no empty line: "a\n" gives one line, and "a\n\n" gives "a" and "".
    while (i < n && text[i] != '\0') {
        const std::size_t start = i;
        while (i < n && text[i] != '\0' && text[i] != '\r' && text[i] != '\n') {
            ++i;
        }
        m_lines.emplace_back(text.substr(start, i - start));
        // CR then LF counts as one break, so "a\r\n\rb" gives the lines "a", "" and "b".
        if (i < n && text[i] == '\r') {
            ++i;
        }
        if (i < n && text[i] == '\n') {
            ++i;
        }
    }
    index();
}

ScheduleText::ScheduleText(std::vector<std::string> lines) : m_lines(std::move(lines)) {
    index();
}

void ScheduleText::index() {
    // Each line needs its own size plus one closing line feed, so m_lower can be reserved in one
    // allocation.
    std::size_t total = 0;
    for (const std::string& line : m_lines) {
        total += line.size() + 1;
    }
    m_lower.reserve(total);
    m_lowerStarts.reserve(m_lines.size() + 1);
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        for (const char c : m_lines[i]) {
            m_lower.push_back(cp1251::toLower(c));
        }
        m_lower += '\n';
        // The start is recorded after the line feed, so entry i+1 is where line i+1 starts, and
        // lowerLine subtracts one to drop the feed.
        m_lowerStarts.push_back(m_lower.size());
        if (m_lines[i].starts_with('[')) {
            // try_emplace keeps the first index of a repeated header, which is why findLine
            // returns the first match.
            m_headers.try_emplace(std::string(lowerLine(i)), i);
            m_bracketLines.push_back(i);
        }
    }
}

std::size_t ScheduleText::lineAtLowerOffset(std::size_t offset, std::size_t from) const {
    std::size_t line = from;
    while (line + 1 < m_lowerStarts.size() && m_lowerStarts[line + 1] <= offset) {
        ++line;
    }
    return line;
}

std::size_t ScheduleText::findLine(std::string_view line) const {
    // Only a header can equal a line that begins with "[", so the hash answers it. Any other line
    // falls back to a linear case-insensitive scan.
    if (line.starts_with('[')) {
        const auto it = m_headers.find(cp1251::toLower(line));
        return it == m_headers.end() ? npos : it->second;
    }
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (cp1251::equalsIgnoreCase(m_lines[i], line)) {
            return i;
        }
    }
    return npos;
}

std::optional<ScheduleText::Section> ScheduleText::daySection(std::string_view channel, int day) const {
    const std::size_t header = findLine(dayHeader(channel, day));
    if (header == npos) {
        return std::nullopt;
    }
    const auto next = std::upper_bound(m_bracketLines.begin(), m_bracketLines.end(), header);
    return Section{header + 1, next == m_bracketLines.end() ? m_lines.size() : *next};
}

std::string dayHeader(std::string_view channel, int day) {
    std::string header = "[";
    header += channel;
    header += std::to_string(day);
    header += ']';
    return header;
}

int entryType(std::string_view line) {
    if (line.empty()) {
        return -1;
    }
    // The cast to unsigned char keeps high Windows-1251 bytes positive. Such bytes fall above the
    // range and give -1, as does any code before '('.
    const int type = static_cast<unsigned char>(line[0]) - 40;
    return type >= 0 && type < kProgrammeTypeCount ? type : -1;
}

std::optional<int> entryMinutes(std::string_view line) {
    if (line.size() < 6) {
        return std::nullopt;
    }
    // These are characters 2 to 6, and each of the four must be a digit. For example, "(09:30
    // News" gives 9*60+30 = 570, while "24:00" is refused.
    const std::string_view t = line.substr(1, 5);
    auto digit = [&](std::size_t k) { return t[k] >= '0' && t[k] <= '9' ? t[k] - '0' : -1; };
    const int h1 = digit(0), h2 = digit(1), m1 = digit(3), m2 = digit(4);
    if (t[2] != ':' || h1 < 0 || h2 < 0 || m1 < 0 || m2 < 0) {
        return std::nullopt;
    }
    const int hours = h1 * 10 + h2;
    const int minutes = m1 * 10 + m2;
    if (hours > 23 || minutes > 59) {
        return std::nullopt;
    }
    return hours * 60 + minutes;
}

std::string_view entryTitle(std::string_view line) {
    // The title starts after the type code, the five time characters and one free character.
    return line.size() > 7 ? line.substr(7) : std::string_view();
}

std::vector<ScheduleEntry> sectionEntries(const ScheduleText& text, ScheduleText::Section section) {
    std::vector<ScheduleEntry> entries;
    forEachSectionEntry(text, section, [&entries](const ScheduleEntry& e) { entries.push_back(e); });
    return entries;
}

ChannelLine parseChannelLine(std::string_view line) {
    const std::size_t blank = line.find(' ');
    const std::string_view number = line.substr(0, blank);
    int value = 0;
    std::string_view digits = number;
    // from_chars takes no '+', so it is stripped here. The later check still refuses "+-5" and,
    // because the whole number must be consumed, "12a".
    if (digits.starts_with('+')) {
        digits.remove_prefix(1);
    }
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        (number.starts_with('+') && digits.starts_with('-'))) {
        throw EConvertError(std::string(number));
    }
    // A line without a blank is all number, and its name is empty.
    return {value, blank == std::string_view::npos ? std::string() : std::string(line.substr(blank + 1))};
}

} // namespace kanavo
