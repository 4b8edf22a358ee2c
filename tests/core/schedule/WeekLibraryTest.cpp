/*
 * Tests WeekLibrary, which scans a TV folder under a home path for weekly files, lists their weeks
 * in a menu, opens one, or a built-in week when none opens, and builds the channel list. The
 * fixture creates the library lazily on first use, with injected services: a clock that reads
 * `now`, a message sink, and a banner picker that records how many banners it was offered and
 * returns `picked`. Tests that vary settings or the clock per case build their own WeekLibrary.
 * Test helpers write weekly files from a Monday and optional content, and tests also write broken,
 * foreign, oversized and truncated files, then check the messages, the menu, the checked item and
 * the open week.
 */
#include "schedule/WeekLibrary.h"

#include "WeekTestSupport.h"

#include <gtest/gtest.h>

using namespace kanavo;
using namespace kanavo::test;

namespace {

const TDateTime kFirstMonday = encodeDate(2026, 12, 7);

// Week numbers count from kFirstMonday in steps of seven days.
TDateTime monday(int week) {
    return kFirstMonday + 7 * week;
}

std::string captionOf(int week) {
    // The menu caption runs from a week's Monday to the day six days later.
    return formatDate(monday(week)) + " - " + formatDate(monday(week) + 6);
}

class WeekLibraryTest : public ::testing::Test {
protected:
    std::filesystem::path tv(const std::string& name) const { return home.path() / "TV" / name; }

    // Weekly files week0.knv .. for the weeks from kFirstMonday on.
    void writeWeeks(int count) {
        for (int i = 0; i < count; ++i) {
            writeBytes(tv("week" + std::to_string(i) + ".knv"), weeklyFile(monday(i)));
        }
    }

    WeekLibrary& library() {
        // The library is built once, so settings and `picked` must be set before the first call.
        // The clock lambda reads `now` on every call, so later changes to `now` are still seen.
        if (!m_library) {
            WeekServices services;
            services.messages = &messages;
            services.now = [this] { return now; };
            services.pickBanner = [this](std::size_t count) {
                bannerCounts.push_back(count);
                return picked;
            };
            // Appending "" gives the home path a trailing separator.
            m_library.emplace(home.path() / "", settings, services);
        }
        return *m_library;
    }

    std::vector<std::string> captions() {
        std::vector<std::string> result;
        for (const WeekItem& item : library().menu().items()) {
            result.push_back(item.caption);
        }
        return result;
    }

    std::optional<std::string> checkedCaption() {
        const auto index = library().menu().checkedIndex();
        return index ? std::optional<std::string>(library().menu()[*index].caption) : std::nullopt;
    }

    ScratchFolder home;
    Settings settings;
    RecordedMessages messages;
    // With today after every week, no week holds today, and the scan opens the newest.
    TDateTime now = encodeDate(2030, 6, 1) + 0.5; // after every week, unless a test says otherwise
    std::size_t picked = 0;
    std::vector<std::size_t> bannerCounts;

private:
    std::optional<WeekLibrary> m_library;
};

} // namespace

