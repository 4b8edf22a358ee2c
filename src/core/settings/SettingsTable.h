#pragma once
// Every value of the settings file, once: its section, its name, the member of Settings
// it fills, its kind, its default and its bounds. Loading, saving and the defaults of a
// new Settings all walk this table, so a new plain setting is one row. Values numbered
// within a section (channels, keywords, alarms) keep code of their own
// (SettingsLists.h), which the table calls at its place among the rows.

#include "settings/SettingsIo.h"
#include "settings/SettingsSection.h"

#include <array>
#include <climits>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace kanavo {

// One member of Settings, however deep it sits (Settings::Form, then FormPosition::Left).
template <class T> struct SettingField {
    T& (*of)(Settings&);
    const T& (*in)(const Settings&);
};

template <auto... Path> constexpr auto settingField() {
    using T = std::remove_cvref_t<decltype((std::declval<Settings&>().*....*Path))>;
    return SettingField<T>{[](Settings& s) -> T& { return (s.*....*Path); },
                           [](const Settings& s) -> const T& { return (s.*....*Path); }};
}

struct BooleanSetting {
    SettingField<bool> field;
    bool fallback;
};

// With no stored value the window takes the primary screen's size.
enum class ScreenExtent { None, Width, Height };

// A stored number outside lowest..highest is held to the nearer bound, and so is a
// member outside them when it is saved.
struct IntegerSetting {
    SettingField<int> field;
    int fallback = 0;
    int lowest = INT_MIN;
    int highest = INT_MAX;
    ScreenExtent screen = ScreenExtent::None;
};

// The fallback is written as it reads (UTF-8) and held in Windows-1251 like every text.
// A stored text that `accepts` refuses takes the fallback.
struct TextSetting {
    SettingField<std::string> field;
    std::string_view fallback;
    bool (*accepts)(std::string_view) = nullptr;
};

// One "0"/"1" character per programme type, "1" for a type that is switched off; a text
// of another length reads as every type on.
struct TypeFlagsSetting {
    SettingField<std::array<bool, kProgrammeTypeCount>> field;
};

// Written on every save, never read.
struct FixedSetting {
    std::string_view text;
};

// Values numbered within the section, read and written by code of their own.
struct ListSetting {
    void (*load)(const SectionReader&, const LoadEnvironment&, Settings&);
    void (*save)(const Settings&, SectionWriter&);
};

struct SettingEntry {
    std::string_view section;
    std::string_view name; // empty for a list: its code names the values
    std::variant<BooleanSetting, IntegerSetting, TextSetting, TypeFlagsSetting, FixedSetting, ListSetting>
        kind;
    // When given, a save writes the value only when this holds.
    bool (*savedWhen)(const Settings&) = nullptr;
};

inline constexpr std::string_view SetupOptionSection = "Setup option";

// The rows in the order a section reads and writes them.
std::span<const SettingEntry> settingEntries();
// The sections in the order a load reads them and in the order a save writes them.
std::span<const std::string_view> loadedSections();
std::span<const std::string_view> savedSections();

} // namespace kanavo
