#pragma once
// Every setting the program keeps between runs, under the names the rest of the program
// uses for them. Texts are Windows-1251, at most SettingTextLimit characters once loaded.
// The values are plain data: whoever owns a setting reads and changes it here, and only
// a save (SettingsIo.h) makes a change permanent.
//
// A default-constructed Settings is a first run, except for the window's width and
// height, which default to the primary screen and are filled in by the load. Names,
// defaults and bounds of the values are in the settings table (SettingsTable.h); the
// members start at zero until the table fills them.

#include "alarms/AlarmEntry.h"
#include "schedule/ProgrammeType.h"

#include <array>
#include <string>
#include <vector>

namespace kanavo {

inline constexpr std::size_t SettingTextLimit = 255;
// ChannelPrefs holds at most this many names: ChannelShift has positions 0..200.
inline constexpr int ChannelCapacity = 201;
// AutoAlarmWords positions 1..200.
inline constexpr int AutoAlarmCapacity = 200;
// The main window's left coordinate while it waits off-screen after a minimised start.
inline constexpr int ParkedLeft = -5555;

// Section "Form position". The load fills it from the file; the window applies it (or,
// with LoadMinimized, keeps it as its parked bounds and stays at ParkedLeft). Before a
// save the window puts its own state here: Maximize when it is maximised, otherwise its
// bounds, with Left = ParkedLeft while it is still parked.
struct FormPosition {
    int Left{};
    int Top{};
    int Width{};
    int Height{};
    bool Maximize{};

    friend bool operator==(const FormPosition&, const FormPosition&) = default;
};

// Section "Setup panel". Loaded as stored; the window applies the places it knows
// (0..4, search 0..2; any other number leaves a panel where the design puts it) and the
// type filter, and before a save puts back what its menus and panels show.
struct PanelSetup {
    // Position k: programme type k is switched off by the type filter.
    std::array<bool, kProgrammeTypeCount> TypeHidden{};
    int FastCanalPlace{}; // 0 not shown, 1 top, 2 bottom, 3 left, 4 right
    int TypesExtPlace{};  // same numbering, the programme-type panel
    int SearchPlace{};    // 0 not shown, 1 top, 2 bottom
    int CanalPanelWidth{};
    int TypePanelWidth{};

    friend bool operator==(const PanelSetup&, const PanelSetup&) = default;
};

struct Settings {
    Settings();

    // "Setup option"
    bool AutoDeleteOld{};
    bool UseProxy{};
    std::string ProxyHost;
    int ProxyPort{};
    std::string Server; // the download server's base address
    bool StartWithWindows{};
    std::string DayStartTime;
    bool ShowInfoTip{};
    int InfoTipCount{};
    bool LoadMinimized{};
    std::string SkinName;
    bool ConfirmQuit{};
    bool SingleInstance{};
    bool MinimizeTray{};
    bool ShowEndTime{};
    bool ShowGridLines{};
    bool ShowTypeIcons{};
    int ChannelFilter{}; // 0 all, 1 central, 2 selected
    bool ColorLogos{};

    FormPosition Form;
    PanelSetup Panels;

    // "Setup canal"
    bool PerChannelShift{};
    int TimeZoneShift{};
    // Every channel ever seen, in the user's order, "*" before one that is not selected;
    // at most ChannelCapacity names. ChannelShift[i] belongs to ChannelPrefs[i].
    std::vector<std::string> ChannelPrefs;
    std::array<int, ChannelCapacity> ChannelShift{};

    // "Setup alarm"
    bool AutoAlarmOn{};
    int AutoAlarmCount{};                                          // 0 .. AutoAlarmCapacity
    std::array<std::string, AutoAlarmCapacity + 1> AutoAlarmWords; // positions 1 .. count
    bool AlarmOn{};
    bool AlarmSound{};
    bool AlarmSoundLoop{};
    std::string AlarmSoundFile;
    int AlarmLead{}; // minutes
    AlarmTable Alarms{};
    int AlarmCount{}; // entries 1 .. AlarmCount of Alarms

    // "Printer option"
    bool PrintLandscape{};
    bool PrintNewDayPage{};
    int PrintColumns{};
    int PrintLineSpacing{};
    int PrintTextLimit{};
    int PrintMarginLeft{};
    int PrintMarginRight{};
    int PrintMarginTop{};
    int PrintMarginBottom{};
    std::string PrintFontName;
    int PrintFontSize{};
    std::string PrintFontStyle; // bold, italic, underline, strike-out

    friend bool operator==(const Settings&, const Settings&) = default;
};

} // namespace kanavo
