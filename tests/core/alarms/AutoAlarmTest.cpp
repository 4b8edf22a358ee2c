/*
 * Tests the automatic alarm run, which scans a week's schedule text for programmes matching any
 * stored keyword entry and adds a reminder to Settings.Alarms for each one still to come.
 * AutoAlarmFixture holds the schedule, the week start, two menu channels and Settings. Text goes
 * in through cp into the code page, and entries() turns it back into UTF-8 for comparison. A
 * parameterised table covers the matching rules, the weekday range, per-channel hour shifts and
 * midnight. Other tests cover repeated runs, a full list, time order, 255-character cuts, and that
 * the listing composer shows a bell on every programme the run marked.
 */
#include "alarms/AutoAlarm.h"
#include "AlarmsFixture.h"
#include "base/FixedClock.h"
#include "views/ListingComposer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace kanavo::test {
namespace {

// A schedule line: type code (type + 40), "HH:MM", a blank, the title (UTF-8).
std::string line(int type, const char* time, const char* title) {
    // The type code is the single character 40 + type, so line(4, ...) starts with character 44;
    // the test lines starting with "'" (39) or "7" (55) fall outside types 0 to 14.
    return std::string(1, static_cast<char>(40 + type)) + time + " " + title;
}

// "dd.mm.yyyy hh:nn channel type text" of every entry, UTF-8, in list order.
std::vector<std::string> entries(const Settings& settings) {
    std::vector<std::string> out;
    // Alarms is 1-based, so indices run from 1 to alarmCount; channel and text are turned back
    // from the code page so the expectations can be written in UTF-8.
    for (int i = 1; i <= alarmCount(settings); ++i) {
        const TAlarmEntry& e = settings.Alarms[static_cast<std::size_t>(i)];
        out.push_back(formatDateTimeMinutes(e.Time) + " " + cp1251::toUtf8(e.Canal) + " " +
                      std::to_string(e.Type) + " " + cp1251::toUtf8(e.Description));
    }
    return out;
}

class AutoAlarmFixture {
public:
    AutoAlarmFixture() {
        channels = {{cp("ТВЦ"), 1, 0}, {cp("НТВ"), 2, 1}};
        // Only these two channels are in the menu, and a section of any other channel, such as СТС
        // in one case, adds nothing.
        settings.ChannelPrefs = {cp("ТВЦ"), cp("*НТВ")};
    }
    // Each section starts with a header "[channel digit]", where the digit is the day counted from
    // weekStart: with weekStart Monday 14.12, "[ТВЦ3]" is Thursday 17.12.
    void setSchedule(const std::vector<std::string>& utf8Lines) {
        std::vector<std::string> lines;
        for (const std::string& l : utf8Lines) {
            lines.push_back(cp(l));
        }
        schedule = ScheduleText(std::move(lines));
    }
    void setKeywords(const std::vector<std::string>& words) {
        settings.AutoAlarmCount = static_cast<int>(words.size());
        for (std::size_t k = 0; k < words.size(); ++k) {
            settings.AutoAlarmWords[k + 1] = cp(words[k]);
        }
    }
    // Returns how many reminders the run added; the tests compare it with the entries found in
    // Settings afterwards.
    int apply(TDateTime now) {
        return MenuAutoAlarmApplyClick({&schedule, weekStart, &channels}, settings, now);
    }

