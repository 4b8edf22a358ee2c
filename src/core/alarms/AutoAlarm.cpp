/*
 * Turns the keyword list into reminders: each keyword line becomes a KeywordEntry of lower-cased
 * words, and MenuAutoAlarmApplyClick walks from today through day 6, every channel and each dated
 * programme, adding an entry for each future programme whose lowered line holds every word of some
 * keyword. Programmes already listed by channel and start are skipped, and the list is re-sorted
 * after each channel whose programmes were found.
 */
#include "alarms/AutoAlarm.h"

#include "alarms/AlarmList.h"
#include "base/Cp1251.h"
#include "schedule/DatedProgrammes.h"
#include "settings/ChannelPrefs.h"

#include <algorithm>

namespace kanavo {
namespace {

constexpr std::size_t kShortStringLimit = 255;

} // namespace

KeywordEntry::KeywordEntry(std::string_view entry) {
    const std::string lower = cp1251::toLower(entry);
    std::string_view rest = lower;
    // Each part takes the next blank-separated word; once the words run out it repeats the first,
    // so "news" fills every part with "news". Words past the last part are ignored.
    for (std::string& part : m_parts) {
        // An empty entry leaves the first part empty as it copies itself; a leading blank or two
        // blanks in a row also give an empty part.
        if (rest.empty()) {
            part = m_parts[0];
        } else if (const std::size_t blank = rest.find(' '); blank != std::string_view::npos) {
            part = std::string(rest.substr(0, blank));
            rest.remove_prefix(blank + 1);
        } else {
            part = std::string(rest);
            rest = {};
        }
        // An empty part is found nowhere, so the entry can never match.
        m_usable = m_usable && !part.empty();
    }
}

bool KeywordEntry::matches(std::string_view lowerLine) const {
    return m_usable && std::all_of(m_parts.begin(), m_parts.end(), [lowerLine](const std::string& part) {
               return lowerLine.find(part) != std::string_view::npos;
           });
}

int MenuAutoAlarmApplyClick(const AutoAlarmWeek& week, Settings& settings, TDateTime now) {
    const int keywordCount = std::clamp(settings.AutoAlarmCount, 0, AutoAlarmCapacity);
    if (keywordCount == 0 || week.schedule == nullptr || week.channels == nullptr) {
        return 0;
    }
    std::vector<KeywordEntry> keywords;
    keywords.reserve(static_cast<std::size_t>(keywordCount));
    for (int k = 1; k <= keywordCount; ++k) {
        keywords.emplace_back(settings.AutoAlarmWords[static_cast<std::size_t>(k)]);
    }
    auto matchesAny = [&keywords](std::string_view lowerLine) {
        return std::any_of(keywords.begin(), keywords.end(),
                           [lowerLine](const KeywordEntry& k) { return k.matches(lowerLine); });
    };

    const ScheduleText& text = *week.schedule;
    int added = 0;
    for (int day = dayOfWeek(now); day <= 6; ++day) {
        for (const WeekChannel& channel : *week.channels) {
            // The channel is cut to 255 as an entry stores it, and the duplicate check compares
            // that cut name.
            const std::string canal = channel.name.substr(0, kShortStringLimit);
            // Dated as the listing dates them, so that each reminder is a programme the
            // listing shows, at the start it shows, with its bell.
            const bool found = forEachDatedProgramme(
                text, channel.name, day, week.WeekStart, day, channelShift(settings, channel.name),
                [&](const DatedProgramme& programme) {
                    // A type code outside the fifteen types would not fit an entry's type
                    // (below "(" it is negative), and the listing never shows such a line.
                    const int type = programme.entry->type;
                    if (type < 0 ||
                        !matchesAny(text.lowerLine(programme.entry->line).substr(0, kShortStringLimit))) {
                        return;
                    }
                    // A programme starting at or before now is skipped, as is one whose channel
                    // and start already have an entry, so a second run adds nothing new.
                    if (!(programme.start > now) || findAlarm(settings, canal, programme.start) != 0) {
                        return;
                    }
                    TAlarmEntry entry{programme.start, canal,
                                      std::string(programme.entry->title.substr(0, kShortStringLimit)),
                                      static_cast<std::uint8_t>(type)};
                    // A full list refuses the entry and it is not counted; the loops still run to
                    // their end.
                    if (AlarmAdd(settings, std::move(entry))) {
                        ++added;
                    }
                });
            if (!found) {
                continue;
            }
            AlarmSort(settings);
        }
    }
    return added;
}

} // namespace kanavo
