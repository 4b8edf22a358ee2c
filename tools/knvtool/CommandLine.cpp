/*
 * Helpers shared by the knvtool commands, each turning a failure into a CommandError whose message
 * goes to the user as it stands. Files move whole, as byte vectors, with no partial result on
 * error. User texts are checked for a Windows-1251 form before any command uses them. Dates come
 * back as the double values the date routines of base/DateTime work with.
 */
#include "CommandLine.h"

#include "base/Cp1251.h"
#include "base/DateTime.h"

#include <ctime>
#include <fstream>
#include <iterator>

namespace kanavo::knvtool {

std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw CommandError("cannot read " + path.string());
    }
    // Reading stops at end of file; only badbit counts as a failure, because reaching the end is
    // the normal way out of the loop.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        throw CommandError("cannot read " + path.string());
    }
    return bytes;
}

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    // trunc drops any old content; checking the stream after close catches a failed open, a failed
    // write and a failed final flush with the one test.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        throw CommandError("cannot write " + path.string());
    }
}

std::string toCp1251(const std::string& utf8, const std::string& what) {
    std::string bad;
    const auto text = cp1251::fromUtf8(utf8, &bad);
    if (!text) {
        throw CommandError(what + ": the character \"" + bad + "\" has no Windows-1251 form");
    }
    return *text;
}

double parseMonday(const std::string& text) {
    const auto date = parseDate(text);
    if (!date) {
        throw CommandError("not a date in the form DD.MM.YYYY: " + text);
    }
    // dayOfWeek numbers Monday as 0, so any other result is refused, even for a valid date.
    if (dayOfWeek(*date) != 0) {
        throw CommandError("a week starts on a Monday; " + text + " is not one");
    }
    return *date;
}

double localNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r gives years counted from 1900 and months counted from 0, hence the +1900 and +1
    // before encoding.
    localtime_r(&now, &local);
    return encodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           encodeTime(local.tm_hour, local.tm_min, local.tm_sec);
}

} // namespace kanavo::knvtool
