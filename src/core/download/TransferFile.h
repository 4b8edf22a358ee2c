#pragma once
// A fetched weekly file on its way into the "TV" folder. The body is written into a hidden
// file there whose name the week scan never lists, and only a file that has passed the
// check is renamed to its weekly file name. In every other outcome (a failure, a cancel, a
// closed dialog) the hidden file is removed; one left behind by a killed run is cleared by
// a later download.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kanavo {

class TransferFile {
public:
    // Creates the empty file "." + name + ".XXXXXX.part" in `folder`, making the folder when
    // it is missing. Throws std::system_error when that cannot be done.
    TransferFile(std::filesystem::path folder, std::string_view name);
    ~TransferFile();
    TransferFile(const TransferFile&) = delete;
    TransferFile& operator=(const TransferFile&) = delete;

    const std::filesystem::path& path() const { return m_path; }

    // Gives the file the name `name` in its folder, or the first free name of the "_" rule:
    // an existing file is never overwritten, even one that appears meanwhile. Returns the
    // file's new path; nullopt, with the file removed, when it cannot be stored.
    std::optional<std::filesystem::path> place(std::string name);

    // Removes the file now.
    void discard();

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_path;
    bool m_present = false;
};

// Whether a file name is one that TransferFile makes.
bool isTransferFileName(std::string_view fileName);

// A transfer writes at least every few seconds while it runs, so an older file is one a
// killed run left.
inline constexpr std::chrono::hours kStaleTransferAge{1};

// Removes the transfer files of `folder` last written before `now` - `maxAge`.
void removeStaleTransfers(const std::filesystem::path& folder, std::filesystem::file_time_type now,
                          std::chrono::seconds maxAge = kStaleTransferAge);

} // namespace kanavo
