/*
 * Holds one composed view's rows and classifies a row's times against a moment. Rows are reached
 * by index with range checks, and additions stop at kCapacity. A message row is an ordinary row
 * marked by imageIndex1 -2.
 */
#include "views/Listing.h"

#include <utility>

namespace kanavo {

RowTime rowTime(TDateTime start, TDateTime end, TDateTime now) {
    if (start == 0) {
        return RowTime::Plain;
    }
    if (start < now && now < end) {
        return RowTime::OnAir;
    }
    if (now < start) {
        return RowTime::Future;
    }
    // Example with start 10 and end 12: now 11 is on air, now 9 is future, now 13 is past, and now
    // 12 falls through every test to Plain.
    return now > end ? RowTime::Past : RowTime::Plain;
}

const ListingRow* Listing::row(int index) const {
    return index >= 0 && index < static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(index)]
                                                               : nullptr;
}

ListingRow* Listing::row(int index) {
    return index >= 0 && index < static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(index)]
                                                               : nullptr;
}

RowTime Listing::rowTime(int index, TDateTime now) const {
    const ListingRow* shown = row(index);
    return shown ? kanavo::rowTime(shown->startTime, shown->endTime, now) : RowTime::Plain;
}

int Listing::firstEndedRow(TDateTime now) const {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].endTime != 0 && rows[i].endTime < now) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Listing::clearBells() {
    for (ListingRow& shown : rows) {
        if (!shown.isMessage()) {
            shown.imageIndex1 = -1;
        }
    }
}

bool Listing::add(ListingRow row) {
    if (full()) {
        return false;
    }
    rows.push_back(std::move(row));
    return true;
}

bool Listing::addMessage(std::string text) {
    ListingRow row;
    row.lines4 = std::move(text);
    // The -2 marker is what isMessage tests, and clearBells skips such rows, so the marker
    // survives it.
    row.imageIndex1 = -2;
    return add(std::move(row));
}

} // namespace kanavo
