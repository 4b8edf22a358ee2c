/*
 * Converts between calendar dates, times of day and TDateTime day counts with std::chrono day
 * arithmetic against the 30.12.1899 epoch. Encoding subtracts the epoch from a sys_days; decoding
 * floors the value and adds the days back, so a fraction (the time of day) never moves the date.
 * The parsers first check the text's shape with small digit readers and then go through
 * tryEncodeDate, so an impossible date gives nullopt rather than a value. splitDateTime and
 * joinDateTime view a moment as whole days plus milliseconds, each keeping the milliseconds within
 * one day.
 */
#include "base/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace kanavo {
namespace {

// Day 0 of TDateTime.
constexpr std::chrono::sys_days kEpoch{std::chrono::year{1899} / std::chrono::December / 30};

std::chrono::year_month_day civilDate(int year, int month, int day) {
    return std::chrono::year{year} / month / day;
}

// Flooring rather than truncating puts a negative fraction on the day before: -0.25 (18:00 on
// 29.12.1899) gives day -1, not day 0.
std::chrono::sys_days dayOf(TDateTime value) {
    return kEpoch + std::chrono::days{static_cast<long long>(std::floor(value))};
}

// The caller must keep from + count within the text; parseDate checks the length first. Any
// non-digit gives -1, which no run of digits can produce.
int digitsValue(std::string_view text, std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return -1;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

} // namespace

bool isValidDate(int year, int month, int day) {
    // The calendar types keep only the low bits of an out-of-range field, so the ranges
    // are checked before they are built.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) {
        return false;
    }
    // The ranges can pass while the day still does not exist (31 April, 29 February of a common
    // year); ok() rejects those.
    return civilDate(year, month, day).ok();
}

TDateTime encodeDate(int year, int month, int day) {
    // Example: 01.01.1900 lies two days after the epoch and gives 2.0.
    return static_cast<double>((std::chrono::sys_days{civilDate(year, month, day)} - kEpoch).count());
}

std::optional<TDateTime> tryEncodeDate(int year, int month, int day) {
    if (!isValidDate(year, month, day)) {
        return std::nullopt;
    }
    return encodeDate(year, month, day);
}

CalendarDate decodeDate(TDateTime value) {
    const std::chrono::year_month_day date{dayOf(value)};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

double encodeTime(int hours, int minutes, int seconds, int milliseconds) {
    const long ms = ((hours * 60L + minutes) * 60L + seconds) * 1000L + milliseconds;
    // Example: 13:30 is 48 600 000 ms, which gives 0.5625 of a day.
    return static_cast<double>(ms) / 86400000.0;
}

std::optional<TDateTime> parseDate(std::string_view text) {
    // Length and point positions are checked before any digit is read, so digitsValue never reads
    // past the end.
    if (text.size() != 10 || text[2] != '.' || text[5] != '.') {
        return std::nullopt;
    }
    const int day = digitsValue(text, 0, 2);
    const int month = digitsValue(text, 3, 2);
    const int year = digitsValue(text, 6, 4);
    if (day < 0 || month < 0 || year < 0) {
        return std::nullopt;
    }
    // The shape alone lets 99.99.2024 through; tryEncodeDate turns it into nullopt.
    return tryEncodeDate(year, month, day);
}

std::string formatDate(TDateTime value) {
    const CalendarDate date = decodeDate(value);
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.day, date.month, date.year);
    return text;
}

DayAndTime splitDateTime(TDateTime value) {
    const double days = std::floor(value);
    // llround can reach a whole day just before midnight: a fraction of 0.99999999999 rounds to 86
    // 400 000 ms, which the check below carries into the next day, keeping milliseconds within
    // 0..86 399 999.
    DayAndTime parts{static_cast<long long>(days), std::llround((value - days) * 86400000.0)};
    if (parts.milliseconds >= kMillisecondsPerDay) {
        parts.milliseconds -= kMillisecondsPerDay;
        ++parts.day;
    }
    return parts;
}

