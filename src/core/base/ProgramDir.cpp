/*
 * Works out the program's folder: the --home folder made absolute, or else the running
 * executable's folder, looked for through /proc/self/exe, then argv[0], then the working folder,
 * and always ends it with a separator.
 */
#include "base/ProgramDir.h"

#include <string_view>
#include <system_error>

namespace kanavo {
namespace {

std::filesystem::path withTrailingSeparator(std::filesystem::path folder) {
    // Appending an empty element adds the separator exactly once.
    return folder.has_filename() ? folder / "" : folder;
}

std::filesystem::path absoluteOrSelf(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path result = std::filesystem::absolute(path, error);
    // When absolute() fails the path is returned as given rather than lost.
    return error ? path : result.lexically_normal();
}

} // namespace

std::filesystem::path executableFolder(const char* argv0) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // When the link cannot be read or is not absolute, the argv0 fallbacks below are tried.
    if (!error && self.is_absolute()) {
        return self.parent_path();
    }
    const std::string_view name = argv0 ? argv0 : "";
    // A name without '/' says nothing about its folder, so only such names fall through to the
    // working folder.
    if (name.find('/') != std::string_view::npos) {
        return absoluteOrSelf(std::filesystem::path(name).parent_path());
    }
    const std::filesystem::path working = std::filesystem::current_path(error);
    // "." when even the working folder cannot be told.
    return error ? std::filesystem::path(".") : working;
}

std::filesystem::path programDir(const HomeOption& option, const char* argv0) {
    return withTrailingSeparator(option.folder ? absoluteOrSelf(*option.folder) : executableFolder(argv0));
}

} // namespace kanavo
