// The rows of a listing as the window reads them back: by index, by their state against the
// clock, and the bells taken off all at once.
#include "views/Listing.h"

#include <gtest/gtest.h>

using namespace kanavo;

namespace {

// One hour on Wednesday 09.12, 20:00 to 21:00, shared by the cases below.
const TDateTime kStart = encodeDate(2026, 12, 9) + encodeTime(20, 0);
const TDateTime kEnd = encodeDate(2026, 12, 9) + encodeTime(21, 0);

// bell goes to imageIndex1; the default -1 means no bell.
ListingRow programme(TDateTime start, TDateTime end, int bell = -1) {
    ListingRow row;
    row.lines4 = "title";
    row.startTime = start;
    row.endTime = end;
    row.imageIndex1 = bell;
    return row;
}

} // namespace

// The bounds are exclusive: exactly at start or end a row is Plain, and so is a message row with
// start 0. A row with end 0 is never OnAir; it is Future before its start and Past after it.
TEST(ListingTest, RowTimeAgainstTheClock) {
    struct Case {
        const char* name;
        TDateTime start, end, now;
        RowTime expected;
    };
    const TDateTime minute = encodeTime(0, 1);
    const Case cases[] = {
        {"message row", 0, 0, kStart, RowTime::Plain},
        {"before the start", kStart, kEnd, kStart - minute, RowTime::Future},
        {"exactly at the start", kStart, kEnd, kStart, RowTime::Plain},
        {"on air", kStart, kEnd, kStart + minute, RowTime::OnAir},
        {"exactly at the end", kStart, kEnd, kEnd, RowTime::Plain},
        {"after the end", kStart, kEnd, kEnd + minute, RowTime::Past},
        {"reminder without an end, begun", kStart, 0, kStart + minute, RowTime::Past},
        {"reminder without an end, to come", kStart, 0, kStart - minute, RowTime::Future},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rowTime(c.start, c.end, c.now), c.expected) << c.name;
    }
}

// row() returns nullptr outside 0..size-1, and rowTime on such an index answers Plain.
TEST(ListingTest, RowsAreFoundByIndexOnly) {
    Listing listing;
    listing.add(programme(kStart, kEnd));
    listing.addMessage("no data");
    ASSERT_NE(listing.row(1), nullptr);
    EXPECT_TRUE(listing.row(1)->isMessage());
    EXPECT_EQ(listing.row(-1), nullptr);
    EXPECT_EQ(listing.row(2), nullptr);
    EXPECT_EQ(listing.rowTime(0, kStart + encodeTime(0, 1)), RowTime::OnAir);
    EXPECT_EQ(listing.rowTime(5, kStart), RowTime::Plain);
}

// Returns the first row, in list order, that ended before now, passing over the message row. At
// kEnd nothing has ended; a minute later only row 2 has; at kEnd + 2 both rows have, so row 1 is
// returned.
TEST(ListingTest, FirstEndedRowSkipsRowsWithoutAnEnd) {
    Listing listing;
    listing.addMessage("no data");
    listing.add(programme(kStart, kEnd + 1));
    listing.add(programme(kStart - 1, kEnd));
    EXPECT_EQ(listing.firstEndedRow(kEnd), -1);
    EXPECT_EQ(listing.firstEndedRow(kEnd + encodeTime(0, 1)), 2);
    EXPECT_EQ(listing.firstEndedRow(kEnd + 2), 1);
}

// Only bells are taken off; the message row keeps what marks it as a message.
TEST(ListingTest, ClearingBellsKeepsMessageRows) {
    Listing listing;
    listing.add(programme(kStart, kEnd, kBellImage));
    listing.addMessage("no data");
    listing.add(programme(kStart, kEnd));
    listing.clearBells();
    EXPECT_EQ(listing.rows[0].imageIndex1, -1);
    EXPECT_TRUE(listing.rows[1].isMessage());
    EXPECT_EQ(listing.rows[2].imageIndex1, -1);
}
