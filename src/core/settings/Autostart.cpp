/*
 * Builds and writes a desktop entry that starts this executable with the session. execArgument
 * quotes the path for the Exec key, entryValue then applies the escapes every string value takes,
 * and autostartEntryText assembles the entry. applyAutostart removes the entry when autostart is
 * disabled. Otherwise it writes the entry through the atomic file replacement, unless an identical
 * entry is already there. runningExecutable reads the path from /proc/self/exe.
 */
#include "settings/Autostart.h"

#include "base/Version.h"
#include "settings/FileErrors.h"
#include "settings/FileText.h"

#include <string_view>

namespace kanavo {
namespace {

// Exec arguments: a path with any reserved character goes in double quotes, where
// " ` $ and \ take a backslash; a literal % is doubled.
std::string execArgument(std::string_view path) {
    constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
    std::string argument;
    // A single reserved character anywhere in the path puts the whole argument in double quotes.
    const bool quoted = path.find_first_of(kReserved) != std::string_view::npos;
    if (quoted) {
        argument += '"';
    }
    for (char c : path) {
        // For example, "/a b$" becomes "/a b\$" inside quotes, and entryValue later doubles that
        // backslash, giving Exec="/a b\\$".
        if (quoted && (c == '"' || c == '`' || c == '$' || c == '\\')) {
            argument += '\\';
        }
        argument += c;
        // The percent sign is doubled whether or not the path is quoted, so "50%" becomes "50%%".
        if (c == '%') {
            argument += '%';
        }
    }
    if (quoted) {
        argument += '"';
    }
    return argument;
}

// The escapes every string value of a desktop entry takes, applied after the Exec ones.
std::string entryValue(std::string_view text) {
    std::string value;
    for (char c : text) {
        switch (c) {
        // Backslashes are doubled and control characters become two-character escapes, so the
        // value stays on one line of the entry.
        case '\\':
            value += "\\\\";
            break;
        case '\n':
            value += "\\n";
            break;
        case '\t':
            value += "\\t";
            break;
        case '\r':
            value += "\\r";
            break;
        default:
            value += c;
        }
    }
    return value;
}

} // namespace

std::string autostartEntryText(const std::filesystem::path& executable) {
    std::string text = "[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=";
    text += kProgramTitle;
    text += "\nExec=";
    // The Exec quoting runs first and the value escapes second, so backslashes added by the
    // quoting are doubled again.
    text += entryValue(execArgument(executable.string()));
    text += "\nTerminal=false\n";
    return text;
}

WriteStatus applyAutostart(bool enabled, const std::filesystem::path& executable,
                           const std::filesystem::path& folder) {
    if (folder.empty()) {
        return WriteStatus::failure("не найдена папка автозапуска: не заданы ни XDG_CONFIG_HOME, ни HOME");
    }
    const std::filesystem::path entry = folder / AutostartFileName;
    std::error_code ec;
    if (!enabled) {
        // std::filesystem::remove reports no error for a missing file, so disabling autostart when
        // no entry exists succeeds.
        std::filesystem::remove(entry, ec);
        if (ec) {
            return WriteStatus::failure(fileErrorText(ec) + " (" + entry.string() + ")");
        }
        return {};
    }
    if (executable.empty()) {
        return WriteStatus::failure("не удалось узнать путь к программе");
    }
    const std::string text = autostartEntryText(executable);
    // Only an entry that was read and matches byte for byte is left alone; a missing, unreadable
    // or different entry is rewritten.
    if (const FileText existing = readFileText(entry);
        existing.state == FileText::State::Read && existing.bytes == text) {
        return {};
    }
    return replaceFileAtomically(entry, text);
}

std::filesystem::path runningExecutable() {
    std::error_code ec;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", ec);
    // A failed read gives an empty path, which applyAutostart reports as a failure.
    return ec ? std::filesystem::path() : path;
}

} // namespace kanavo