TDateTime joinDateTime(long long day, long long milliseconds) {
    // Milliseconds outside one day move the date first (flooring, so that a negative count
    // is the evening before): the same moment then always comes out as the same number.
    long long carry = milliseconds / kMillisecondsPerDay;
    // % keeps the sign of the dividend: -3 600 000 ms gives carry 0 and remainder -3 600 000,
    // corrected below to carry -1 and 82 800 000, which is 23:00 of the day before.
    milliseconds %= kMillisecondsPerDay;
    if (milliseconds < 0) {
        milliseconds += kMillisecondsPerDay;
        --carry;
    }
    return static_cast<double>(day + carry) + static_cast<double>(milliseconds) / 86400000.0;
}

int dayOfWeek(TDateTime value) {
    // ISO weekdays run from Monday 1 to Sunday 7.
    return static_cast<int>(std::chrono::weekday{dayOf(value)}.iso_encoding()) - 1;
}

std::string formatDateTimeMinutes(TDateTime value) {
    const DayAndTime parts = splitDateTime(value);
    // Integer division drops the seconds: 45 296 000 ms (12:34:56) is minute 754, shown as 12:34.
    const int minuteOfDay = static_cast<int>(parts.milliseconds / 60000);
    char text[32];
    // The date comes from parts.day, not from value, so a rounding carried into the next day also
    // moves the date shown.
    std::snprintf(text, sizeof text, "%s %02d:%02d", formatDate(static_cast<double>(parts.day)).c_str(),
                  minuteOfDay / 60, minuteOfDay % 60);
    return text;
}

std::optional<TDateTime> parseDateTime(std::string_view text) {
    // Reads one to `maxDigits` digits at `pos`; -1 when there is none.
    auto number = [&text](std::size_t& pos, std::size_t maxDigits) {
        int value = 0;
        std::size_t count = 0;
        // The digit count stops the read, so a day written "123" reads 12 and then fails at the
        // expected point.
        while (pos < text.size() && count < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
            value = value * 10 + (text[pos] - '0');
            ++pos;
            ++count;
        }
        return count == 0 ? -1 : value;
    };
    auto expect = [&text](std::size_t& pos, char c) {
        if (pos < text.size() && text[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    };
    std::size_t pos = 0;
    const int day = number(pos, 2);
    if (day < 0 || !expect(pos, '.')) {
        return std::nullopt;
    }
    const int month = number(pos, 2);
    if (month < 0 || !expect(pos, '.')) {
        return std::nullopt;
    }
    const std::size_t yearStart = pos;
    const int year = number(pos, 4);
    // number stops after four digits and the position check rejects one to three; a fifth digit is
    // then left over and fails the blank check below.
    if (year < 0 || pos - yearStart != 4) {
        return std::nullopt;
    }
    const std::optional<TDateTime> date = tryEncodeDate(year, month, day);
    if (!date) {
        return std::nullopt;
    }
    // A text with the date alone gives midnight of that date.
    if (pos == text.size()) {
        return date;
    }
    if (!expect(pos, ' ')) {
        return std::nullopt;
    }
    const int hours = number(pos, 2);
    if (hours < 0 || !expect(pos, ':')) {
        return std::nullopt;
    }
    const int minutes = number(pos, 2);
    int seconds = 0;
    // A colon after the minutes must be followed by digits: "12:30:" leaves seconds at -1 and is
    // rejected.
    if (minutes >= 0 && expect(pos, ':')) {
        seconds = number(pos, 2);
    }
    if (minutes < 0 || seconds < 0 || pos != text.size() || hours > 23 || minutes > 59 || seconds > 59) {
        return std::nullopt;
    }
    // Example: "01.01.1900 13:30" gives 2 + 0.5625 = 2.5625.
    return *date + encodeTime(hours, minutes, seconds);
}

} // namespace kanavo
