#pragma once
// One section of a settings store seen as typed values: texts cut to SettingTextLimit,
// integers that must be plain decimal text, Booleans stored "0"/"1" and read as integers
// (anything but 0 is true). A value that is missing or does not read takes the fallback.

#include "settings/Settings.h"
#include "settings/SettingsStore.h"

#include <optional>
#include <string>
#include <string_view>

namespace kanavo {

class SectionReader {
public:
    SectionReader(const SettingsStore& store, std::string_view section)
        : m_store(store), m_section(section) {}

    std::optional<std::string> text(std::string_view name) const;
    std::string text(std::string_view name, std::string_view fallback) const;
    std::optional<int> integer(std::string_view name) const;
    int integer(std::string_view name, int fallback) const { return integer(name).value_or(fallback); }
    bool boolean(std::string_view name, bool fallback) const { return integer(name, fallback ? 1 : 0) != 0; }

private:
    const SettingsStore& m_store;
    std::string_view m_section;
};

class SectionWriter {
public:
    SectionWriter(SettingsStore& store, std::string_view section) : m_store(store), m_section(section) {}

    void text(std::string_view name, std::string_view value) { m_store.writeValue(m_section, name, value); }
    void integer(std::string_view name, int value) { text(name, std::to_string(value)); }
    void boolean(std::string_view name, bool value) { text(name, value ? "1" : "0"); }

private:
    SettingsStore& m_store;
    std::string_view m_section;
};

// The decimal integer of the text (optional sign, digits, nothing else, 32-bit range).
std::optional<int> parseSettingInteger(std::string_view text);

} // namespace kanavo
