/*
 * Holds the settings table as a constexpr array of rows, plus the section orders for load and
 * save. Small builder templates turn a member path into a SettingField together with its fallback
 * and bounds. Within a section, rows sit in the order they are read and written, and a list row
 * sits where its values belong. windowShown and windowPlaced decide which "Form position" rows a
 * save writes.
 */
#include "settings/SettingsTable.h"

#include "base/Version.h"
#include "download/ServerAddress.h"
#include "settings/DayStart.h"
#include "settings/SettingsLists.h"

namespace kanavo {
namespace {

constexpr std::string_view kVersion = "Version";
constexpr std::string_view kSetupOption = SetupOptionSection;
constexpr std::string_view kFormPosition = "Form position";
constexpr std::string_view kSetupPanel = "Setup panel";
constexpr std::string_view kSetupCanal = "Setup canal";
constexpr std::string_view kSetupAlarm = "Setup alarm";
constexpr std::string_view kPrinterOption = "Printer option";

// The builders take a member path such as <&S::Form, &F::Left>; integer bounds default to the
// whole int range.
template <auto... Path> constexpr BooleanSetting boolean(bool fallback) {
    return {settingField<Path...>(), fallback};
}

template <auto... Path>
constexpr IntegerSetting integer(int fallback, int lowest = INT_MIN, int highest = INT_MAX) {
    return {settingField<Path...>(), fallback, lowest, highest};
}

// The 0 fallback is never used, because integerFallback returns the screen size for these rows.
template <auto... Path> constexpr IntegerSetting screenExtent(ScreenExtent screen) {
    return {settingField<Path...>(), 0, INT_MIN, INT_MAX, screen};
}

template <auto... Path>
constexpr TextSetting text(std::string_view fallback, bool (*accepts)(std::string_view) = nullptr) {
    return {settingField<Path...>(), fallback, accepts};
}

// "Time begin" is accepted only when parseDayStart reads it.
bool isDayStart(std::string_view text) {
    return parseDayStart(text).has_value();
}

// A maximised close writes "Maximize" alone and keeps the bounds of the last normal
// close; a window still parked after a minimised start writes nothing here.
bool windowShown(const Settings& s) {
    // When the window is maximised, this passes and windowPlaced fails, so only "Maximize" is
    // written. When it is parked and not maximised, both fail and nothing is written. Otherwise
    // all five rows are written.
    return s.Form.Maximize || s.Form.Left != ParkedLeft;
}
bool windowPlaced(const Settings& s) {
    return !s.Form.Maximize && s.Form.Left != ParkedLeft;
}

using S = Settings;
using F = FormPosition;
using P = PanelSetup;

// Row order matters within a section. "Auto alarm count" must stay above the auto-alarm list,
// because loadAutoAlarmWords reads s.AutoAlarmCount, which the load has filled only for rows above
// it. The "Version" row writes kProgramVersion on every save.
constexpr SettingEntry kEntries[] = {
    {kVersion, "Version", FixedSetting{kProgramVersion}},

    {kSetupOption, "Auto delete knv file", boolean<&S::AutoDeleteOld>(true)},
    {kSetupOption, "Proxy", boolean<&S::UseProxy>(false)},
    {kSetupOption, "Proxy com", text<&S::ProxyHost>("<введите имя прокси-сервера>")},
    {kSetupOption, "Proxy port", integer<&S::ProxyPort>(3128)},
    {kSetupOption, "Server", text<&S::Server>(kDefaultServer)},
    {kSetupOption, "AutoLoad", boolean<&S::StartWithWindows>(false)},
    {kSetupOption, "Time begin", text<&S::DayStartTime>(DefaultDayStart, isDayStart)},
    {kSetupOption, "Info tip", boolean<&S::ShowInfoTip>(true)},
    {kSetupOption, "Info tip count", integer<&S::InfoTipCount>(0)},
    {kSetupOption, "Load minimized", boolean<&S::LoadMinimized>(false)},
    {kSetupOption, "Skin", text<&S::SkinName>("")},
    {kSetupOption, "Confirm quit", boolean<&S::ConfirmQuit>(true)},
    {kSetupOption, "Two copies", boolean<&S::SingleInstance>(true)},
    {kSetupOption, "Minimize tray", boolean<&S::MinimizeTray>(true)},
    {kSetupOption, "View end", boolean<&S::ShowEndTime>(true)},
    {kSetupOption, "View lines", boolean<&S::ShowGridLines>(true)},
    {kSetupOption, "View type", boolean<&S::ShowTypeIcons>(true)},
    {kSetupOption, "View canal", integer<&S::ChannelFilter>(0)},
    {kSetupOption, "Color fast canal", boolean<&S::ColorLogos>(false)},

    // "Maximize" first: it is the one value a maximised close writes.
    {kFormPosition, "Maximize", boolean<&S::Form, &F::Maximize>(true), windowShown},
    {kFormPosition, "Left", integer<&S::Form, &F::Left>(0), windowPlaced},
    {kFormPosition, "Top", integer<&S::Form, &F::Top>(0), windowPlaced},
    {kFormPosition, "Width", screenExtent<&S::Form, &F::Width>(ScreenExtent::Width), windowPlaced},
    {kFormPosition, "Height", screenExtent<&S::Form, &F::Height>(ScreenExtent::Height), windowPlaced},

    // Places are kept as stored: the window leaves a panel in its design place for a
    // number it does not know.
    {kSetupPanel, "types", TypeFlagsSetting{settingField<&S::Panels, &P::TypeHidden>()}},
    {kSetupPanel, "fastcanal", integer<&S::Panels, &P::FastCanalPlace>(1)},
    {kSetupPanel, "typesext", integer<&S::Panels, &P::TypesExtPlace>(1)},
    {kSetupPanel, "panelsearch", integer<&S::Panels, &P::SearchPlace>(1)},
    {kSetupPanel, "panelcanal", integer<&S::Panels, &P::CanalPanelWidth>(90)},
    {kSetupPanel, "paneltype", integer<&S::Panels, &P::TypePanelWidth>(150)},

    {kSetupCanal, "Custom clock", boolean<&S::PerChannelShift>(false)},
    {kSetupCanal, "Clock", integer<&S::TimeZoneShift>(0)},
    {kSetupCanal, {}, ListSetting{loadChannelPrefs, saveChannelPrefs}},

    {kSetupAlarm, "Auto alarm", boolean<&S::AutoAlarmOn>(false)},
    {kSetupAlarm, "Auto alarm count", integer<&S::AutoAlarmCount>(0, 0, AutoAlarmCapacity)},
    {kSetupAlarm, {}, ListSetting{loadAutoAlarmWords, saveAutoAlarmWords}},
    {kSetupAlarm, "Alarm", boolean<&S::AlarmOn>(true)},
    {kSetupAlarm, "Alarm sound", boolean<&S::AlarmSound>(false)},
    {kSetupAlarm, "Alarm sound cycle", boolean<&S::AlarmSoundLoop>(false)},
    {kSetupAlarm, "Alarm sound file", text<&S::AlarmSoundFile>("")},
    // The dialog's two digits.
    {kSetupAlarm, "Alarm minute", integer<&S::AlarmLead>(0, 0, 99)},
    {kSetupAlarm, {}, ListSetting{loadAlarms, saveAlarms}},

    {kPrinterOption, "Album", boolean<&S::PrintLandscape>(false)},
    {kPrinterOption, "New day", boolean<&S::PrintNewDayPage>(false)},
    {kPrinterOption, "Column", integer<&S::PrintColumns>(3)},
    {kPrinterOption, "String offset", integer<&S::PrintLineSpacing>(0)},
    {kPrinterOption, "Max symbols", integer<&S::PrintTextLimit>(0)},
    {kPrinterOption, "Left offset", integer<&S::PrintMarginLeft>(20)},
    {kPrinterOption, "Right offset", integer<&S::PrintMarginRight>(20)},
    {kPrinterOption, "Top offset", integer<&S::PrintMarginTop>(20)},
    {kPrinterOption, "Bottom offset", integer<&S::PrintMarginBottom>(20)},
    {kPrinterOption, "Font name", text<&S::PrintFontName>("")},
    {kPrinterOption, "Font size", integer<&S::PrintFontSize>(10)},
    {kPrinterOption, "Font style", text<&S::PrintFontStyle>("0000")},
};

// "Version" is left out here because its row is never read; the save puts it first and "Form
// position" ahead of "Setup option".
constexpr std::string_view kLoadedSections[] = {kSetupOption, kFormPosition, kSetupPanel,
                                                kSetupCanal,  kSetupAlarm,   kPrinterOption};
constexpr std::string_view kSavedSections[] = {kVersion,    kFormPosition, kSetupOption,  kSetupPanel,
                                               kSetupCanal, kSetupAlarm,   kPrinterOption};

} // namespace

// The spans view static arrays, so they stay valid for the whole run.
std::span<const SettingEntry> settingEntries() {
    return kEntries;
}

std::span<const std::string_view> loadedSections() {
    return kLoadedSections;
}

std::span<const std::string_view> savedSections() {
    return kSavedSections;
}

} // namespace kanavo
