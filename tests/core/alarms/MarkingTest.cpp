/*
 * Tests TarnList3MouseDown, which turns a mouse click on a listing row into a MarkingDecision:
 * mark, unmark, open a channel or nothing. It also tests applyMarking, which carries that decision
 * out on the alarm list and the row's bell. For the parameterised cases, each ClickCase sets up an
 * alarm list, a ListingRow and a MarkingClick, and the test checks the action together with its
 * entry, alarm index or channel index. Smaller tests check how view modes map to listing kinds,
 * the 255-character cuts of channel and text, and a mark, duplicate and unmark sequence.
 */
#include "alarms/Marking.h"
#include "AlarmsFixture.h"
#include "views/ViewState.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace kanavo::test {
namespace {

// Now is Wednesday 09.12.2026 18:00; "soon" starts a minute later.
const TDateTime kNow = at(9, 18, 0);
const TDateTime kSoon = at(9, 18, 1);

// The defaults describe a left click in an ordinary listing on an unbelled row starting at kSoon,
// with ТВЦ on the button, alarms on and nothing in the list; the action stays Nothing unless a
// case sets it.
struct ClickCase {
    const char* name;
    ListingKind kind = ListingKind::Other;
    bool left = true;
    const char* lines1 = "";
    int bell = -1; // the row's ImageIndex1
    TDateTime start = kSoon;
    const char* button = "ТВЦ";
    int buttonImage = 2;
    bool alarmOn = true;
    int existing = 0;      // entries for (channel, start) already in the list
    bool fullList = false; // 500 other entries
    bool noRow = false;
    MarkingAction action = MarkingAction::Nothing;
    const char* canal = ""; // Mark: the entry's channel
    int alarmIndex = 0;     // Unmark
    int channelIndex = -1;  // OpenChannel
};
void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}

class MarkingTest : public ::testing::TestWithParam<ClickCase> {
protected:
    // These are the menu channels, and an OpenChannel decision gives the position in this vector,
    // so НТВ is 1 and СТС is 2.
    MarkingTest() { channels = {{cp("ТВЦ"), 2, 0}, {cp("НТВ"), 3, 1}, {cp("СТС"), 4, 2}}; }
    std::vector<WeekChannel> channels;
};

TEST_P(MarkingTest, Decides) {
    const ClickCase& c = GetParam();
    Settings settings;
    settings.AlarmOn = c.alarmOn;
    if (c.fullList) {
        // The fillers start at 10.12 00:00, one minute (1/1440 day) apart. There are AlarmCapacity
        // - existing of them, so the entries added next make the list exactly full.
        for (int i = 0; i < AlarmCapacity - c.existing; ++i) {
            addAlarm(settings, "Другой", at(10, 0, 0) + i / 1440.0);
        }
    }
    // Existing entries use the case's channel, or ТВЦ when the case names none.
    const std::string canal = cp(c.canal[0] ? c.canal : "ТВЦ");
    for (int i = 0; i < c.existing; ++i) {
        ASSERT_TRUE(AlarmAdd(settings, {c.start, canal, cp("Новости"), 5}));
    }
    ListingRow row;
    row.lines1 = cp(c.lines1);
    row.lines4 = cp("Новости");
    row.imageIndex1 = c.bell;
    row.imageIndex4 = 5;
    row.startTime = c.start;
    // A start of 0 stands for a message row with no time, so it gets no end either; other rows
    // last one hour, 1/24 day.
    row.endTime = c.start == 0 ? 0 : c.start + 1.0 / 24;
    const std::string button = cp(c.button);
    // The fields are the listing kind, the left button, the row under the mouse or null, the
    // channel button's text and image, and the moment of the click.
    const MarkingClick click{c.kind, c.left, c.noRow ? nullptr : &row, button, c.buttonImage, kNow};

    const MarkingDecision decision = TarnList3MouseDown(click, settings, channels);
    EXPECT_EQ(decision.action, c.action);
    switch (c.action) {
    case MarkingAction::Mark: {
        // A mark takes its text from lines4 and its type from imageIndex4, as set on the row
        // above.
        const TAlarmEntry expected{c.start, cp(c.canal), cp("Новости"), 5};
        EXPECT_EQ(decision.entry, expected);
        break;
    }
    case MarkingAction::Unmark:
        EXPECT_EQ(decision.alarmIndex, c.alarmIndex);
        break;
    case MarkingAction::OpenChannel:
        EXPECT_EQ(decision.channelIndex, c.channelIndex);
        break;
    case MarkingAction::Nothing:
        break;
    }
}

ClickCase mark(const char* name, const char* canal) {
    ClickCase c{name};
    c.action = MarkingAction::Mark;
    c.canal = canal;
    return c;
}

