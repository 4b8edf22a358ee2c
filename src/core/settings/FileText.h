#pragma once
// A file read whole, whatever its size, or what stood in the way.

#include <filesystem>
#include <string>

namespace kanavo {

struct FileText {
    enum class State {
        Missing,    // nothing at the path (or no path)
        Read,       // `bytes` hold the whole file
        NotAFile,   // a folder or another kind of entry stands there
        Unreadable, // the system would not give the bytes; `error` says why
    };
    State state = State::Missing;
    std::string bytes;
    int error = 0; // errno, when Unreadable
};

FileText readFileText(const std::filesystem::path& path);

} // namespace kanavo
