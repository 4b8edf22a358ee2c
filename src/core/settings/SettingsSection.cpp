/*
 * Implements SectionReader's reads over the store. The integer and Boolean reads all go through
 * text, so the length cut comes before parsing. parseSettingInteger is the strict decimal parser
 * they share.
 */
#include "settings/SettingsSection.h"

#include <charconv>

namespace kanavo {

std::optional<std::string> SectionReader::text(std::string_view name) const {
    std::optional<std::string> value = m_store.readValue(m_section, name);
    // resize counts bytes, and a Windows-1251 text has one byte per character.
    if (value && value->size() > SettingTextLimit) {
        value->resize(SettingTextLimit);
    }
    return value;
}

std::string SectionReader::text(std::string_view name, std::string_view fallback) const {
    std::optional<std::string> value = text(name);
    return value ? std::move(*value) : std::string(fallback);
}

std::optional<int> SectionReader::integer(std::string_view name) const {
    const std::optional<std::string> value = text(name);
    return value ? parseSettingInteger(*value) : std::nullopt;
}

std::optional<int> parseSettingInteger(std::string_view text) {
    // from_chars rejects a leading '+', so one '+' is removed here. "+-5" is refused instead of
    // read as -5, and a lone "+" ends up empty.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) {
            return std::nullopt;
        }
    }
    if (text.empty()) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Refuses any text that is not all digits after the sign, such as "12a" or " 12", and any
    // value outside int, which from_chars reports as result_out_of_range.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace kanavo