std::vector<ClickCase> clickCases() {
    std::vector<ClickCase> cases;
    cases.push_back(mark("FutureProgrammeInTheChannelDay", "ТВЦ"));
    {
        // A belled row with one matching entry is unmarked by that entry's 1-based index.
        ClickCase c{"BellRowUnmarks"};
        c.bell = kBellImage;
        c.existing = 1;
        c.action = MarkingAction::Unmark;
        c.alarmIndex = 1;
        c.canal = "ТВЦ";
        cases.push_back(c);
    }
    {
        // An entry the timer already took: only the bell goes.
        ClickCase c{"BellWithoutEntryOnlyClearsTheBell"};
        c.bell = kBellImage;
        c.action = MarkingAction::Unmark;
        // alarmIndex 0 means no entry matched, yet the action is still Unmark so the bell can be
        // cleared.
        c.alarmIndex = 0;
        cases.push_back(c);
    }
    {
        ClickCase c{"OnAir"};
        c.start = at(9, 17, 30);
        cases.push_back(c);
    }
    {
        ClickCase c{"StartingThisMoment"};
        // A programme starting exactly now is not marked: only starts later than the click count.
        c.start = kNow;
        cases.push_back(c);
    }
    {
        ClickCase c{"BellOnAirStays"};
        c.start = at(9, 17, 30);
        c.bell = kBellImage;
        c.existing = 1;
        cases.push_back(c);
    }
    {
        ClickCase c{"MessageRowWithoutTime"};
        c.start = 0;
        cases.push_back(c);
    }
    {
        ClickCase c{"RightOrMiddleButton"};
        c.left = false;
        cases.push_back(c);
    }
    {
        ClickCase c{"AlarmsOffNeverMark"};
        c.alarmOn = false;
        cases.push_back(c);
    }
    {
        ClickCase c{"AlarmsOffNeverUnmark"};
        c.alarmOn = false;
        c.bell = kBellImage;
        c.existing = 1;
        cases.push_back(c);
    }
    {
        ClickCase c{"NoRowUnderTheMouse"};
        c.noRow = true;
        cases.push_back(c);
    }
    {
        ClickCase c{"AlarmListIgnoresClicks"};
        c.kind = ListingKind::AlarmList;
        c.lines1 = "ТВЦ";
        c.button = "Все каналы";
        c.buttonImage = -1;
        cases.push_back(c);
    }
    {
        // The search view's channel is the text after the comma in lines1.
        ClickCase c = mark("SearchViewChannelAfterTheComma", "ТВЦ");
        c.kind = ListingKind::Search;
        c.lines1 = "Среда, ТВЦ";
        c.button = "Все каналы";
        c.buttonImage = -1;
        cases.push_back(c);
    }
    {
        ClickCase c = mark("ChannelWeekTakesTheButton", "НТВ");
        // In a channel week, lines1 holds the weekday, so the channel comes from the button, whose
        // image is not -1.
        c.lines1 = "Среда";
        c.button = "НТВ";
        c.buttonImage = 3;
        cases.push_back(c);
    }
    {
        ClickCase c = mark("AllChannelsDayTakesColumnOne", "СТС");
        // With the button on all channels (image -1), the channel is read from lines1.
        c.lines1 = "СТС";
        c.button = "Все каналы";
        c.buttonImage = -1;
        cases.push_back(c);
    }
    {
        ClickCase c{"FullListLeavesTheRowUnmarked"};
        c.fullList = true;
        cases.push_back(c);
    }
    {
        ClickCase c{"FullListStillUnmarks"};
        c.fullList = true;
        c.existing = 1;
        c.bell = kBellImage;
        c.action = MarkingAction::Unmark;
        // The matching entry was added after the fillers, so it sits last, at index AlarmCapacity.
        c.alarmIndex = AlarmCapacity;
        cases.push_back(c);
    }
    {
        // Listed unmarked although an entry exists: a second entry is made.
        ClickCase c = mark("UnmarkedRowWithAnEntryMarksAgain", "ТВЦ");
        c.existing = 1;
        cases.push_back(c);
    }
    {
        ClickCase c{"NowViewOpensTheChannelWithAnyButton"};
        c.kind = ListingKind::Now;
        // A Now listing opens the row's channel even on a right click and for a programme already
        // on air.
        c.left = false;
        c.lines1 = "НТВ";
        c.start = at(9, 17, 30);
        c.button = "Все каналы";
        c.buttonImage = -1;
        c.action = MarkingAction::OpenChannel;
        c.channelIndex = 1;
        cases.push_back(c);
    }
    {
        // Opening the channel is all: the future programme is not marked as well.
        ClickCase c{"NowViewDoesNotGoOnToMark"};
        c.kind = ListingKind::Now;
        c.lines1 = "СТС";
        c.button = "Все каналы";
        c.buttonImage = -1;
        c.action = MarkingAction::OpenChannel;
        c.channelIndex = 2;
        cases.push_back(c);
    }
    {
        ClickCase c{"NowViewChannelNotInTheMenu"};
        c.kind = ListingKind::Now;
        // The name is compared exactly here, so "тВЦ" finds no menu channel and the click does
        // nothing.
        c.lines1 = "тВЦ";
        c.button = "Все каналы";
        c.buttonImage = -1;
        cases.push_back(c);
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, MarkingTest, ::testing::ValuesIn(clickCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ListingKindTest, ByTheModeComposed) {
    EXPECT_EQ(listingKind(ViewMode::Now), ListingKind::Now);
    EXPECT_EQ(listingKind(ViewMode::Search), ListingKind::Search);
    EXPECT_EQ(listingKind(ViewMode::AllAlarms), ListingKind::AlarmList);
    EXPECT_EQ(listingKind(ViewMode::TodayAlarms), ListingKind::AlarmList);
    for (int mode : {0, 6, 9, 10, 7}) {
        EXPECT_EQ(listingKind(static_cast<ViewMode>(mode)), ListingKind::Other) << mode;
    }
}

TEST(RowChannelTest, CutTo255) {
    const std::string longName(300, 'n');
    // With button image -1 the name comes from lines1, with image 0 from the button, and in search
    // from after the comma; each way it is cut to 255.
    EXPECT_EQ(rowChannel(ListingKind::Other, longName, "", -1).size(), 255u);
    EXPECT_EQ(rowChannel(ListingKind::Other, "", longName, 0).size(), 255u);
    EXPECT_EQ(rowChannel(ListingKind::Search, cp("Среда, ") + longName, "", -1).size(), 255u);
}

TEST(MarkingEntryTest, TextCutTo255AndTypeKeptAsAByte) {
    Settings settings;
    ListingRow row;
    row.lines4 = std::string(400, 't');
    row.imageIndex4 = 3;
    row.startTime = kSoon;
    const std::string button = cp("ТВЦ");
    const MarkingClick click{ListingKind::Other, true, &row, button, 2, kNow};
    // An empty channel list is enough here because this Other listing takes its channel from the
    // button.
    MarkingDecision decision = TarnList3MouseDown(click, settings, {});
    ASSERT_EQ(decision.action, MarkingAction::Mark);
    EXPECT_EQ(decision.entry.Description, std::string(255, 't'));
    EXPECT_EQ(decision.entry.Type, 3);
    row.imageIndex4 = -1; // no type of its own: the stored "none"
    decision = TarnList3MouseDown(click, settings, {});
    EXPECT_EQ(decision.entry.Type, 14);
}

// A mark and an unmark carried out on the list and the row, as the window does.
TEST(ApplyMarkingTest, MarkSortsAndSetsTheBellUnmarkRemovesTheFirstMatch) {
    Settings settings;
    addAlarm(settings, "ТВЦ", at(9, 20, 0));
    ListingRow row;
    row.lines4 = cp("Новости");
    row.imageIndex4 = 5;
    row.startTime = kSoon;
    const std::string button = cp("ТВЦ");
    const MarkingClick click{ListingKind::Other, true, &row, button, 2, kNow};

    // The new entry at 18:01 sorts before the 20:00 one, and the row gets its bell.
    applyMarking(TarnList3MouseDown(click, settings, {}), settings, row);
    EXPECT_EQ(row.imageIndex1, kBellImage);
    ASSERT_EQ(settings.AlarmCount, 2);
    EXPECT_EQ(settings.Alarms[1].Time, kSoon) << "sorted after the add";

    // The same programme shown again without its bell: a second entry.
    row.imageIndex1 = -1;
    applyMarking(TarnList3MouseDown(click, settings, {}), settings, row);
    ASSERT_EQ(settings.AlarmCount, 3);

    // The row has its bell again, so this click unmarks: the first of the two equal entries goes
    // and the bell clears.
    applyMarking(TarnList3MouseDown(click, settings, {}), settings, row);
    EXPECT_EQ(row.imageIndex1, -1);
    ASSERT_EQ(settings.AlarmCount, 2);
    EXPECT_EQ(findAlarm(settings, button, kSoon), 1) << "only the first of the two went";

    // The entry left behind is gone already (the timer took it): only the bell goes.
    AlarmDelete(settings, 1);
    row.imageIndex1 = kBellImage;
    applyMarking(TarnList3MouseDown(click, settings, {}), settings, row);
    EXPECT_EQ(row.imageIndex1, -1);
    EXPECT_EQ(settings.AlarmCount, 1);
}

} // namespace
} // namespace kanavo::test
