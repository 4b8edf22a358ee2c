#pragma once
// One composed view of the programme listing: its rows, its heading and the column set-up
// the list control takes from it. The window copies it into the list as it stands.

#include "base/DateTime.h"
#include "views/ViewMode.h"

#include <string>
#include <vector>

namespace kanavo {

// What column 1's image numbers refer to.
enum class RowImages {
    Type,       // the programme-type icons (the bell is image 30)
    SmallCanal, // the small channel logos
};

inline constexpr int kBellImage = 30;

// Where a programme stands against a moment: the colour its row is drawn in.
enum class RowTime {
    Plain, // no start time (a message row), or exactly at a bound: the list's own colour
    Past,
    OnAir,
    Future,
};

// Past once `now` is after the end, future while it is before the start, on air strictly
// between the two; where these disagree the later named wins, and a moment exactly on a
// bound is none of them.
RowTime rowTime(TDateTime start, TDateTime end, TDateTime now);

struct ListingRow {
    std::string lines1; // column-1 text (Windows-1251), empty in the views without one
    std::string lines4; // main text
    // The channel of a programme or reminder row, whatever column 1 shows; empty in a
    // message row.
    std::string canal;
    int imageIndex1 = -1;
    int imageIndex4 = -1;
    TDateTime startTime = 0;
    TDateTime endTime = 0;

    // A row that carries a sentence instead of a programme: no images, no times.
    bool isMessage() const { return imageIndex1 == -2; }
    friend bool operator==(const ListingRow&, const ListingRow&) = default;
};

struct Listing {
    // The list holds rows 0..5000; a view that would need more stops adding at the last.
    static constexpr int kCapacity = 5001;

    ViewMode mode = ViewMode::None;
    std::string heading; // LabelDay
    std::vector<ListingRow> rows;
    RowImages images1 = RowImages::Type;
    int col1Width = 0;
    // Whether the end-time column shows: as the settings say (ShowEndTime), except in the
    // alarm lists, whose reminders have no end.
    bool showEndTime = true;
    // The alarm popup menu goes with the list (an alarm list with rows).
    bool alarmPopup = false;
    // The first row whose start lies after the moment of composing, -1 for none; the
    // window scrolls it to the third visible row.
    int firstFutureIndex = -1;
    // The window first scrolls the list back to its top (a day chosen anew).
    bool scrollToTop = false;

    bool full() const { return static_cast<int>(rows.size()) >= kCapacity; }
    // Row `index`; null outside the rows.
    const ListingRow* row(int index) const;
    ListingRow* row(int index);
    RowTime rowTime(int index, TDateTime now) const;
    // The first row with an end that lies before `now`, -1 for none: in the "now" view a
    // programme that has gone off the air.
    int firstEndedRow(TDateTime now) const;
    // Every programme row loses its column-1 image (the reminders were all deleted).
    void clearBells();
    // Appends unless full; false when the row was not taken.
    bool add(ListingRow row);
    // A message row. When the list is mirrored into a control, the row after it must read
    // start time 0 too, so that nothing below counts as a programme to come.
    bool addMessage(std::string text);
};

} // namespace kanavo
