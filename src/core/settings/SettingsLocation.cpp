/*
 * Works out where the settings file and the autostart folder go, using environment variables read
 * through a lookup function that callers can replace. The home folder falls back to the password
 * database. configHome is the shared base of both paths, and each path built on it stays empty
 * when the base is empty, instead of becoming relative.
 */
#include "settings/SettingsLocation.h"

#include <cstdlib>
#include <pwd.h>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace kanavo {
namespace {

std::filesystem::path homeFolder(const EnvironmentLookup& environment) {
    // An empty HOME counts as unset.
    if (const std::optional<std::string> home = environment("HOME"); home && !home->empty()) {
        return *home;
    }
    // sysconf can return -1 when no limit is known; the buffer then gets 16384 bytes.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* result = nullptr;
    // getpwuid_r returns 0 with a null result when there is no entry, so both are checked; an
    // empty pw_dir also counts as no home.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result &&
        result->pw_dir && *result->pw_dir) {
        return result->pw_dir;
    }
    return {};
}

} // namespace

std::optional<std::string> processEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value) {
        return std::nullopt;
    }
    return std::string(value);
}

std::filesystem::path configHome(const EnvironmentLookup& environment) {
    // An empty or relative XDG_CONFIG_HOME is ignored, because neither is absolute.
    if (const std::optional<std::string> xdg = environment("XDG_CONFIG_HOME");
        xdg && std::filesystem::path(*xdg).is_absolute()) {
        return *xdg;
    }
    const std::filesystem::path home = homeFolder(environment);
    // An empty home stays empty instead of becoming ".config" relative to the working directory.
    return home.empty() ? home : home / ".config";
}

std::filesystem::path defaultSettingsPath(const EnvironmentLookup& environment) {
    const std::filesystem::path base = configHome(environment);
    return base.empty() ? base : base / "Quelmar+" / "Kanavo2.ini";
}

std::filesystem::path autostartFolder(const EnvironmentLookup& environment) {
    const std::filesystem::path base = configHome(environment);
    return base.empty() ? base : base / "autostart";
}

std::filesystem::path settingsPath(const ConfigOption& option, const EnvironmentLookup& environment) {
    // A --config file is used as given, whether relative or absolute.
    return option.file ? *option.file : defaultSettingsPath(environment);
}

} // namespace kanavo
