/*
 * Parses "h:mm" or "hh:mm" into minutes after midnight, falling back to the default for unreadable
 * text.
 */
#include "settings/DayStart.h"

namespace kanavo {

std::optional<int> parseDayStart(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    const std::size_t colon = text.find(':');
    // The colon must be second or third and followed by exactly two characters: "5:00" has its
    // colon at 1 and a size of 4.
    if ((colon != 1 && colon != 2) || text.size() != colon + 3) {
        return std::nullopt;
    }
    int hours = 0;
    int minutes = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == colon) {
            continue;
        }
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        int& part = i < colon ? hours : minutes;
        // For example, "07:30" gives hours 7 and minutes 30, which returns 450.
        part = part * 10 + (text[i] - '0');
    }
    if (hours > 23 || minutes > 59) {
        return std::nullopt;
    }
    return hours * 60 + minutes;
}

int dayStartMinutes(std::string_view text) {
    // The default is parsed once, giving 300 minutes.
    static const int fallback = *parseDayStart(DefaultDayStart);
    return parseDayStart(text).value_or(fallback);
}

} // namespace kanavo
