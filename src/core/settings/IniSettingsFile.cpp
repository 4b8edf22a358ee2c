/*
 * Holds one settings file. The constructor reads and parses it once and records a Condition, the
 * value calls change only the in-memory document, and save writes the serialized text through
 * PendingReplacement. keepOldAs decides from the Condition whether the file on disk must be kept,
 * and searches for a free name beside the replacement target. setAsidePath and save each run that
 * search afresh, so the name shown earlier and the one a save uses come from separate searches.
 */
#include "settings/IniSettingsFile.h"

#include "settings/FileText.h"

#include <cerrno>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

namespace kanavo {
namespace {

// A stat failure counts as writable. Besides the mode bits, only EACCES from access counts, so any
// other access failure leaves the file Sound.
bool isReadOnly(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return false;
    }
    // The mode bits first: they say what the user meant even where the system lets
    // this user write regardless (root).
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
           (::access(path.c_str(), W_OK) != 0 && errno == EACCES);
}

std::string changeDate(const struct stat& info) {
    std::tm local{};
    // Sixteen bytes hold yyyy-mm-dd and its terminator; if localtime_r fails the date stays empty
    // and the name ends in ".broken-".
    char text[16] = "";
    if (::localtime_r(&info.st_mtime, &local)) {
        std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    }
    return text;
}

// More set-aside files of one day than anyone keeps; the search for a free name ends.
constexpr int kSetAsideNames = 1000;

} // namespace

IniSettingsFile::IniSettingsFile(std::filesystem::path path) : m_path(std::move(path)) {
    const FileText file = readFileText(m_path);
    switch (file.state) {
    case FileText::State::Missing:
        m_condition = Condition::Missing;
        break;
    case FileText::State::NotAFile:
        m_condition = Condition::NotAFile;
        break;
    case FileText::State::Unreadable:
        m_condition = Condition::Unreadable;
        m_readError = file.error;
        break;
    case FileText::State::Read:
        m_document = IniDocument::parse(file.bytes);
        // Damage is tested first: a damaged file that is also read-only reports Damaged, which
        // still sets it aside.
        m_condition = m_document.damaged() ? Condition::Damaged
                      : isReadOnly(m_path) ? Condition::ReadOnly
                                           : Condition::Sound;
        break;
    }
}

std::optional<std::filesystem::path> IniSettingsFile::keepOldAs() const {
    if (m_condition != Condition::Damaged && m_condition != Condition::Unreadable &&
        m_condition != Condition::ReadOnly) {
        // An empty path, unlike nullopt, means nothing needs keeping; Missing, Sound and NotAFile
        // all get it.
        return std::filesystem::path();
    }
    const std::filesystem::path target = replacementTarget(m_path);
    struct stat info {};
    // Nothing to keep where no file can be reached: the save fails there on its own.
    if (::stat(target.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::filesystem::path();
    }
    const std::string base = target.filename().string() + ".broken-" + changeDate(info);
    for (int n = 1; n <= kSetAsideNames; ++n) {
        std::filesystem::path candidate = target;
        // The first try is the bare name; later ones add "-2", "-3" and so on up to "-1000".
        candidate.replace_filename(n == 1 ? base : base + "-" + std::to_string(n));
        struct stat taken {};
        // lstat does not follow links, so even a dangling link takes a name. Only ENOENT frees a
        // name, and any other failure gives up with nullopt.
        if (::lstat(candidate.c_str(), &taken) != 0) {
            return errno == ENOENT ? std::optional(candidate) : std::nullopt;
        }
    }
    return std::nullopt;
}

std::filesystem::path IniSettingsFile::setAsidePath() const {
    return keepOldAs().value_or(std::filesystem::path());
}

std::optional<std::string> IniSettingsFile::readValue(std::string_view section, std::string_view name) const {
    return m_document.readValue(section, name);
}

void IniSettingsFile::writeValue(std::string_view section, std::string_view name, std::string_view value) {
    m_document.writeValue(section, name, value);
}

void IniSettingsFile::deleteValue(std::string_view section, std::string_view name) {
    m_document.deleteValue(section, name);
}

WriteStatus IniSettingsFile::save() const {
    if (m_path.empty()) {
        return WriteStatus::failure(
            "не найдена папка для файла настроек: не заданы ни XDG_CONFIG_HOME, ни HOME");
    }
    const std::optional<std::filesystem::path> keep = keepOldAs();
    if (!keep) {
        return WriteStatus::failure(
            "не удалось оставить рядом прежний файл настроек, который нельзя заменять (" + m_path.string() +
            ")");
    }
    PendingReplacement pending(m_path, m_document.serialize());
    return pending.commit(*keep);
}

} // namespace kanavo
