#pragma once
// Replacing a file so that it is, at every moment, either the old file whole or the new
// file whole: the new bytes go to a temporary file beside it, are flushed to the disk,
// and only then renamed over it. A crash, a full disk or a missing permission at any
// step leaves the old file as it was.
//
// A temporary file is named "<file name>.tmp-XXXXXX" and locked (flock) by the save that
// writes it until it is renamed or removed. A lock ends with its process, so an unlocked
// temporary file of that name belongs to a save that was killed, and the next save
// removes it. Ages would not do: clocks of network file systems differ, and a crashed
// save's files would wait out the age before going.

#include <filesystem>
#include <string>
#include <string_view>

namespace kanavo {

struct WriteStatus {
    bool ok = true;
    std::string error; // why it failed, in Russian (UTF-8), for the user; empty when ok

    explicit operator bool() const { return ok; }
    static WriteStatus failure(std::string message) { return {false, std::move(message)}; }
};

// The file a replacement of `target` writes: a symbolic link is followed, so the link
// stays a link.
std::filesystem::path replacementTarget(const std::filesystem::path& target);

// Removes the temporary files of earlier replacements of `target` that no running save
// holds. Files of other names are never touched.
void removeAbandonedTemporaries(const std::filesystem::path& target);

// A temporary file written and flushed beside `target`, not yet in its place. Until
// commit() the target is untouched; destroying an uncommitted replacement removes the
// temporary file.
class PendingReplacement {
public:
    // Creates the target's folder when it is missing, and clears abandoned temporary
    // files first.
    PendingReplacement(const std::filesystem::path& target, std::string_view bytes);
    ~PendingReplacement();
    PendingReplacement(const PendingReplacement&) = delete;
    PendingReplacement& operator=(const PendingReplacement&) = delete;

    // The outcome of writing the temporary file.
    const WriteStatus& status() const { return m_status; }
    const std::filesystem::path& temporaryPath() const { return m_temporary; }
    // The file that commit() replaces (replacementTarget of the given path).
    const std::filesystem::path& target() const { return m_target; }
    // Renames the temporary file over the target (when the write succeeded). With
    // `keepOldAs`, the old target is first kept under that name, which must be free: on
    // failure nothing has changed.
    WriteStatus commit(const std::filesystem::path& keepOldAs = {});

private:
    void release();

    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    int m_fd = -1; // open and locked until the rename or the removal
    WriteStatus m_status;
    bool m_committed = false;
};

WriteStatus replaceFileAtomically(const std::filesystem::path& target, std::string_view bytes);

} // namespace kanavo