    // at(7, 0, 0) is Monday 07.12.2026 00:00, so "[ТВЦ2]" is Wednesday 09.12.
    TDateTime weekStart = at(7, 0, 0);
    ScheduleText schedule;
    std::vector<WeekChannel> channels;
    Settings settings;
};

class AutoAlarmBellTest : public ::testing::Test, protected AutoAlarmFixture {};

// Every reminder the auto-alarm sets is a programme the listing shows with its bell, also
// past midnight and under an hour shift: both date a programme the same way.
TEST_F(AutoAlarmBellTest, EveryReminderShowsItsBellInTheListing) {
    // ТВЦ, index 0 in the channel list, is moved two hours back: 20:00 becomes 18:00, 23:50
    // becomes 21:50, and 01:30 after midnight becomes 23:30, so all three stay in Monday's
    // listing.
    settings.PerChannelShift = true;
    settings.ChannelShift[0] = -2;
    setKeywords({"кино"});
    setSchedule({"[ТВЦ0]", line(1, "20:00", "Кино вечером"), line(1, "23:50", "Кино в полночь"),
                 line(1, "01:30", "Кино ночью"), line(0, "03:00", "Окончание")});
    ASSERT_EQ(apply(at(7, 12, 0)), 3);
    FixedClock clock;
    clock.value = at(7, 12, 0);
    ListingComposer composer(settings, clock, [](std::string_view, RowImages) { return 0; });
    composer.setWeek({&schedule, weekStart, &channels});
    ViewState state;
    state.channelButton.show(cp("ТВЦ"), 1);
    // The Monday listing of ТВЦ has three rows, each with the bell in its first image column, so
    // the run and the listing placed every programme at the same moment.
    const Listing listing = composer.WriteTV(ViewMode::Monday, state);
    ASSERT_EQ(listing.rows.size(), 3u);
    for (const ListingRow& row : listing.rows) {
        EXPECT_EQ(row.imageIndex1, kBellImage) << formatDateTimeMinutes(row.startTime);
    }
}

// A table row holds the keywords, the schedule lines and the reminders expected afterwards in
// entries() format; the run moment and the week start are given as days of December 2026.
struct AutoCase {
    const char* name;
    std::vector<std::string> keywords;
    std::vector<std::string> schedule;
    std::vector<std::string> expected;
    TDateTime now = at(7, 10, 0); // Monday 10:00
    int weekStartDay = 7;
    int shiftTvc = 0; // ChannelShift of ТВЦ, with PerChannelShift
};
// gtest prints the parameter with this on failure, so a failing case shows its name.
void PrintTo(const AutoCase& c, std::ostream* os) {
    *os << c.name;
}

class AutoAlarmTest : public ::testing::TestWithParam<AutoCase>, protected AutoAlarmFixture {};

TEST_P(AutoAlarmTest, AddsTheMatchingProgrammes) {
    const AutoCase& c = GetParam();
    weekStart = at(c.weekStartDay, 0, 0);
    // A zero shift leaves PerChannelShift off, so only cases that set shiftTvc test shifting.
    if (c.shiftTvc != 0) {
        settings.PerChannelShift = true;
        settings.ChannelShift[0] = c.shiftTvc;
    }
    setKeywords(c.keywords);
    setSchedule(c.schedule);
    EXPECT_EQ(apply(c.now), static_cast<int>(c.expected.size()));
    EXPECT_EQ(entries(settings), c.expected);
}

const std::string kClose = line(0, "23:30", "Окончание");

// Worked cases: with ТВЦ shifted +2, its 07:00 becomes 09:00 and sorts after НТВ's unshifted
// 07:00. Shifted -8, 07:00 on 09.12 becomes 23:00 on 08.12. On Thursday 10.12, with the week
// starting 14.12, only the sections for days 3 and 6 (17.12 and 20.12) count. Each word of an
// entry is looked for in the whole line, time included, regardless of case, so "19:" takes the
// 19:00 and 19:45 programmes. A programme at exactly the run moment is not added.
INSTANTIATE_TEST_SUITE_P(
    Cases, AutoAlarmTest,
    ::testing::Values(
        AutoCase{"Football",
                 {"футбол"},
                 {"[ТВЦ2]", line(4, "19:00", "Футбол. Чемпионат"), kClose},
                 {"09.12.2026 19:00 ТВЦ 4 Футбол. Чемпионат"}},
        AutoCase{
            "ChampionsLeagueAsSubstring",
            {"лига чемпионов"},
            {"[ТВЦ2]", line(4, "18:00", "Лига чемпионов УЕФА"), line(4, "20:00", "Суперлига чемпионов"),
             line(4, "22:00", "Лига Европы"), kClose},
            {"09.12.2026 18:00 ТВЦ 4 Лига чемпионов УЕФА", "09.12.2026 20:00 ТВЦ 4 Суперлига чемпионов"}},
        AutoCase{"DoubleBlankMatchesNothing",
                 {"лига  чемпионов", " лига", ""},
                 {"[ТВЦ2]", line(4, "18:00", "Лига  чемпионов УЕФА"), line(4, "20:00", "Лига"), kClose},
                 {}},
        // The time is part of the line.
        AutoCase{"HourPrefixMatchesEveryProgrammeOfThatHour",
                 {"19:"},
                 {"[ТВЦ2]", line(3, "18:45", "Время"), line(1, "19:00", "Кино"), line(2, "19:45", "Новости"),
                  line(1, "20:00", "Ещё кино"), kClose},
                 {"09.12.2026 19:00 ТВЦ 1 Кино", "09.12.2026 19:45 ТВЦ 2 Новости"}},
        // On a Thursday Monday to Wednesday are left alone, even of next week's file.
        AutoCase{"FromTodaysWeekday",
                 {"новости"},
                 {"[ТВЦ0]", line(2, "09:00", "Новости"), kClose, "[ТВЦ2]", line(2, "09:00", "Новости"),
                  kClose, "[ТВЦ3]", line(2, "09:00", "Новости"), kClose, "[ТВЦ6]",
                  line(2, "09:00", "Новости"), kClose},
                 {"17.12.2026 09:00 ТВЦ 2 Новости", "20.12.2026 09:00 ТВЦ 2 Новости"},
                 at(10, 8, 0),
                 14},
        AutoCase{"ShiftForward",
                 {"утро"},
                 {"[ТВЦ2]", line(2, "07:00", "Утро"), kClose, "[НТВ2]", line(2, "07:00", "Утро"), kClose},
                 {"09.12.2026 07:00 НТВ 2 Утро", "09.12.2026 09:00 ТВЦ 2 Утро"},
                 at(7, 10, 0),
                 7,
                 2},
        // Below midnight: the evening of the day before, as the listing shows it.
        AutoCase{"ShiftBackCrossesMidnight",
                 {"утро"},
                 {"[ТВЦ2]", line(2, "07:00", "Утро"), kClose},
                 {"08.12.2026 23:00 ТВЦ 2 Утро"},
                 at(7, 10, 0),
                 7,
                 -8},
        // Past midnight in Monday's section: the next date, as the listing shows it, so
        // the reminder comes when the programme is on and its bell shows in the listing.
        AutoCase{"CarriedPastMidnightLikeTheListing",
                 {"ночное"},
                 {"[ТВЦ0]", line(1, "05:00", "Утро"), line(1, "23:00", "Ночное кино"),
                  line(1, "01:30", "Ночное кино 2"), line(0, "06:00", "Ночное окончание")},
                 {"07.12.2026 23:00 ТВЦ 1 Ночное кино", "08.12.2026 01:30 ТВЦ 1 Ночное кино 2"},
                 at(7, 0, 0)},
        // The closing line only ends the day; no programme starts there.
        AutoCase{"ClosingLineIsNoProgramme",
                 {"окончание"},
                 {"[ТВЦ2]", line(4, "19:00", "Футбол"), kClose, "[НТВ2]", line(4, "19:00", "Футбол")},
                 {}},
        AutoCase{"OnlyProgrammesStillToCome",
                 {"кино"},
                 {"[ТВЦ2]", line(1, "17:00", "Кино 1"), line(1, "18:00", "Кино 2"),
                  line(1, "18:01", "Кино 3"), kClose},
                 {"09.12.2026 18:01 ТВЦ 1 Кино 3"},
                 at(9, 18, 0)},
        // Codes outside the fifteen types, and times that are none, add nothing.
        AutoCase{"LinesWithoutTypeOrTime",
                 {"футбол"},
                 {"[ТВЦ2]", "'19:00 Футбол внизу", "719:30 Футбол вверху",
                  line(4, "1x:00", "Футбол без времени"), line(4, "24:00", "Футбол в полночь"),
                  line(4, "20:00", "Футбол"), kClose},
                 {"09.12.2026 20:00 ТВЦ 4 Футбол"}},
        AutoCase{"SeveralKeywordsOneEntry",
                 {"футбол", "чемпионат", "19:00"},
                 {"[ТВЦ2]", line(4, "19:00", "Футбол. Чемпионат"), kClose},
                 {"09.12.2026 19:00 ТВЦ 4 Футбол. Чемпионат"}},
        AutoCase{"AllWordsOfAnEntry",
                 {"футбол россия"},
                 {"[ТВЦ2]", line(4, "19:00", "Футбол. Россия - Испания"), line(4, "21:00", "Футбол. Италия"),
                  kClose},
                 {"09.12.2026 19:00 ТВЦ 4 Футбол. Россия - Испания"}},
        // Ten parts: the eleventh word is never looked for.
        AutoCase{"WordsAfterTheTenthIgnored",
                 {"а б в г д е ж з и к отсутствует"},
                 {"[ТВЦ2]", line(4, "19:00", "а б в г д е ж з и к"), kClose},
                 {"09.12.2026 19:00 ТВЦ 4 а б в г д е ж з и к"}},
        AutoCase{"CapitalsOfTheCodePage",
                 {"ЁЛКИ"},
                 {"[твц2]", line(1, "19:00", "Ёлки-палки"), kClose},
                 {"09.12.2026 19:00 ТВЦ 1 Ёлки-палки"}},
        // Only the channels of the menu are read; a missing day adds nothing.
        AutoCase{"ChannelsOfTheMenuOnly",
                 {"футбол"},
                 {"[СТС2]", line(4, "19:00", "Футбол"), kClose, "[НТВ3]", line(4, "19:00", "Футбол"), kClose},
                 {"10.12.2026 19:00 НТВ 4 Футбол"}}),
    [](const auto& info) { return std::string(info.param.name); });

class AutoAlarmRunTest : public ::testing::Test, protected AutoAlarmFixture {};

TEST_F(AutoAlarmRunTest, ApplyingTwiceAddsNothingNew) {
    setKeywords({"футбол", "новости"});
    setSchedule({"[ТВЦ2]", line(4, "19:00", "Футбол"), line(2, "21:00", "Новости"), kClose, "[НТВ3]",
                 line(2, "08:00", "Новости"), kClose});
    // The first run adds three: two on Wednesday and НТВ's Thursday 08:00. The second run finds
    // each reminder already listed under the same channel and time, so it adds nothing.
    EXPECT_EQ(apply(at(7, 10, 0)), 3);
    const auto first = entries(settings);
    EXPECT_EQ(apply(at(7, 10, 0)), 0);
    EXPECT_EQ(entries(settings), first);
}

TEST_F(AutoAlarmRunTest, MarkedProgrammeIsNotMarkedTwice) {
    setKeywords({"футбол"});
    setSchedule({"[ТВЦ2]", line(4, "19:00", "Футбол"), kClose});
    // An entry set beforehand for the same channel and start blocks the run's own.
    addAlarm(settings, "ТВЦ", at(9, 19, 0), "Футбол", 4);
    EXPECT_EQ(apply(at(7, 10, 0)), 0);
    EXPECT_EQ(settings.AlarmCount, 1);
}

TEST_F(AutoAlarmRunTest, FullListStopsAddingAndTheRunCompletes) {
    setKeywords({"футбол"});
    setSchedule({"[ТВЦ2]", line(4, "19:00", "Футбол 1"), line(4, "20:00", "Футбол 2"), kClose});
    // One free place is left: the 19:00 programme takes it and 20:00 finds the list full, yet the
    // run still finishes and reports 1.
    for (int i = 0; i < AlarmCapacity - 1; ++i) {
        addAlarm(settings, "Другой", at(20, 0, 0));
    }
    EXPECT_EQ(apply(at(7, 10, 0)), 1);
    EXPECT_EQ(settings.AlarmCount, AlarmCapacity);
    // findAlarm gives a 1-based index, or 0 when absent; 09.12 sorts before the filler entries on
    // 20.12.
    EXPECT_EQ(findAlarm(settings, cp("ТВЦ"), at(9, 19, 0)), 1) << "sorted to the front";
    EXPECT_EQ(findAlarm(settings, cp("ТВЦ"), at(9, 20, 0)), 0);
}

// A whole channel-day appended at once, before a reminder set earlier, still leaves the
// list in time order.
TEST_F(AutoAlarmRunTest, ARunLeavesTheListInTimeOrder) {
    setKeywords({"кино"});
    // With the week from 07.12, "[ТВЦ6]" is Sunday 13.12, and 00:00 after 23:00 is carried to
    // Monday 14.12, the moment of the НТВ entry set before the run.
    setSchedule({"[ТВЦ6]", line(1, "20:55", "Кино 1"), line(1, "23:00", "Кино 2"), line(1, "00:00", "Кино 3"),
                 kClose});
    addAlarm(settings, "НТВ", at(14, 0, 0)); // next Monday 00:00
    EXPECT_EQ(apply(at(7, 10, 0)), 3);
    EXPECT_EQ(alarmTimes(settings), (std::vector<std::string>{"13.12.2026 20:55", "13.12.2026 23:00",
                                                              "14.12.2026 00:00", "14.12.2026 00:00"}));
    EXPECT_EQ(settings.Alarms[3].Canal, cp("НТВ")) << "equal times keep their order";
}

TEST_F(AutoAlarmRunTest, TextAndChannelHeldTo255) {
    setKeywords({"футбол"});
    // The 300-character channel name is used both in the menu and in the section header, so the
    // entry's channel has to be cut.
    channels = {{std::string(300, 'K'), 1, 0}};
    setSchedule(
        {"[" + std::string(300, 'K') + "2]", line(4, "19:00", "Футбол ") + std::string(400, 't'), kClose});
    EXPECT_EQ(apply(at(7, 10, 0)), 1);
    EXPECT_EQ(settings.Alarms[1].Canal.size(), 255u);
    EXPECT_EQ(settings.Alarms[1].Description.size(), 255u);
    EXPECT_EQ(apply(at(7, 10, 0)), 0) << "the held name still finds its duplicate";
}

TEST(KeywordEntryTest, TenParts) {
    // An entry is lower-cased and split at blanks into ten parts, and with fewer words the first
    // part fills the rest: "A B C" gives a, b, c and then seven a.
    const std::vector<std::string> abc{"a", "b", "c", "a", "a", "a", "a", "a", "a", "a"};
    const KeywordEntry entry("A B C");
    EXPECT_EQ(std::vector<std::string>(entry.parts().begin(), entry.parts().end()), abc);
    EXPECT_FALSE(KeywordEntry("").matches("anything"));
    // A double blank inside an entry makes it match nothing, not even its own text.
    EXPECT_FALSE(KeywordEntry("a  b").matches("a  b"));
    EXPECT_TRUE(KeywordEntry("a ").matches("xa")) << "a trailing blank leaves no empty part";
}

} // namespace
} // namespace kanavo::test
