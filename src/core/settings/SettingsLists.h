#pragma once
// The numbered values of the settings file, each list with its value names and the
// default of its items. A value name is a prefix, the decimal number and maybe a suffix,
// without blanks or leading zeros ("Canal0", "Canal clock12", "Alarm1time").

#include "settings/SettingsIo.h"
#include "settings/SettingsSection.h"

namespace kanavo {

// "Canal" n and "Canal clock" n from n = 0 up to the first missing or empty name, at
// most ChannelCapacity of them. A save writes every entry of ChannelPrefs and removes
// none, so the list in the file never shrinks.
void loadChannelPrefs(const SectionReader& section, const LoadEnvironment& environment, Settings& s);
void saveChannelPrefs(const Settings& s, SectionWriter& section);

// "Autoalarm" k for k = 1 .. AutoAlarmCount.
void loadAutoAlarmWords(const SectionReader& section, const LoadEnvironment& environment, Settings& s);
void saveAutoAlarmWords(const Settings& s, SectionWriter& section);

// "Alarm count", then per alarm n its time, channel, text and type. The load keeps, in
// their stored order, the alarms that start after the moment of the load and have both
// a channel and a text; a save numbers the alarms held from 1.
void loadAlarms(const SectionReader& section, const LoadEnvironment& environment, Settings& s);
void saveAlarms(const Settings& s, SectionWriter& section);

} // namespace kanavo
