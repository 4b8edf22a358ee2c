/*
 * Assembles a weekly file in memory: the text header from makeWeekHeader comes first, and then
 * ContainerWriter saves the schedule stream followed by one stream per banner, compressed unless
 * store is set. Banner addresses are checked while the streams are added, so a bad one throws
 * before any file bytes are written.
 */
#include "weekwriter/WeeklyFileWriter.h"

#include "base/Cp1251.h"
#include "weekwriter/ContainerWriter.h"

#include <stdexcept>

namespace kanavo {

std::string makeWeekHeader(TDateTime monday) {
    // The two free characters after the magic carry the minor version and a blank.
    return std::string(kWeekMagic) + "1 " + formatWeekCaption({monday, monday + 6}) + "\r\n";
}

std::vector<std::uint8_t> writeWeeklyFile(TDateTime monday, const WeekContent& content, bool store) {
    ContainerWriter streams;
    streams.Compressed = !store;
    streams.AddStream(kScheduleStreamName,
                      std::vector<std::uint8_t>(content.schedule.begin(), content.schedule.end()));
    for (const Banner& banner : content.banners) {
        // The comparison ignores letter case in cp1251, so a banner whose address differs from the
        // schedule's name only in case is refused as well.
        if (banner.address.empty() || cp1251::equalsIgnoreCase(banner.address, kScheduleStreamName)) {
            throw std::invalid_argument("a banner needs an address other than the schedule's stream name");
        }
        streams.AddStream(banner.address, banner.gif);
    }
    const std::string header = makeWeekHeader(monday);
    MemoryStream file;
    file.write(header.data(), header.size());
    streams.SaveToStream(file);
    // Moving the buffer out avoids copying the whole file; the local stream is not used
    // afterwards.
    return std::move(file.buffer());
}

} // namespace kanavo
