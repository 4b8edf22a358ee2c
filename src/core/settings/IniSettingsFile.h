#pragma once
// The settings file on disk: read whole when opened, changed in memory, written back
// whole and atomically by save(). Whatever stands at the path, the store opens with what
// it could read, so the program always starts; and a file that was not read whole as
// settings, or that its permissions keep from being written, is never replaced
// silently: the save keeps it beside under a name of its own (setAsidePath) first.

#include "settings/AtomicFile.h"
#include "settings/IniDocument.h"

#include <filesystem>

namespace kanavo {

class IniSettingsFile final : public SettingsStore {
public:
    // What the store found at its path when it was opened.
    enum class Condition {
        Missing,    // nothing there yet: a first run
        Sound,      // read whole as settings
        Damaged,    // read, but parts of it are not settings text (binary, cut short)
        Unreadable, // the system would not give its bytes; readError() says why
        ReadOnly,   // sound, but its permissions forbid writing it
        NotAFile,   // a folder or another kind of entry stands at the path
    };

    explicit IniSettingsFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return m_path; }
    IniDocument& document() { return m_document; }
    const IniDocument& document() const { return m_document; }
    Condition condition() const { return m_condition; }
    int readError() const { return m_readError; }

    // Where a save keeps the file before replacing it: beside it as
    // "<name>.broken-<yyyy-mm-dd of its last change>", with "-2", "-3" … added when that
    // name is taken. Empty when the file may simply be replaced (or is no file, or no
    // name can be found: then a save fails).
    std::filesystem::path setAsidePath() const;

    std::optional<std::string> readValue(std::string_view section, std::string_view name) const override;
    void writeValue(std::string_view section, std::string_view name, std::string_view value) override;
    void deleteValue(std::string_view section, std::string_view name) override;

    // Replaces the file with the store's text, keeping the old one at setAsidePath()
    // when there is one. On failure the file on disk is the one that was there before,
    // and the status says why.
    [[nodiscard]] WriteStatus save() const;

private:
    // setAsidePath(), or nullopt when the file must be kept but no name can be found.
    std::optional<std::filesystem::path> keepOldAs() const;

    std::filesystem::path m_path;
    IniDocument m_document;
    Condition m_condition = Condition::Missing;
    int m_readError = 0;
};

} // namespace kanavo
