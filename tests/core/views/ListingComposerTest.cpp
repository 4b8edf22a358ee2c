/*
 * Checks how the composer turns the schedule text into a Listing for each view mode: one channel's
 * day, the channels on air now, all channels for a day (9), one channel's week (10), a search over
 * the week (11) and the two reminder lists (12 and 13). Each test writes sections headed
 * "[ChannelDay]" with timed entries through setSchedule, adjusts settings and state, calls
 * compose(mode) and reads the rows back, mostly as "start-end title" strings from describe.
 * compose also rewrites the shared state (captions, selected day, channel button), so where a test
 * composes several times, the order of the calls is part of what it checks.
 */
#include "ViewsFixture.h"

#include "views/DayNames.h"
#include "views/TypeNames.h"

namespace kanavo::test {
namespace {

class ListingComposerTest : public ViewsFixture {
protected:
    // Every test starts with these three channels in this order and with Первый already on the
    // channel button; tests that view another channel switch to it themselves.
    ListingComposerTest() {
        setChannels({"Первый", "Второй", "Третий"});
        showChannel("Первый", 1);
    }
};

// A day that runs past midnight, under every hour shift the settings can give it.
struct ShiftCase {
    // Case name, used as the gtest suffix by the naming lambda below.
    const char* name;
    // Hours added to every time of the day; a negative value moves the programmes earlier.
    int shift;
    // When true the shift comes from ChannelShift through ChannelPrefs instead of TimeZoneShift.
    bool perChannel;
    // Expected describe output, one "start-end title" string per programme.
    std::vector<std::string> rows;
};

class MidnightShiftTest : public ListingComposerTest, public ::testing::WithParamInterface<ShiftCase> {};

// The Monday section runs 06:00, 23:30, 01:10, 01:30: a time smaller than the one before it falls
// on the next date, so Фильм ends and Ночь starts on 08.12. The last entry, "конец", only closes
// Ночь and gets no row of its own.
TEST_P(MidnightShiftTest, DatesEveryProgrammeOfTheDay) {
    const ShiftCase& c = GetParam();
    setSchedule({"[Первый0]", entry(0, "06:00", "Утро"), entry(1, "23:30", "Фильм"),
                 entry(2, "01:10", "Ночь"), entry(0, "01:30", "конец"), "[Первый1]"});
    if (c.perChannel) {
        settings.PerChannelShift = true;
        // Первый sits at index 1 here, written as "*первый", and the per-channel case expects
        // exactly the minus_one rows, so ChannelShift[1] reaches Первый despite the leading star
        // and the different case.
        settings.ChannelPrefs = {cp("Второй"), cp("*первый")};
        settings.ChannelShift[1] = c.shift;
        settings.TimeZoneShift = 5; // not used with per-channel shifts
    } else {
        // Every time moves by the same hours: with +1, Утро's end of 23:30 becomes 00:30 and so
        // lands on 08.12.
        settings.TimeZoneShift = c.shift;
    }
    state.CurrentDay = kMonday;
    EXPECT_EQ(describe(compose(kMonday)), c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Shifts, MidnightShiftTest,
    ::testing::Values(
        ShiftCase{"none",
                  0,
                  false,
                  {"07.12.2026 06:00-07.12.2026 23:30 Утро", "07.12.2026 23:30-08.12.2026 01:10 Фильм",
                   "08.12.2026 01:10-08.12.2026 01:30 Ночь"}},
        ShiftCase{"minus_one",
                  -1,
                  false,
                  {"07.12.2026 05:00-07.12.2026 22:30 Утро", "07.12.2026 22:30-08.12.2026 00:10 Фильм",
                   "08.12.2026 00:10-08.12.2026 00:30 Ночь"}},
        ShiftCase{"plus_one",
                  1,
                  false,
                  {"07.12.2026 07:00-08.12.2026 00:30 Утро", "08.12.2026 00:30-08.12.2026 02:10 Фильм",
                   "08.12.2026 02:10-08.12.2026 02:30 Ночь"}},
        // Back past midnight: the morning programme starts the evening before, and the
        // day's own midnight comes at 16:00.
        ShiftCase{"minus_eight",
                  -8,
                  false,
                  {"06.12.2026 22:00-07.12.2026 15:30 Утро", "07.12.2026 15:30-07.12.2026 17:10 Фильм",
                   "07.12.2026 17:10-07.12.2026 17:30 Ночь"}},
        ShiftCase{"per_channel_unchosen_name",
                  -1,
                  true,
                  {"07.12.2026 05:00-07.12.2026 22:30 Утро", "07.12.2026 22:30-08.12.2026 00:10 Фильм",
                   "08.12.2026 00:10-08.12.2026 00:30 Ночь"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The header "[первый2]" is lower-case yet is read as Первый's Wednesday, so section names match
// without regard to case. Only the reminder on this channel puts the bell on its row: the one on
// Второй has the same time and title as row 0 and still leaves it at -1. imageIndex4 carries the
// entry's type number, 4 and 14, and the closing entry with an empty title adds no row.
TEST_F(ListingComposerTest, ChannelDayWritesHeadingCaptionsAndRowFields) {
    setSchedule(
        {"[первый2]", entry(4, "10:00", "Футбол"), entry(14, "12:00", "Прочее"), entry(0, "13:00", "")});
    state.CurrentDay = kWednesday;
    addAlarm("Первый", encodeDate(2026, 12, 9) + encodeTime(12, 0), "Прочее");
    addAlarm("Второй", encodeDate(2026, 12, 9) + encodeTime(10, 0), "Футбол");
    const Listing listing = compose(kWednesday);
    EXPECT_EQ(utf8(listing.heading), "Программа передач канала Первый на среду, 09.12.2026 года.");
    EXPECT_EQ(utf8(state.searchCanCaption), "Первый на неделю");
    EXPECT_EQ(utf8(state.searchDayCaption), "Все каналы на среду");
    EXPECT_EQ(listing.col1Width, 0); // room for the bell only: 0 characters
    ASSERT_EQ(listing.rows.size(), 2u);
    EXPECT_EQ(listing.rows[0].imageIndex1, -1) << "the other channel's reminder is not this one";
    EXPECT_EQ(listing.rows[0].imageIndex4, 4);
    EXPECT_EQ(listing.rows[1].imageIndex1, kBellImage);
    EXPECT_EQ(listing.rows[1].imageIndex4, 14);
    EXPECT_TRUE(listing.rows[0].lines1.empty());
}

TEST_F(ListingComposerTest, HiddenTypeIsNotListedButStillEndsTheProgrammeBefore) {
    setSchedule({"[Первый0]", entry(0, "06:00", "Новости"), entry(1, "07:00", "Фильм"),
                 entry(0, "08:00", "Погода"), entry(0, "09:00", "")});
    state.typeImages[1] = 16;
    EXPECT_EQ(describe(compose(kMonday)),
              (std::vector<std::string>{"07.12.2026 06:00-07.12.2026 07:00 Новости",
                                        "07.12.2026 08:00-07.12.2026 09:00 Погода"}));
}

// Friday (4) has no section for Первый, so the listing holds one message row marked by imageIndex1
// -2 and imageIndex4 -1, with start time 0; with no timed row, firstFutureIndex stays -1.
TEST_F(ListingComposerTest, MissingSectionGivesAMessageRow) {
    state.CurrentDay = 4;
    const Listing listing = compose(4);
    ASSERT_EQ(listing.rows.size(), 1u);
    const ListingRow& row = listing.rows[0];
    EXPECT_EQ(utf8(row.lines4), "Извините, на пятницу по каналу Первый нет данных.");
    EXPECT_EQ(row.imageIndex1, -2);
    EXPECT_EQ(row.imageIndex4, -1);
    EXPECT_EQ(row.startTime, 0);
    EXPECT_EQ(listing.firstFutureIndex, -1);
}

// A header followed directly by another header is an empty day, not a missing one: no message row
// appears, and Второй's entries after it are not taken as Первый's.
TEST_F(ListingComposerTest, EmptySectionDoesNotBorrowTheNextChannelsProgrammes) {
    setSchedule({"[Первый0]", "[Второй0]", entry(0, "06:00", "Чужое"), entry(0, "07:00", "")});
    EXPECT_TRUE(compose(kMonday).rows.empty());
}

struct NowCase {
    const char* name;
    // Day of December 2026 passed to setNow: 7 is Monday, 9 Wednesday, 8 Tuesday.
    int day;
    int hours;
    int minutes;
    std::vector<std::string> rows;
};

class NowViewTest : public ListingComposerTest, public ::testing::WithParamInterface<NowCase> {};

TEST_P(NowViewTest, ListsWhatIsOnAir) {
    const NowCase& c = GetParam();
    // Monday and Tuesday of Первый and Wednesday of Второй each run past midnight. A moment in the
    // small hours is read from the previous day's section: at Wednesday 03:00, Tuesday's Поздний
    // сериал, 02:30 to 03:30, is on air. Monday's own small hours find nothing, although Monday's
    // section lists Теннис at 00:10, because that time belongs to 08.12.
    setSchedule({"[Первый0]", entry(0, "06:00", "Утро понедельника"), entry(4, "23:00", "Хоккей"),
                 entry(4, "00:10", "Теннис"), entry(0, "01:00", ""), "[Первый1]",
                 entry(0, "06:00", "Вторник"), entry(1, "23:30", "Ночной фильм"),
                 entry(2, "02:30", "Поздний сериал"), entry(0, "03:30", "Ночные новости"),
                 entry(0, "05:00", ""), "[Второй2]", entry(0, "20:00", "Вечер среды"),
                 entry(1, "23:30", "Полночь"), entry(0, "01:10", "")});
    // Arguments are day, month, hours and minutes; the month is always 12 here.
    setNow(c.day, 12, c.hours, c.minutes);
    EXPECT_EQ(describe(compose(kNowDay)), c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, NowViewTest,
    ::testing::Values(
        NowCase{"wednesday_small_hours_read_tuesday",
                9,
                3,
                0,
                {"09.12.2026 02:30-09.12.2026 03:30 Поздний сериал"}},
        NowCase{
            "wednesday_just_after_midnight", 9, 0, 10, {"08.12.2026 23:30-09.12.2026 02:30 Ночной фильм"}},
        NowCase{"wednesday_late_evening", 9, 23, 45, {"09.12.2026 23:30-10.12.2026 01:10 Полночь"}},
        NowCase{
            "monday_small_hours_stay_on_monday", 7, 3, 0, {"Сейчас ничего по телевидению не показывают."}},
        // Monday's own small hours come before its section: what it places after midnight
        // is the next night's.
        NowCase{"monday_just_after_midnight_is_not_the_next_night",
                7,
                0,
                30,
                {"Сейчас ничего по телевидению не показывают."}},
        NowCase{"tuesday_just_after_midnight_reads_monday",
                8,
                0,
                30,
                {"08.12.2026 00:10-08.12.2026 01:00 Теннис"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A Friday programme on air at 10:30 becomes one row whose first column names its channel and
// shows its logo, 3 for Третий. The first-column width is characters times 7 plus 20 plus 8:
// "Третий" has 6 characters, so 42 + 28 = 70. The now view switches the channel button to all
// channels but leaves the channel-week caption on Первый.
TEST_F(ListingComposerTest, NowViewRowsCarryChannelAndLogo) {
    setSchedule({"[Третий4]", entry(0, "10:00", "Шоу"), entry(0, "11:00", "")});
    setNow(11, 12, 10, 30);
    const Listing listing = compose(kNowDay);
    EXPECT_EQ(utf8(listing.heading), "Программа передач, идущих по всем каналам сейчас, 11.12.2026 года.");
    EXPECT_EQ(utf8(state.searchDayCaption), "Все каналы на \x63егодня") << "a Latin c";
    EXPECT_EQ(utf8(state.searchCanCaption), "Первый на неделю");
    EXPECT_TRUE(state.channelButton.showsAllChannels());
    EXPECT_EQ(listing.images1, RowImages::SmallCanal);
    ASSERT_EQ(listing.rows.size(), 1u);
    EXPECT_EQ(utf8(listing.rows[0].lines1), "Третий");
    EXPECT_EQ(listing.rows[0].imageIndex1, 3);
    EXPECT_EQ(listing.col1Width, 6 * 7 + 20 + 8);
}

// Mode 9 shows every channel's Wednesday. Второй has no Wednesday section, so its message row
// comes first; the four programmes of Первый and Третий are then merged by start time, 08:00,
// 09:00, 10:00, 11:00, each naming its channel in lines1. The call also makes Wednesday the
// selected day.
TEST_F(ListingComposerTest, AllChannelsDaySortsAndNamesTheChannelWithoutData) {
    setSchedule({"[Первый2]", entry(0, "09:00", "П9"), entry(0, "11:00", "П11"), entry(0, "12:00", ""),
                 "[Третий2]", entry(0, "08:00", "Т8"), entry(0, "10:00", "Т10"), entry(0, "12:00", "")});
    state.CurrentDay = kWednesday;
    const Listing listing = compose(9);
    EXPECT_EQ(utf8(listing.heading), "Программа передач всех каналов на среду.");
    EXPECT_EQ(state.selectedDay, kWednesday);
    ASSERT_EQ(listing.rows.size(), 5u);
    EXPECT_EQ(utf8(listing.rows[0].lines4), "Извините, на среду по каналу Второй нет данных.");
    std::vector<std::string> order;
    for (std::size_t i = 1; i < listing.rows.size(); ++i) {
        order.push_back(utf8(listing.rows[i].lines1) + " " + utf8(listing.rows[i].lines4));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Третий Т8", "Первый П9", "Третий Т10", "Первый П11"}));
}

// Второй's 08:00 row precedes Первый's 10:00 row although Первый's section comes first in the
// text: rows follow time, not section order.
TEST_F(ListingComposerTest, AllChannelsDayOrdersTwoRows) {
    setChannels({"Первый", "Второй"});
    setSchedule({"[Первый3]", entry(0, "10:00", "П10"), entry(0, "11:00", ""), "[Второй3]",
                 entry(0, "08:00", "В8"), entry(0, "09:00", "")});
    state.CurrentDay = kThursday;
    const Listing listing = compose(9);
    ASSERT_EQ(listing.rows.size(), 2u);
    EXPECT_EQ(utf8(listing.rows[0].lines4), "В8");
    EXPECT_EQ(utf8(listing.rows[1].lines4), "П10");
}

// Mode 9 requested while CurrentDay and selectedDay hold kNowDay resolves both to the broadcast
// day of the moment: Wednesday 03:00 counts as Tuesday, so both become 1 and the heading speaks of
// today.
TEST_F(ListingComposerTest, AllChannelsFromNowTakesTodaysBroadcastDay) {
    setSchedule({"[Первый1]", entry(0, "09:00", "Вторник"), entry(0, "10:00", "")});
    setNow(9, 12, 3, 0); // Wednesday's small hours belong to Tuesday
    state.CurrentDay = kNowDay;
    state.selectedDay = kNowDay;
    const Listing listing = compose(9);
    EXPECT_EQ(utf8(listing.heading), "Программа передач всех каналов на сегодня.");
    EXPECT_EQ(state.CurrentDay, 1);
    EXPECT_EQ(state.selectedDay, 1);
}

// Mode 10 lists one channel day by day: a programme row for Monday and Sunday, which have one
// programme each, and a message row for each of the five days without a section, seven rows in
// all. It takes the button out of all-channels mode back to Первый and sets selectedDay to -1. The
// first column carries the day name, so it keeps a width even with reminders off.
TEST_F(ListingComposerTest, ChannelWeekNamesEachDay) {
    setSchedule({"[Первый0]", entry(0, "09:00", "Пн"), entry(0, "10:00", ""), "[Первый6]",
                 entry(0, "09:00", "Вс"), entry(0, "10:00", "")});
    state.channelButton.enterAllChannels();
    state.selectedDay = 3;
    settings.AlarmOn = false;
    const Listing listing = compose(10);
    EXPECT_EQ(utf8(state.channelButton.caption), "Первый");
    EXPECT_EQ(state.selectedDay, -1);
    EXPECT_EQ(utf8(listing.heading), "Программа передач канала Первый на неделю.");
    EXPECT_GT(listing.col1Width, 0) << "the day names stay visible without reminders";
    ASSERT_EQ(listing.rows.size(), 7u);
    EXPECT_EQ(utf8(listing.rows[0].lines1), "Понедельник");
    EXPECT_EQ(utf8(listing.rows[1].lines4), "Извините, на вторник по каналу Первый нет данных.");
    EXPECT_EQ(utf8(listing.rows[2].lines4), "Извините, на среду по каналу Первый нет данных.");
    EXPECT_EQ(utf8(listing.rows[6].lines1), "Воскресенье");
}

// Every word must occur in the title, in any case and any order: "Спорт" alone fails and
// "новостиспорт" passes. Matches from all channels and days are each inserted before the first row
// starting strictly later, so the two 09:00 rows keep the order they were found in, with Первый's
// section ahead of Второй's in the text. lines1 names day and channel, and imageIndex4 the type.
TEST_F(ListingComposerTest, SearchPutsEachMatchBeforeTheFirstLaterOne) {
    setSchedule({"[Первый0]", entry(4, "09:00", "Новости спорта"), entry(0, "10:00", "Спорт"),
                 entry(0, "11:00", ""), "[Второй0]", entry(0, "07:00", "Вечерние НОВОСТИ. Спорт"),
                 entry(2, "09:00", "Спорт и новости"), entry(0, "12:00", ""), "[Первый1]",
                 entry(0, "06:00", "новостиспорт"), entry(0, "07:00", "")});
    state.searchText = cp("новости спорт");
    const Listing listing = compose(11);
    EXPECT_EQ(utf8(listing.heading), "Поиск программ передач на всех каналах на всю неделю.");
    ASSERT_EQ(listing.rows.size(), 4u);
    std::vector<std::string> found;
    for (const ListingRow& row : listing.rows) {
        found.push_back(utf8(row.lines1) + " | " + describe(row) + " | " + std::to_string(row.imageIndex4));
        EXPECT_TRUE(row.lines1.ends_with(", " + row.canal)) << "the row names its channel apart";
    }
    EXPECT_EQ(found,
              (std::vector<std::string>{
                  "Понедельник, Второй | 07.12.2026 07:00-07.12.2026 09:00 Вечерние НОВОСТИ. Спорт | 0",
                  "Понедельник, Первый | 07.12.2026 09:00-07.12.2026 10:00 Новости спорта | 4",
                  "Понедельник, Второй | 07.12.2026 09:00-07.12.2026 12:00 Спорт и новости | 2",
                  "Вторник, Первый | 08.12.2026 06:00-08.12.2026 07:00 новостиспорт | 0"}));
}

// Only the lines that can match are dated, yet each keeps the date its section gives it:
// after a programme that runs past midnight, and as the last of its day with empty lines
// before the one that closes it. A word in the time part of a line finds nothing.
TEST_F(ListingComposerTest, SearchDatesWhatItFindsAsTheDayDoes) {
    // Кино at 22:00 is followed by 00:30, so Ночные новости falls on 08.12. Ещё новости ends at
    // the closing 02:00 entry despite the blank lines between them.
    setSchedule({"[Первый0]", entry(0, "22:00", "Кино"), entry(1, "00:30", "Ночные новости"), "",
                 entry(0, "01:00", "Ещё новости"), "", "", entry(0, "02:00", ""), "[Второй0]",
                 entry(0, "09:00", "Утро"), entry(0, "10:00", "")});
    struct Case {
        const char* words;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {"новости",
         {"08.12.2026 00:30-08.12.2026 01:00 Ночные новости",
          "08.12.2026 01:00-08.12.2026 02:00 Ещё новости"}},
        {"00", {"Ничего не найдено."}},
    };
    // The schedule stays fixed; only searchText changes between the compose calls.
    for (const Case& c : cases) {
        state.searchText = cp(c.words);
        EXPECT_EQ(describe(compose(11)), c.rows) << c.words;
    }
}

// Texts that leave an empty word (two blanks, a leading blank, nothing at all) find nothing, just
// like a word that no title holds; each gives a single not-found message row.
TEST_F(ListingComposerTest, SearchThatFindsNothingSaysSo) {
    setSchedule({"[Первый0]", entry(0, "09:00", "Новости спорта"), entry(0, "10:00", "")});
    for (const char* words : {"новости  спорт", " новости", "", "погода"}) {
        state.searchText = cp(words);
        const Listing listing = compose(11);
        ASSERT_EQ(listing.rows.size(), 1u) << words;
        EXPECT_EQ(utf8(listing.rows[0].lines4), "Ничего не найдено.") << words;
    }
}

// 80 channels times 7 days times 10 programmes (eleven entries from 08:00 to 18:00, the last only
// closing the tenth) give 5600 matches for "a". The rows stop at Listing::kCapacity and are still
// in start order.
TEST_F(ListingComposerTest, SearchMatchingEverythingStopsAtTheListsCapacity) {
    std::vector<std::string> lines;
    // The three fixture channels are dropped; the week is rebuilt from these 80.
    channels.clear();
    for (int c = 0; c < 80; ++c) {
        const std::string name = "K" + std::to_string(c);
        channels.push_back({name, 0, c});
        for (int day = 0; day < 7; ++day) {
            lines.push_back(dayHeader(name, day));
            for (int h = 0; h <= 10; ++h) {
                char time[6];
                std::snprintf(time, sizeof time, "%02d:00", 8 + h);
                lines.push_back(entry(0, time, "a"));
            }
        }
    }
    schedule = ScheduleText(std::move(lines));
    state.searchText = "a";
    const Listing listing = compose(11);
    ASSERT_EQ(static_cast<int>(listing.rows.size()), Listing::kCapacity);
    EXPECT_TRUE(
        std::is_sorted(listing.rows.begin(), listing.rows.end(),
                       [](const ListingRow& a, const ListingRow& b) { return a.startTime < b.startTime; }));
}

// Mode 12 lists every reminder, and mode 13 only those on today's date. A reminder row names
// channel, weekday and date in lines1. It takes the channel's logo from the week, or 0 when no
// channel has that name, and the reminder's type as imageIndex4, with endTime 0. The first-column
// width follows row 1's text, the longer of the two: characters times 7 plus 28.
TEST_F(ListingComposerTest, AlarmListsShowTheRemindersWithTheirLogos) {
    const TDateTime wednesday = encodeDate(2026, 12, 9) + encodeTime(20, 0);
    const TDateTime friday = encodeDate(2026, 12, 11) + encodeTime(21, 30);
    addAlarm("Третий", wednesday, "Кино", 1);
    addAlarm("Пропавший", friday, "Концерт", 8);
    setNow(11, 12, 12, 0);
    Listing all = compose(12);
    EXPECT_EQ(utf8(all.heading), "Список передач, на которых установлено оповещение.");
    EXPECT_TRUE(all.alarmPopup);
    ASSERT_EQ(all.rows.size(), 2u);
    EXPECT_EQ(utf8(all.rows[0].lines1), "Третий, среда (09.12.2026)");
    EXPECT_EQ(utf8(all.rows[0].canal), "Третий");
    EXPECT_EQ(all.rows[0].imageIndex1, 3);
    EXPECT_EQ(all.rows[0].imageIndex4, 1);
    EXPECT_EQ(all.rows[0].startTime, wednesday);
    EXPECT_EQ(all.rows[0].endTime, 0);
    EXPECT_EQ(all.rows[1].imageIndex1, 0) << "no channel of the week has that name";
    EXPECT_EQ(all.col1Width, static_cast<int>(all.rows[1].lines1.size()) * 7 + 20 + 8);

    // A week that numbers its channels otherwise: the logo is the channel's own, not its place.
    channels[2].logo = 47;
    EXPECT_EQ(compose(12).rows[0].imageIndex1, 47);

    // Now is Friday 11.12, so the today list keeps only the 21:30 reminder, and its first column
    // carries the channel name alone.
    Listing today = compose(13);
    ASSERT_EQ(today.rows.size(), 1u);
    EXPECT_EQ(utf8(today.rows[0].lines1), "Пропавший");

    // On Saturday 12.12 no reminder remains, so the list is one message row and alarmPopup goes
    // false.
    setNow(12, 12, 12, 0);
    today = compose(13);
    ASSERT_EQ(today.rows.size(), 1u);
    EXPECT_EQ(utf8(today.rows[0].lines4), "Оповещение ни на какие передачи, идущие сегодня, не установлено.");
    EXPECT_FALSE(today.alarmPopup);
}

// Reminders have no end, so the alarm lists hide the end-time column; every other view
// shows it as the settings say, also right after an alarm list.
TEST_F(ListingComposerTest, EndTimeColumnIsHiddenInTheAlarmListsOnly) {
    for (const bool setting : {true, false}) {
        settings.ShowEndTime = setting;
        for (const int mode : {12, 13}) {
            EXPECT_FALSE(compose(mode).showEndTime) << mode;
        }
        for (const int mode : {kMonday, kNowDay, 9, 10, 11}) {
            EXPECT_EQ(compose(mode).showEndTime, setting) << mode;
            // Ends each round on an alarm list, so the next mode in the loop is composed right
            // after one.
            compose(12);
        }
    }
}

// The checks follow one sequence of calls on the same state, so each expectation depends on the
// compose calls before it.
TEST_F(ListingComposerTest, ChannelButtonRemembersTheChannelAcrossAllChannelViews) {
    compose(kNowDay);
    compose(kNowDay);
    EXPECT_EQ(utf8(state.channelButton.rememberedName), "Первый") << "a second all-channels view keeps it";
    compose(12);
    EXPECT_EQ(utf8(state.channelButton.rememberedName), "Первый") << "resetting only from all-channels";
    compose(13);
    EXPECT_EQ(utf8(state.channelButton.rememberedName), "Первый") << "the first channel again";
    showChannel("Второй", 2);
    compose(10);
    EXPECT_EQ(utf8(state.channelButton.caption), "Второй");
}

// Rows run 06-08, 08-10, 10-12 and 12-14. At 09:00 the first row starting after now is the 10:00
// one, index 2, not the 08:00 row on air; at 13:00 no row starts later, so the result is -1.
TEST_F(ListingComposerTest, FirstFutureIndexIsTheFirstRowStartingAfterNow) {
    setSchedule({"[Первый0]", entry(0, "06:00", "a"), entry(0, "08:00", "b"), entry(0, "10:00", "c"),
                 entry(0, "12:00", "d"), entry(0, "14:00", "")});
    setNow(7, 12, 9, 0);
    EXPECT_EQ(compose(kMonday).firstFutureIndex, 2);
    setNow(7, 12, 13, 0);
    EXPECT_EQ(compose(kMonday).firstFutureIndex, -1);
}

// Modes outside the known views compose nothing, not even a heading, yet state.currentMode still
// records the requested value, -1 included.
TEST_F(ListingComposerTest, OtherModesComposeAnEmptyListing) {
    for (int mode : {7, 14, -1}) {
        const Listing listing = compose(mode);
        EXPECT_TRUE(listing.rows.empty());
        EXPECT_TRUE(listing.heading.empty());
        EXPECT_EQ(state.currentMode, static_cast<ViewMode>(mode));
    }
}

// Days 0 to 6 and 8 have a phrase; dayCaption gives the capitalised caption for 8 and nothing for
// 7.
TEST(DayNamesTest, PhrasesAndCaptions) {
    const std::vector<std::pair<int, std::string>> phrases = {
        {0, "понедельник"}, {1, "вторник"}, {2, "среду"},       {3, "четверг"},
        {4, "пятницу"},     {5, "субботу"}, {6, "воскресенье"}, {8, "сейчас"}};
    for (const auto& [day, phrase] : phrases) {
        EXPECT_EQ(utf8(DayPhrase(day)), phrase) << day;
    }
    EXPECT_EQ(utf8(dayCaption(8)), "Сейчас");
    EXPECT_TRUE(dayCaption(7).empty());
}

// Button hints and menu captions are pinned character by character, including types 0 and 8, where
// the two texts differ. Type 14 still has a menu caption, and type 15 has no hint.
TEST(TypeNamesTest, MenuAndButtonDifferWhereTheyAlwaysHave) {
    EXPECT_EQ(utf8(typeButtonHint(0)), "Информационные программы");
    EXPECT_EQ(utf8(typeMenuCaption(0)), "Информационные передачи");
    EXPECT_EQ(utf8(typeButtonHint(8)), "Музыкальные передачи");
    EXPECT_EQ(utf8(typeMenuCaption(8)), "Мызыкальные передачи");
    EXPECT_EQ(utf8(typeMenuCaption(14)), "Другое");
    EXPECT_TRUE(typeButtonHint(15).empty());
}

} // namespace
} // namespace kanavo::test
