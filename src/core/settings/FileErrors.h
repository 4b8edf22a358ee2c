#pragma once
// Why a file could not be read or written, in the user's language: the system's own
// texts follow the system's locale and would put English into a Russian window.

#include <filesystem>
#include <string>
#include <system_error>

namespace kanavo {

// A short Russian phrase (UTF-8) for an errno value, such as "на диске нет места".
std::string fileErrorText(int error);
std::string fileErrorText(const std::error_code& error);

// "<phrase> (<path>)", UTF-8.
std::string fileErrorMessage(int error, const std::filesystem::path& path);

} // namespace kanavo
