#pragma once
// ProgramDir: the folder the program's own files are found in ("TV", skins, the tip and
// help files), with a trailing separator. It is the executable's folder unless the
// command line names another with "--home DIR" (tests, portable installs).

#include <filesystem>
#include <optional>

namespace kanavo {

// The folder "--home DIR" names, if the command line names one.
struct HomeOption {
    std::optional<std::filesystem::path> folder;
};

// The running executable's folder, absolute. Falls back to the folder of `argv0`, and to
// the working folder when neither can be told.
std::filesystem::path executableFolder(const char* argv0);

// The option's folder (made absolute) when given, else the executable's folder; always
// with a trailing separator, so that ProgramDir / "TV" and ProgramDir + name both work.
std::filesystem::path programDir(const HomeOption& option, const char* argv0);

} // namespace kanavo
