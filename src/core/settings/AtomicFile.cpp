#include "settings/AtomicFile.h"

#include "settings/FileErrors.h"

#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kanavo {
namespace {

constexpr std::string_view kTemporaryInfix = ".tmp-";
constexpr std::size_t kTemporaryTail = 6; // the XXXXXX of mkostemp: letters and digits

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::filesystem::path folderOf(const std::filesystem::path& file) {
    return file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
}

// So that the rename itself survives a power cut; a failure here does not undo it.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool isTemporaryOf(std::string_view name, std::string_view fileName) {
    if (name.size() != fileName.size() + kTemporaryInfix.size() + kTemporaryTail ||
        !name.starts_with(fileName) ||
        name.substr(fileName.size(), kTemporaryInfix.size()) != kTemporaryInfix) {
        return false;
    }
    for (char c : name.substr(name.size() - kTemporaryTail)) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A new temporary file beside `target`, open and locked; -1 with errno set on failure.
// A cleaner that took the file between its creation and the lock has removed it by the
// time the lock is ours, so the name is checked and, if gone, another one made. Where
// the file system has no locks the file goes unlocked: no cleaner can take it there.
int createLockedTemporary(const std::filesystem::path& target, std::filesystem::path& path) {
    const std::string pattern = target.string() + std::string(kTemporaryInfix) + "XXXXXX";
    for (;;) {
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        const int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0) {
            return -1;
        }
        const bool locked = ::flock(fd, LOCK_EX) == 0;
        struct stat own {};
        if (::fstat(fd, &own) != 0) {
            const int error = errno;
            ::unlink(name.data());
            ::close(fd);
            errno = error;
            return -1;
        }
        if (!locked || own.st_nlink > 0) {
            path = name.data();
            return fd;
        }
        ::close(fd);
    }
}

bool linkUnsupported(int error) {
    return error == EPERM || error == ENOTSUP || error == EOPNOTSUPP || error == EXDEV || error == EMLINK;
}

} // namespace

std::filesystem::path replacementTarget(const std::filesystem::path& target) {
    std::error_code ec;
    if (std::filesystem::is_symlink(target, ec)) {
        const std::filesystem::path resolved = std::filesystem::weakly_canonical(target, ec);
        if (!ec) {
            return resolved;
        }
    }
    return target;
}

void removeAbandonedTemporaries(const std::filesystem::path& target) {
    const std::string fileName = target.filename().string();
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folderOf(target), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::filesystem::path& path = it->path();
        if (!isTemporaryOf(path.filename().string(), fileName)) {
            continue;
        }
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        struct stat opened {};
        struct stat named {};
        // Removed under the lock, and only if the name still leads to the file locked.
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::lstat(path.c_str(), &named) == 0 && sameFile(opened, named)) {
            ::unlink(path.c_str());
        }
        ::close(fd);
    }
}

PendingReplacement::PendingReplacement(const std::filesystem::path& target, std::string_view bytes)
    : m_target(replacementTarget(target)) {
    if (m_target.filename().empty()) {
        m_status = WriteStatus::failure(fileErrorMessage(EISDIR, m_target));
        return;
    }
    const std::filesystem::path folder = folderOf(m_target);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        m_status = WriteStatus::failure(fileErrorText(ec) + " (" + folder.string() + ")");
        return;
    }
    removeAbandonedTemporaries(m_target);

    m_fd = createLockedTemporary(m_target, m_temporary);
    if (m_fd < 0) {
        m_status = WriteStatus::failure(fileErrorMessage(errno, m_target));
        return;
    }
    // The old file's permissions carry over, except that its owner may always write the
    // new one: a read-only file set aside is not to make every later file read-only.
    struct stat old {};
    if (::stat(m_target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        ::fchmod(m_fd, (old.st_mode & 07777) | S_IWUSR);
    }
    if (!writeAll(m_fd, bytes) || ::fsync(m_fd) != 0) {
        m_status = WriteStatus::failure(fileErrorMessage(errno, m_target));
        release();
    }
}

PendingReplacement::~PendingReplacement() {
    release();
}

void PendingReplacement::release() {
    if (!m_committed && !m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
    }
    m_temporary.clear();
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

WriteStatus PendingReplacement::commit(const std::filesystem::path& keepOldAs) {
    if (!m_status || m_committed) {
        return m_status;
    }
    bool keptByRename = false;
    if (!keepOldAs.empty() && ::link(m_target.c_str(), keepOldAs.c_str()) != 0) {
        // A link keeps the old file in place until the rename; where the file system
        // has none, the old file moves aside and comes back if the rename fails.
        const int error = errno;
        std::error_code ec;
        if (!linkUnsupported(error) ||
            std::filesystem::symlink_status(keepOldAs, ec).type() != std::filesystem::file_type::not_found) {
            return WriteStatus::failure(fileErrorMessage(error, keepOldAs));
        }
        if (::rename(m_target.c_str(), keepOldAs.c_str()) != 0) {
            return WriteStatus::failure(fileErrorMessage(errno, keepOldAs));
        }
        keptByRename = true;
    }
    if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        const int error = errno;
        if (keptByRename) {
            ::rename(keepOldAs.c_str(), m_target.c_str());
        } else if (!keepOldAs.empty()) {
            ::unlink(keepOldAs.c_str());
        }
        return WriteStatus::failure(fileErrorMessage(error, m_target));
    }
    m_committed = true;
    release();
    syncFolder(folderOf(m_target));
    return {};
}

WriteStatus replaceFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    PendingReplacement pending(target, bytes);
    return pending.commit();
}

} // namespace kanavo
