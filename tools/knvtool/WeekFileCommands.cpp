// info, unpack and pack: a weekly file seen from the terminal.
#include "BannerFileName.h"
#include "CommandLine.h"
#include "Commands.h"
#include "TerminalText.h"

#include "base/Cp1251.h"
#include "schedule/WeeklyFile.h"
#include "weekwriter/WeeklyFileWriter.h"

#include <filesystem>
#include <iostream>
#include <optional>

namespace kanavo::knvtool {
namespace {

// Loads the container of a weekly file, asking for `key` when it is enciphered.
std::string loadWeek(const std::string& path, const std::optional<std::string>& key, TQuorStreams& streams) {
    // The file is read once: its first text line must carry the weekly caption before the
    // container is parsed, so any other file fails here with a clear message.
    const auto file = readFile(path);
    const auto caption = weekCaptionOf(firstTextLine(file));
    if (!caption) {
        throw CommandError(path + ": not a weekly programme file (no \"Kanavo v2.\" header)");
    }
    // With --key, the key is converted to CP1251 and OnAskForKey returns that same key each time
    // it is asked; without it the handler is left untouched.
    if (key) {
        const std::string cpKey = toCp1251(*key, "--key");
        streams.OnAskForKey = [cpKey](TQuorStreams&) { return cpKey; };
    }
    loadWeekContainer(file, streams);
    return *caption;
}

// The schedule stream holds CP1251 bytes; unpack writes it out as UTF-8 so KNV.txt reads like the
// terminal's text.
std::string utf8Text(const std::vector<std::uint8_t>& cp1251Bytes) {
    return cp1251::toUtf8(
        std::string_view(reinterpret_cast<const char*>(cp1251Bytes.data()), cp1251Bytes.size()));
}

} // namespace

int runInfo(const WeekFileOptions& options) {
    TQuorStreams streams;
    const std::string caption = loadWeek(options.file, options.key, streams);
    std::cout << terminalText(caption) << "\n"
              << "compressed: " << (streams.Compressed ? "yes" : "no") << "\n"
              << "encrypted: " << (streams.Encrypted ? "yes" : "no") << "\n";
    // One line per stream: its name in terminal form, a tab, then its size in bytes.
    for (int i = 0; i < streams.Count(); ++i) {
        std::cout << terminalText(streams.Names(i)) << "\t" << streamBytes(streams, streams.Names(i)).size()
                  << "\n";
    }
    return 0;
}

int runUnpack(const UnpackOptions& options) {
    TQuorStreams streams;
    loadWeek(options.file, options.key, streams);
    const std::filesystem::path dir = options.dir;
    std::error_code error;
    // An existing folder is not an error; error is set only when creating fails, and is then
    // reported as a CommandError.
    std::filesystem::create_directories(dir, error);
    if (error) {
        throw CommandError("cannot create " + dir.string() + ": " + error.message());
    }
    // Banners are numbered from 1 in stream order, skipping the schedule stream, so a banner
    // stored after KNV is still number 1 when it is the first banner.
    int bannerNumber = 0;
    for (int i = 0; i < streams.Count(); ++i) {
        const std::string& name = streams.Names(i);
        const auto data = streamBytes(streams, name);
        // The schedule stream is recognised by its name regardless of case and always written as
        // KNV.txt; every other stream is written as a banner file.
        if (cp1251::equalsIgnoreCase(name, kScheduleStreamName)) {
            const std::string text = utf8Text(data);
            writeFile(dir / "KNV.txt", {text.begin(), text.end()});
            std::cout << "KNV\tKNV.txt\n";
            continue;
        }
        const std::string fileName = bannerFileName(++bannerNumber, name);
        writeFile(dir / fileName, data);
        // The address, then the file: what `pack --banner ADDRESS=FILE` takes back.
        std::cout << terminalText(name) << "\t" << fileName << "\n";
    }
    return 0;
}

int runPack(const PackOptions& options) {
    if (options.banners.empty()) {
        throw CommandError("at least one --banner is needed: a week without a banner does not open");
    }
    const double monday = parseMonday(options.week);

    WeekContent content;
    const auto scheduleBytes = readFile(options.schedule);
    std::string schedule(scheduleBytes.begin(), scheduleBytes.end());
    // A UTF-8 byte order mark, as some editors write it, is dropped so it does not end up in the
    // converted schedule text.
    if (schedule.starts_with("\xEF\xBB\xBF")) {
        schedule.erase(0, 3);
    }
    content.schedule = toCp1251(schedule, options.schedule);
    for (const std::string& banner : options.banners) {
        // Addresses may hold "=" themselves; file names rarely do.
        const std::size_t split = banner.rfind('=');
        if (split == std::string::npos || split == 0 || split + 1 == banner.size()) {
            throw CommandError("--banner takes URL=FILE.gif, not " + banner);
        }
        const std::string address = fromTerminalText(banner.substr(0, split), "banner address");
        // A banner with this name would be taken for the schedule stream, as unpack does when it
        // matches by name.
        if (cp1251::equalsIgnoreCase(address, kScheduleStreamName)) {
            throw CommandError("a banner address cannot be \"KNV\", the schedule's own name");
        }
        content.banners.push_back({address, readFile(banner.substr(split + 1))});
    }
    writeFile(options.output, writeWeeklyFile(monday, content, options.store));
    return 0;
}

} // namespace kanavo::knvtool
