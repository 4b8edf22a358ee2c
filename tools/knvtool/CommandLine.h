#pragma once
// What every knvtool command shares: file input and output, the texts it takes from the
// user, and the one way a command fails (a message on stderr, exit code 1).

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace kanavo::knvtool {

// A failure to report to the user as it stands, in UTF-8.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::vector<std::uint8_t> readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

// A Windows-1251 text from the user's UTF-8; CommandError naming `what` otherwise.
std::string toCp1251(const std::string& utf8, const std::string& what);

// The local date and time of the real clock.
double localNow();

// "DD.MM.YYYY" of a Monday.
double parseMonday(const std::string& text);

} // namespace kanavo::knvtool
