/*
 * Reads a whole file into a string and sorts out what prevented it. No path or no entry gives
 * Missing, a non-regular entry gives NotAFile, and a failing system call or allocation gives
 * Unreadable with an errno. OpenFile closes the descriptor on every return after the open,
 * including those through the catch blocks.
 */
#include "settings/FileText.h"

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace kanavo {
namespace {

FileText unreadable(int error) {
    FileText text;
    text.state = FileText::State::Unreadable;
    text.error = error;
    return text;
}

class OpenFile {
public:
    explicit OpenFile(int fd) : m_fd(fd) {}
    ~OpenFile() { ::close(m_fd); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// 0, or the errno of a failed read.
int readAll(int fd, std::string& bytes) {
    char buffer[1 << 16];
    for (;;) {
        // Only a read of zero bytes ends the loop; a read interrupted by a signal is retried.
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) {
            return 0;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

} // namespace

FileText readFileText(const std::filesystem::path& path) {
    FileText text;
    if (path.empty()) {
        return text;
    }
    // Not blocking: a named pipe at the path must not hang the start.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return errno == ENOENT ? text : unreadable(errno);
    }
    const OpenFile file(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return unreadable(errno);
    }
    // Checked on the open descriptor, so a pipe or folder stops here before any read.
    if (!S_ISREG(info.st_mode)) {
        text.state = FileText::State::NotAFile;
        return text;
    }
    try {
        // The size is a hint only: the file may change while it is read.
        text.bytes.reserve(static_cast<std::size_t>(info.st_size));
        if (const int error = readAll(fd, text.bytes); error != 0) {
            return unreadable(error);
        }
    } catch (const std::bad_alloc&) {
        return unreadable(ENOMEM);
    } catch (const std::length_error&) {
        return unreadable(EFBIG);
    }
    text.state = FileText::State::Read;
    return text;
}

} // namespace kanavo
