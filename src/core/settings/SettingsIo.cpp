/*
 * Moves the settings between a Settings and a store by walking the settings table, row by row.
 * Each row's kind is dispatched through std::visit with a set of lambdas, and there is one set
 * each for defaults, reads and writes. A load goes through loadedSections() and, within each
 * section, through the rows in table order. Because of that order, a list row sees the values of
 * the rows above it, such as the auto-alarm count before its words. A save goes through
 * savedSections() in the same way and skips any row whose savedWhen test fails.
 */
#include "settings/SettingsIo.h"

#include "base/Cp1251.h"
#include "settings/SettingsTable.h"

#include <algorithm>

namespace kanavo {
namespace {

// Merges the lambdas into one visitor, so std::visit calls the one whose parameter matches the
// row's alternative.
template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };
// Older compilers deduce an aggregate's arguments only by a guide.
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

// The table's fallback is UTF-8 text; it is converted to Windows-1251, and when the conversion
// gives nothing, its bytes are used unchanged.
std::string textFallback(const TextSetting& row) {
    return cp1251::fromUtf8(row.fallback).value_or(std::string(row.fallback));
}

// A row tied to a screen extent ignores row.fallback. For example, Width with screenWidth 1920
// gives 1920.
int integerFallback(const IntegerSetting& row, const LoadEnvironment& environment) {
    switch (row.screen) {
    case ScreenExtent::Width:
        return environment.screenWidth;
    case ScreenExtent::Height:
        return environment.screenHeight;
    case ScreenExtent::None:
        break;
    }
    return row.fallback;
}

// One character per flag, in array order: flags {true, false, true} give "101", the form the load
// reads back.
std::string typeFlagsText(const std::array<bool, kProgrammeTypeCount>& flags) {
    std::string text;
    for (bool on : flags) {
        text += on ? '1' : '0';
    }
    return text;
}

// Resets only rows that own a member; fixed and list rows leave settings untouched. Clearing the
// type flags sets every flag to false.
void applyDefault(const SettingEntry& entry, const LoadEnvironment& environment, Settings& s) {
    std::visit(Overloaded{
                   [&](const BooleanSetting& row) { row.field.of(s) = row.fallback; },
                   [&](const IntegerSetting& row) { row.field.of(s) = integerFallback(row, environment); },
                   [&](const TextSetting& row) { row.field.of(s) = textFallback(row); },
                   [&](const TypeFlagsSetting& row) { row.field.of(s) = {}; },
                   [](const FixedSetting&) {},
                   [](const ListSetting&) {},
               },
               entry.kind);
}

void load(const SettingEntry& entry, const SectionReader& section, const LoadEnvironment& environment,
          Settings& s) {
    std::visit(
        Overloaded{
            [&](const BooleanSetting& row) { row.field.of(s) = section.boolean(entry.name, row.fallback); },
            [&](const IntegerSetting& row) {
                // A stored number is held inside the row's bounds: "Alarm minute" stored as 150
                // with bounds 0..99 gives 99. A missing or non-decimal value takes the fallback
                // unclamped.
                const std::optional<int> stored = section.integer(entry.name);
                row.field.of(s) =
                    stored ? std::clamp(*stored, row.lowest, row.highest) : integerFallback(row, environment);
            },
            [&](const TextSetting& row) {
                // A missing text and a text that the row's accepts test refuses both take the
                // fallback. For example, a "Time begin" that parseDayStart cannot read takes
                // DefaultDayStart.
                std::optional<std::string> stored = section.text(entry.name);
                row.field.of(s) =
                    stored && (!row.accepts || row.accepts(*stored)) ? std::move(*stored) : textFallback(row);
            },
            [&](const TypeFlagsSetting& row) {
                // A missing value reads as "". A text whose length differs from the flag count
                // sets every flag to false, and only a '1' at position k sets flag k.
                const std::string stored = section.text(entry.name, "");
                auto& flags = row.field.of(s);
                for (std::size_t k = 0; k < flags.size(); ++k) {
                    flags[k] = stored.size() == flags.size() && stored[k] == '1';
                }
            },
            [](const FixedSetting&) {},
            [&](const ListSetting& list) { list.load(section, environment, s); },
        },
        entry.kind);
}

void save(const SettingEntry& entry, const Settings& s, SectionWriter& section) {
    // Rows with a savedWhen test are written only when it passes; the "Form position" rows use
    // this to skip values while the window is maximised or parked.
    if (entry.savedWhen && !entry.savedWhen(s)) {
        return;
    }
    std::visit(
        Overloaded{
            [&](const BooleanSetting& row) { section.boolean(entry.name, row.field.in(s)); },
            [&](const IntegerSetting& row) {
                // The member is clamped on the way out too, so an out-of-range value in memory
                // reaches the file only at its nearer bound.
                section.integer(entry.name, std::clamp(row.field.in(s), row.lowest, row.highest));
            },
            [&](const TextSetting& row) { section.text(entry.name, row.field.in(s)); },
            [&](const TypeFlagsSetting& row) { section.text(entry.name, typeFlagsText(row.field.in(s))); },
            [&](const FixedSetting& row) { section.text(entry.name, row.text); },
            [&](const ListSetting& list) { list.save(s, section); },
        },
        entry.kind);
}

// One SectionReader serves the whole section; rows of other sections are skipped, so this
// section's rows are read in table order.
void loadSection(const SettingsStore& store, std::string_view name, const LoadEnvironment& environment,
                 Settings& s) {
    const SectionReader section(store, name);
    for (const SettingEntry& entry : settingEntries()) {
        if (entry.section == name) {
            load(entry, section, environment, s);
        }
    }
}

} // namespace

// Visits every row of every section, not only the loaded ones; list contents are left as they are.
void applySettingDefaults(Settings& settings, const LoadEnvironment& environment) {
    for (const SettingEntry& entry : settingEntries()) {
        applyDefault(entry, environment, settings);
    }
}

// Starts from a default-constructed Settings; only sections in loadedSections() are read, so
// "Version" is never loaded.
Settings loadSettings(const SettingsStore& store, const LoadEnvironment& environment) {
    Settings s;
    for (std::string_view name : loadedSections()) {
        loadSection(store, name, environment, s);
    }
    return s;
}

// A SectionWriter is made per section in savedSections() order, and each row of that section is
// written through it in table order.
void saveSettings(const Settings& settings, SettingsStore& store) {
    for (std::string_view name : savedSections()) {
        SectionWriter section(store, name);
        for (const SettingEntry& entry : settingEntries()) {
            if (entry.section == name) {
                save(entry, settings, section);
            }
        }
    }
}

bool readSingleInstance(const SettingsStore& store) {
    // The section alone, by the same rows as a full load.
    Settings s;
    // An empty LoadEnvironment is enough because this section has no screen-extent rows and no
    // list rows. All of its rows are read, but only SingleInstance is returned.
    loadSection(store, SetupOptionSection, {}, s);
    return s.SingleInstance;
}

} // namespace kanavo