// With no weekly files, the scan creates the TV folder and opens the built-in week: one checked
// item, six channels, no banner, not holding today, and no message.
TEST_F(WeekLibraryTest, WithoutWeeklyFilesTheBuiltInWeekOpens) {
    ASSERT_TRUE(library().FindKNVFile());
    EXPECT_TRUE(std::filesystem::is_directory(home.path() / "TV"));
    ASSERT_EQ(library().menu().size(), 1u);
    const WeekItem& item = library().menu()[0];
    EXPECT_EQ(item.caption, "01.01.2002 - 07.01.2002");
    EXPECT_EQ(item.hint(), "test");
    EXPECT_TRUE(item.checked);
    EXPECT_EQ(library().WeekChannels().size(), 6u);
    EXPECT_EQ(library().WeekChannels()[0].name, cp("Первый канал"));
    EXPECT_EQ(library().week().WeekStart, encodeDate(2002, 1, 1));
    EXPECT_FALSE(library().week().banner);
    EXPECT_FALSE(library().week().holdsToday);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(WeekLibraryTest, AFolderThatCannotBeMadeIsReportedAndNothingOpens) {
    // A plain file at the folder's path keeps the folder from being made, so the scan reports once
    // and leaves no menu, no open week and no channels.
    writeText(home.path() / "TV", "a file where the folder should be");
    EXPECT_FALSE(library().FindKNVFile());
    EXPECT_EQ(messages.shown, (std::vector<std::string>{cp("Не найдена директория с файлами ТВ программ")}));
    EXPECT_TRUE(library().menu().empty());
    EXPECT_FALSE(library().hasOpenWeek());
    EXPECT_TRUE(library().WeekChannels().empty());
}

TEST_F(WeekLibraryTest, TheScanKeepsTheFiveNewestOfMoreThanSix) {
    struct Case {
        const char* name;
        int files;
        bool autoDeleteOld;
        bool mayDelete;
        int listed;
        int leftOnDisk;
    };
    // Above six files only the five newest are listed. Older files are deleted only when
    // AutoDeleteOld is set and services.mayDeleteOld allows it; exactly six files are all kept.
    const Case cases[] = {
        {"seven, deleting", 7, true, true, 5, 5},   {"seven, keeping", 7, false, true, 5, 7},
        {"seven, tool look", 7, true, false, 5, 7}, {"six are all kept", 6, true, true, 6, 6},
        {"nine, deleting", 9, true, true, 5, 5},    {"two", 2, true, true, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        Settings caseSettings;
        caseSettings.AutoDeleteOld = c.autoDeleteOld;
        for (int i = 0; i < c.files; ++i) {
            writeBytes(folder.path() / "TV" / ("w" + std::to_string(i) + ".knv"), weeklyFile(monday(i)));
        }
        WeekServices services;
        services.now = [this] { return now; };
        services.mayDeleteOld = c.mayDelete;
        WeekLibrary weeks(folder.path() / "", caseSettings, services);
        ASSERT_TRUE(weeks.FindKNVFile());
        ASSERT_EQ(weeks.menu().size(), static_cast<std::size_t>(c.listed));
        // The first listed week is the oldest one kept: with nine files and five listed, that is
        // week 4.
        EXPECT_EQ(weeks.menu()[0].caption, captionOf(c.files - c.listed));
        // The newest week goes last in the menu and is the one opened.
        EXPECT_TRUE(weeks.menu().items().back().checked);
        EXPECT_EQ(weeks.menu().items().back().path,
                  folder.path() / "TV" / ("w" + std::to_string(c.files - 1) + ".knv"));
        int onDisk = 0;
        for (int i = 0; i < c.files; ++i) {
            const bool exists =
                std::filesystem::exists(folder.path() / "TV" / ("w" + std::to_string(i) + ".knv"));
            onDisk += exists;
            // Whatever is deleted, every listed week stays on disk.
            if (i >= c.files - c.listed) {
                EXPECT_TRUE(exists) << i;
            }
        }
        EXPECT_EQ(onDisk, c.leftOnDisk);
    }
}

// The second-newest week opens only when today lies within its seven days, up to the end of its
// Sunday. Otherwise the newest opens, even when today falls in an older week or before them all.
TEST_F(WeekLibraryTest, TheScanOpensTheSecondNewestWeekOnlyWhenItHoldsToday) {
    struct Case {
        const char* name;
        TDateTime today;
        int opened; // week number
    };
    // Weeks 0..4 on disk.
    const Case cases[] = {
        {"Monday of the second-newest", monday(3), 3},
        {"Sunday night of the second-newest", monday(3) + 6.999, 3},
        {"Monday of the newest", monday(4), 4},
        {"before every week", monday(0) - 1, 4},
        {"in an older week", monday(1) + 2, 4},
    };
    writeWeeks(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        now = c.today;
        WeekServices services;
        services.now = [this] { return now; };
        WeekLibrary weeks(home.path() / "", settings, services);
        ASSERT_TRUE(weeks.FindKNVFile());
        const auto checked = weeks.menu().checkedIndex();
        ASSERT_TRUE(checked);
        EXPECT_EQ(weeks.menu()[*checked].caption, captionOf(c.opened));
        EXPECT_EQ(weeks.week().WeekStart, monday(c.opened));
        EXPECT_EQ(weeks.week().lastDay, monday(c.opened) + 6);
    }
}

TEST_F(WeekLibraryTest, ForeignAndBrokenFilesNeverStopTheScan) {
    writeBytes(tv("good.knv"), weeklyFile(monday(0)));
    writeText(tv("notes.knv"), "[CANALS]\r\n1 A\r\n[CANALS_END]\r\n");
    std::vector<std::uint8_t> badMagic = weeklyFile(monday(5));
    // A header byte is altered, so the file is taken for a foreign one.
    badMagic[7] = '3';
    writeBytes(tv("badmagic.knv"), badMagic);
    std::vector<std::uint8_t> truncated = weeklyFile(monday(1), weekContent());
    truncated.resize(truncated.size() - 20);
    writeBytes(tv("truncated.knv"), truncated);
    std::vector<std::uint8_t> corrupt = weeklyFile(monday(2));
    // Everything after the header and two further bytes is overwritten, leaving a header that
    // passes and a container that does not.
    std::fill(corrupt.begin() + kWeekHeaderSize + 2, corrupt.end(), 0x5A);
    writeBytes(tv("corrupt.knv"), corrupt);
    // A header line whose dates cannot exist.
    writeText(tv("baddates.knv"), "Kanavo v2.1 31.02.2027 - 06.03.2027\r\n");

    // Files refused by their header (notes, badmagic, baddates) drop out without a message. The
    // two with sound headers but unreadable contents are reported, newest first, before the good
    // week opens.
    ASSERT_TRUE(library().FindKNVFile());
    // The newest, corrupt, fails; then the truncated one; the good week opens.
    EXPECT_EQ(messages.shown, (std::vector<std::string>{
                                  cp("Ошибка: Невозможно открыть файл ") + tv("corrupt.knv").string(),
                                  cp("Ошибка: Невозможно открыть файл ") + tv("truncated.knv").string()}));
    EXPECT_EQ(captions(), (std::vector<std::string>{captionOf(0)}));
    EXPECT_EQ(checkedCaption(), captionOf(0));
    EXPECT_EQ(library().WeekChannels().size(), 2u);
    for (const char* name :
         {"good.knv", "notes.knv", "badmagic.knv", "truncated.knv", "corrupt.knv", "baddates.knv"}) {
        EXPECT_TRUE(std::filesystem::exists(tv(name))) << name; // refused files stay on the disk
    }
}

// Each case is written as the only weekly file. Its open fails with one message, the built-in week
// replaces it in the menu, and the file is left on disk.
TEST_F(WeekLibraryTest, AWeekThatCannotOpenGivesWayToTheBuiltInWeekWhenNoneIsLeft) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> file;
    };
    WeekContent noBanner = weekContent();
    noBanner.banners.clear();
    WeekContent notAPicture = weekContent();
    notAPicture.banners = {{"http://banner/one", {'P', 'N', 'G'}}};
    std::vector<std::uint8_t> headerOnly = weeklyFile(monday(0));
    // The header line itself is cut two bytes short.
    headerOnly.resize(kWeekHeaderSize - 2);
    std::vector<std::uint8_t> compressedCutShort = writeWeeklyFile(monday(0), weekContent());
    compressedCutShort.pop_back();
    WeekContent tooManyChannels = weekContent();
    tooManyChannels.schedule = "[CANALS]\r\n";
    // One channel line more than allowed, and no end marker after them.
    for (std::size_t i = 1; i <= kMaxWeekChannels + 1; ++i) {
        tooManyChannels.schedule += std::to_string(i) + " Channel " + std::to_string(i) + "\r\n";
    }
    WeekContent tooManyStreams = weekContent();
    // kMaxContainerStreams banners on top of the content's own streams, which pushes the container
    // past the limit.
    for (int i = 0; i < kMaxContainerStreams; ++i) {
        tooManyStreams.banners.push_back({"http://banner/" + std::to_string(i), tinyGif()});
    }
    // A sound week with zeros after its container, which nothing reads, up to one byte
    // past the bound.
    std::vector<std::uint8_t> tooLarge = weeklyFile(monday(0));
    tooLarge.resize(kMaxWeeklyFileSize + 1);
    const Case cases[] = {
        {"no banner stream", weeklyFile(monday(0), noBanner)},
        {"a banner that is no picture", weeklyFile(monday(0), notAPicture)},
        {"a header line and nothing else", headerOnly},
        {"a compressed week cut short by a byte", compressedCutShort},
        {"more channels than the window can show", weeklyFile(monday(0), tooManyChannels)},
        {"more streams than a weekly file holds", weeklyFile(monday(0), tooManyStreams)},
        {"larger than a weekly file can be", tooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        writeBytes(tv("only.knv"), c.file);
        library().FindKNVFile();
        EXPECT_EQ(messages.shown, (std::vector<std::string>{cp("Ошибка: Невозможно открыть файл ") +
                                                            tv("only.knv").string()}));
        EXPECT_EQ(captions(), (std::vector<std::string>{"01.01.2002 - 07.01.2002"}));
        EXPECT_EQ(checkedCaption(), "01.01.2002 - 07.01.2002");
        EXPECT_EQ(library().WeekChannels().size(), 6u);
        EXPECT_TRUE(std::filesystem::exists(tv("only.knv")));
    }
}

TEST_F(WeekLibraryTest, OpeningTakesTheScheduleAndOneBannerPickedAmongTheRest) {
    WeekContent content = weekContent({"1 A", "2 B", "3 C"});
    content.banners = {{"http://b.example/", tinyGif(2)}, {"http://a.example/", tinyGif(1)}};
    writeBytes(tv("week.knv"), weeklyFile(monday(0), content));
    // The picker receives the banner count, 2, and chooses index 1.
    picked = 1;
    library().FindKNVFile();
    EXPECT_EQ(bannerCounts, (std::vector<std::size_t>{2}));
    const OpenWeek& week = library().week();
    ASSERT_TRUE(week.banner);
    // Streams stand in name order: the second is b.
    EXPECT_EQ(week.banner->address, "http://b.example/");
    EXPECT_EQ(week.banner->gif, tinyGif(2));
    EXPECT_EQ(week.schedule.lines(), ScheduleText(content.schedule).lines());
    EXPECT_EQ(library().WeekChannels().size(), 3u);
    // The week's channel names fill ChannelPrefs in file order.
    EXPECT_EQ(settings.ChannelPrefs, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(WeekLibraryTest, ClickingTheOpenWeekDoesNothing) {
    writeWeeks(3);
    library().FindKNVFile();
    ASSERT_EQ(checkedCaption(), captionOf(2));
    // The file of the open week is removed: clicking its item must neither read the file again nor
    // report anything.
    std::filesystem::remove(tv("week2.knv"));
    EXPECT_FALSE(library().MenuViewWeeksClick(2));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(library().week().WeekStart, monday(2));

    EXPECT_TRUE(library().MenuViewWeeksClick(0));
    EXPECT_EQ(checkedCaption(), captionOf(0));
    EXPECT_EQ(library().week().WeekStart, monday(0));
    // An index past the menu's end returns false.
    EXPECT_FALSE(library().MenuViewWeeksClick(7));
}

TEST_F(WeekLibraryTest, ReopenReadsTheOpenWeekAgainOrFallsBack) {
    writeWeeks(2);
    library().FindKNVFile();
    ASSERT_EQ(checkedCaption(), captionOf(1));
    library().MenuViewWeeksClick(0);
    // reopen reads the checked week again, here week 0.
    EXPECT_TRUE(library().reopen());
    EXPECT_EQ(checkedCaption(), captionOf(0));
    EXPECT_EQ(library().week().WeekStart, monday(0));

    // The file went away: the newest remaining week opens, as after a failed click.
    std::filesystem::remove(tv("week0.knv"));
    EXPECT_TRUE(library().reopen());
    EXPECT_EQ(checkedCaption(), captionOf(1));
    // The vanished week is reported once, and the newest remaining week, week 1, opens.
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(WeekLibraryTest, AFailedOpenFallsBackToTheNewestRemainingWeek) {
    const std::string cannotOpen = cp("Ошибка: Невозможно открыть файл ");
    writeWeeks(4);
    library().FindKNVFile(); // week 3 open
    std::filesystem::remove(tv("week0.knv"));
    // A failed click removes that week from the menu and reports it once. The click still returns
    // true.
    EXPECT_TRUE(library().MenuViewWeeksClick(0));
    EXPECT_EQ(messages.shown, (std::vector<std::string>{cannotOpen + tv("week0.knv").string()}));
    // Week 3, the newest, stays open as it was.
    EXPECT_EQ(captions(), (std::vector<std::string>{captionOf(1), captionOf(2), captionOf(3)}));
    EXPECT_EQ(checkedCaption(), captionOf(3));
    EXPECT_EQ(library().week().WeekStart, monday(3));

    // With an older week open, the newest opens instead.
    messages.shown.clear();
    library().MenuViewWeeksClick(0);
    ASSERT_EQ(checkedCaption(), captionOf(1));
    // Three bytes replace week 2, so its open fails.
    writeBytes(tv("week2.knv"), {1, 2, 3});
    EXPECT_TRUE(library().MenuViewWeeksClick(1));
    EXPECT_EQ(messages.shown, (std::vector<std::string>{cannotOpen + tv("week2.knv").string()}));
    EXPECT_EQ(captions(), (std::vector<std::string>{captionOf(1), captionOf(3)}));
    EXPECT_EQ(checkedCaption(), captionOf(3));
    EXPECT_EQ(library().week().WeekStart, monday(3));
}

TEST_F(WeekLibraryTest, TheOpenWeekSaysWhetherItHoldsToday) {
    struct Case {
        const char* name;
        TDateTime today;
        bool autoAlarmOn;
        bool holdsToday;
        int firstDay;
        bool autoAlarm;
    };
    // holdsToday is set when today lies in the week. The week then starts on kOpenOnNow rather
    // than kOpenOnMonday, and the auto-alarm applies only when it also has AutoAlarmOn set.
    const Case cases[] = {
        {"today inside, auto-alarm on", monday(0) + 3.5, true, true, kOpenOnNow, true},
        {"today inside, auto-alarm off", monday(0) + 6.2, false, true, kOpenOnNow, false},
        {"the day after the week", monday(1), true, false, kOpenOnMonday, false},
        {"the day before the week", monday(0) - 0.1, true, false, kOpenOnMonday, false},
    };
    writeWeeks(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        now = c.today;
        Settings caseSettings;
        caseSettings.AutoAlarmOn = c.autoAlarmOn;
        WeekServices services;
        services.now = [this] { return now; };
        WeekLibrary weeks(home.path() / "", caseSettings, services);
        weeks.FindKNVFile();
        EXPECT_EQ(weeks.week().holdsToday, c.holdsToday);
        EXPECT_EQ(weeks.week().firstDay, c.firstDay);
        EXPECT_EQ(weeks.week().shouldApplyAutoAlarm, c.autoAlarm);
    }
}

TEST_F(WeekLibraryTest, ABadChannelLineEndsTheChannelsNotTheOpen) {
    // "two" cannot be read as a channel number.
    writeBytes(tv("week.knv"), weeklyFile(monday(0), weekContent({"1 A", "two B", "3 C"})));
    now = monday(0) + 1;
    library().FindKNVFile();
    // The parse error's text is shown as it stands; channels stop at the bad line, so only A is
    // kept, and the week still opens.
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"'two' is not a valid integer value"}));
    ASSERT_EQ(library().WeekChannels().size(), 1u);
    EXPECT_EQ(library().WeekChannels()[0].name, "A");
    EXPECT_EQ(checkedCaption(), captionOf(0));
    EXPECT_TRUE(library().week().holdsToday);
}

// The refusal of a week of too many channels (above) counts the lines of the section the
// channels are read from; a week of as many as the window can show opens with every one.
TEST_F(WeekLibraryTest, AWeekOfTheMostChannelsOpensWithEveryOne) {
    WeekContent content = weekContent();
    content.schedule = "[CANALS]\r\n";
    // Exactly kMaxWeekChannels lines followed by the end marker, one line fewer than the refused
    // case.
    for (std::size_t i = 1; i <= kMaxWeekChannels; ++i) {
        content.schedule += std::to_string(i) + " Channel " + std::to_string(i) + "\r\n";
    }
    content.schedule += "[CANALS_END]\r\n";
    writeBytes(tv("week.knv"), weeklyFile(monday(0), content));
    library().FindKNVFile();
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_EQ(library().WeekChannels().size(), kMaxWeekChannels);
    EXPECT_EQ(library().WeekChannels().back().name, "Channel " + std::to_string(kMaxWeekChannels));
}

TEST_F(WeekLibraryTest, TheChannelListFollowsTheFilterAndTheLogoCount) {
    writeBytes(tv("week.knv"), weeklyFile(monday(0), weekContent({"1 A", "2 B", "9 C"})));
    library().setLogoCount(5);
    library().FindKNVFile();
    // With a logo count of 5, channels 1 and 2 keep their numbers in the second field, while 9,
    // above the count, gets 0. The third field numbers the channels in list order.
    EXPECT_EQ(library().WeekChannels(), (std::vector<WeekChannel>{{"A", 1, 0}, {"B", 2, 1}, {"C", 0, 2}}));

    // The settings dialog unchooses A and asks for the chosen channels only.
    settings.ChannelPrefs = {"C", "*A", "B"};
    settings.ChannelFilter = 2;
    library().MenuViewWeeksP();
    EXPECT_EQ(library().WeekChannels(), (std::vector<WeekChannel>{{"C", 0, 0}, {"B", 2, 1}}));
}

TEST_F(WeekLibraryTest, AStoredWeekGoesLastUnsortedAndOpens) {
    writeWeeks(3);
    now = monday(1) + 2;
    library().FindKNVFile();
    ASSERT_EQ(checkedCaption(), captionOf(1));

    // Neither sorted in nor merged with the older item of the same dates.
    writeBytes(tv("again.knv"), weeklyFile(monday(0)));
    // addWeek appends the item after the existing ones, even though week 0 is already listed, then
    // checks it and opens it.
    library().addWeek(WeekItem{captionOf(0), tv("again.knv"), {monday(0), monday(0) + 6}, false});
    EXPECT_EQ(captions(), (std::vector<std::string>{captionOf(0), captionOf(1), captionOf(2), captionOf(0)}));
    ASSERT_EQ(library().menu().checkedIndex(), 3u);
    EXPECT_EQ(library().week().WeekStart, monday(0));
    EXPECT_TRUE(messages.shown.empty());
}

TEST(WeekMessages, APathOutsideTheCodePageIsShownWithQuestionMarks) {
    EXPECT_EQ(pathText("/tmp/Неделя/a.knv"), cp("/tmp/Неделя/a.knv"));
    // "週" lies outside the code page and becomes a single '?'; the Cyrillic path converts in full.
    EXPECT_EQ(pathText("/tmp/週/a.knv"), "/tmp/?/a.knv");
    EXPECT_EQ(cannotOpenWeekMessage("/x.knv"), cp("Ошибка: Невозможно открыть файл /x.knv"));
}
