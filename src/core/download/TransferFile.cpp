/*
 * Creates a uniquely named hidden file in a folder, then either gives it a final name without
 * overwriting an existing file or deletes it. m_present says whether the hidden file still exists
 * at m_path; place and discard clear it, so the destructor removes only a file neither placed nor
 * discarded. removeStaleTransfers separately deletes old files of the same name pattern.
 */
#include "download/TransferFile.h"

#include "download/DownloadWeek.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace kanavo {
namespace {

constexpr std::string_view kSuffix = ".part";

std::system_error lastError(const std::string& what) {
    return std::system_error(errno, std::generic_category(), what);
}

// Any lstat result except ENOENT counts as taken, so an entry that cannot be inspected is never
// chosen as a target.
bool nameTaken(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 || errno != ENOENT;
}

// The errors of link() on a file system that has no hard links.
bool noHardLinks(int error) {
    return error == EPERM || error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS;
}

} // namespace

TransferFile::TransferFile(std::filesystem::path folder, std::string_view name)
    : m_folder(std::move(folder)) {
    std::error_code error;
    std::filesystem::create_directories(m_folder, error);
    // For name "w12.knv" the pattern is ".w12.knv.XXXXXX.part"; mkstemps replaces the six X just
    // before the five-character suffix. A failure of create_directories is not reported here but
    // surfaces as the mkstemps error.
    const std::string pattern =
        (m_folder / ("." + std::string(name) + ".XXXXXX" + std::string(kSuffix))).string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const int fd = ::mkstemps(buffer.data(), static_cast<int>(kSuffix.size()));
    if (fd < 0) {
        throw lastError("cannot create a file in " + m_folder.string());
    }
    // mkstemps makes the file private; a weekly file gets the permissions of any new file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    ::close(fd);
    // mkstemps wrote the chosen name into the buffer. Setting m_present last means a throw above
    // leaves nothing for the destructor to remove.
    m_path = buffer.data();
    m_present = true;
}

TransferFile::~TransferFile() {
    discard();
}

void TransferFile::discard() {
    if (m_present) {
        ::unlink(m_path.c_str());
        m_present = false;
    }
}

std::optional<std::filesystem::path> TransferFile::place(std::string name) {
    if (!m_present) {
        return std::nullopt;
    }
    for (;;) {
        const std::filesystem::path target = m_folder / name;
        // A hard link takes the name only if it is free, in one step.
        if (::link(m_path.c_str(), target.c_str()) == 0) {
            ::unlink(m_path.c_str());
            m_present = false;
            return target;
        }
        const int error = errno;
        // Where link is unsupported, lstat decides whether the name is taken.
        if (error == EEXIST || (noHardLinks(error) && nameTaken(target))) {
            name = withUnderscore(name);
            continue;
        }
        if (noHardLinks(error) && ::rename(m_path.c_str(), target.c_str()) == 0) {
            m_present = false;
            return target;
        }
        // Any other failure removes the hidden file and reports that nothing was stored.
        discard();
        return std::nullopt;
    }
}

// Only names built from one containing ".knv" match, such as ".w12.knv.a1B2c3.part"; other hidden
// .part files are left alone.
bool isTransferFileName(std::string_view fileName) {
    return fileName.starts_with('.') && fileName.ends_with(kSuffix) &&
           fileName.find(".knv.") != std::string_view::npos;
}

void removeStaleTransfers(const std::filesystem::path& folder, std::filesystem::file_time_type now,
                          std::chrono::seconds maxAge) {
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    // A folder that cannot be opened or read further ends the scan silently; an error on one file
    // only skips that file.
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        std::error_code fileError;
        if (!isTransferFileName(it->path().filename().string()) || !it->is_regular_file(fileError)) {
            continue;
        }
        const auto written = std::filesystem::last_write_time(it->path(), fileError);
        // With now at 12:00 and the default hour, a file last written at 10:59 is removed and one
        // written at 11:00 is kept.
        if (!fileError && written < now - maxAge) {
            std::filesystem::remove(it->path(), fileError);
        }
    }
}

} // namespace kanavo
