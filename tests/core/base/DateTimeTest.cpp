/*
 * Checks the day-count date type, where a TDateTime counts days from 30.12.1899 and the time of
 * day is the fraction. The tests cover encoding, decoding, dd.mm.yyyy parsing, the year 1 to 9999
 * range, and weekdays on both sides of day zero.
 */
#include "base/DateTime.h"

#include <gtest/gtest.h>

using namespace kanavo;

TEST(DateTime, EpochAndKnownDays) {
    EXPECT_EQ(encodeDate(1899, 12, 30), 0.0);
    EXPECT_EQ(encodeDate(1900, 1, 1), 2.0);
    EXPECT_EQ(encodeDate(2002, 1, 1), 37257.0);
    // Decoding drops the time: 37257.75 is 18:00 on 01.01.2002.
    EXPECT_EQ(decodeDate(37257.75), (CalendarDate{2002, 1, 1}));
    EXPECT_EQ(formatDate(encodeDate(2026, 12, 7) + encodeTime(23, 59)), "07.12.2026");
}

TEST(DateTime, ParseDateAcceptsOnlyValidDdMmYyyy) {
    struct Case {
        const char* text;
        bool valid;
    };
    // Only a two-digit day and month with dots, a four-digit year and a day that exists in that
    // month will parse: 29.02 is valid in 2024 but not in 2026.
    const Case cases[] = {
        {"07.12.2026", true},  {"29.02.2024", true}, {"29.02.2026", false}, {"31.04.2026", false},
        {"00.01.2026", false}, {"7.12.2026", false}, {"07-12-2026", false}, {"07.12.20x6", false},
        {"07.13.2026", false}, {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseDate(c.text).has_value(), c.valid) << c.text;
    }
    EXPECT_EQ(*parseDate("01.01.2002"), encodeDate(2002, 1, 1));
}

TEST(DateTime, TimeOfDayIsAFractionOfADay) {
    EXPECT_EQ(encodeTime(12, 0), 0.5);
    EXPECT_EQ(encodeTime(6, 0), 0.25);
    // 23:30 plus 1:10 runs past one day to 1 + 00:40; sums of fractions are inexact, hence
    // DOUBLE_EQ.
    EXPECT_DOUBLE_EQ(encodeTime(23, 30) + encodeTime(1, 10), 1.0 + encodeTime(0, 40));
}

// Calendar fields are checked before they reach a calendar type that keeps only their
// low bits (month 257 would otherwise be January).
TEST(DateTime, ValidDatesLieBetweenYear1And9999) {
    struct Case {
        int year, month, day;
        bool valid;
    };
    const Case cases[] = {
        {1, 1, 1, true},       {9999, 12, 31, true}, {2024, 2, 29, true},   {2000, 2, 29, true},
        {1900, 2, 29, false},  {2026, 2, 29, false}, {2026, 4, 31, false},  {2026, 1, 32, false},
        {2026, 1, 257, false}, {2026, 13, 1, false}, {2026, 257, 1, false}, {2026, 0, 1, false},
        {2026, -1, 1, false},  {2026, 1, 0, false},  {2026, 1, -1, false},  {0, 1, 1, false},
        {10000, 1, 1, false},  {65537, 1, 1, false}, {-1, 1, 1, false},
    };
    for (const Case& c : cases) {
        // Both checks must agree on every case, including very large month and day values and the
        // years 0 and 10000.
        EXPECT_EQ(isValidDate(c.year, c.month, c.day), c.valid) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(tryEncodeDate(c.year, c.month, c.day).has_value(), c.valid);
    }
}

TEST(DateTime, DatesAndWeekdaysOnBothSidesOfDayZero) {
    struct Case {
        TDateTime value;
        CalendarDate date;
        int weekday; // Monday 0
    };
    // -0.25 is 18:00 on 29.12.1899, so the date goes to the earlier day rather than cutting the
    // fraction toward zero; day 0 is a Saturday, weekday 5.
    const Case cases[] = {
        {0.0, {1899, 12, 30}, 5},
        {-0.25, {1899, 12, 29}, 4}, // the date is the day the moment falls in
        {-1.0, {1899, 12, 29}, 4},
        {-693593.0, {1, 1, 1}, 0},
        {encodeDate(2026, 12, 7) + 0.999, {2026, 12, 7}, 0},
        {encodeDate(2026, 12, 13), {2026, 12, 13}, 6},
        {encodeDate(9999, 12, 31), {9999, 12, 31}, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decodeDate(c.value), c.date) << c.value;
        EXPECT_EQ(dayOfWeek(c.value), c.weekday) << c.value;
    }
    EXPECT_EQ(encodeDate(1, 1, 1), -693593.0);
}
