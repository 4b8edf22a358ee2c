#pragma once
// What one download needs to know, as plain values: where the weeks live, which week and
// name, the server, the proxy, and the limits of a transfer.

#include "schedule/WeekOpener.h"
#include "schedule/WeeklyFile.h"

#include <QtGlobal>

#include <chrono>
#include <filesystem>
#include <string>

namespace kanavo {

// The settings "Proxy", "Proxy com" and "Proxy port".
struct ProxySettings {
    bool use = false;
    std::string host; // Windows-1251
    int port = 0;
};

// What a download takes from the settings at the moment it starts.
struct DownloadSettings {
    std::string server; // the base address; ReceiveUrl is this + "/kanavo/receive/"
    ProxySettings proxy;
};

struct DownloadRequest {
    std::filesystem::path weekFolder; // ProgramDir + "TV"
    WeekRange week;
    std::string fileName; // "MMDDMMDD.knv"
    DownloadSettings settings;
    // Whether a banner's picture loads; the check of a stored week.
    BannerCheck bannerLoads = looksLikeGif;
    // No data for this long ends a transfer as failed.
    std::chrono::milliseconds stallLimit{30000};
    // A weekly file is a few hundred kilobytes; the transfer stops where the reader would
    // refuse the file anyway.
    qint64 maxFileBytes = static_cast<qint64>(kMaxWeeklyFileSize);
    // The news page is shown from memory.
    qint64 maxPageBytes = 1024LL * 1024;
};

} // namespace kanavo
