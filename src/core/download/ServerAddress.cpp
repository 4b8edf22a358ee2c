/*
 * Builds the receive and news page addresses from a server address, checks the shape of an address
 * the user enters, and tells whether a host name is one that never resolves.
 */
#include "download/ServerAddress.h"

#include <algorithm>

namespace kanavo {
namespace {

std::string asciiLower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

} // namespace

std::string receiveUrl(std::string_view server) {
    while (server.ends_with('/')) {
        server.remove_suffix(1);
    }
    return std::string(server) + std::string(kReceivePath);
}

std::string newsPageUrl(std::string_view server) {
    return receiveUrl(server) + std::string(kNewsPageName);
}

bool isServerAddress(std::string_view text) {
    // Lowering keeps every length, so the scheme offsets found in the lowered copy also hold for
    // the original text.
    const std::string lower = asciiLower(text);
    std::size_t hostStart = 0;
    if (lower.starts_with("http://")) {
        hostStart = 7;
    } else if (lower.starts_with("https://")) {
        hostStart = 8;
    } else {
        return false;
    }
    const bool clean = std::none_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7f || c == '?' || c == '#' || c == '\\';
    });
    // find gives npos when no '/' follows the host; min turns that into the end of the text.
    const std::size_t hostEnd = std::min(text.find('/', hostStart), text.size());
    const std::string_view host = text.substr(hostStart, hostEnd - hostStart);
    return clean && !host.empty() && !host.starts_with(':') && !host.starts_with('@');
}

bool neverResolves(std::string_view host) {
    std::string name = asciiLower(host);
    while (name.ends_with('.')) {
        name.pop_back();
    }
    // "invalid" is the top-level name reserved never to resolve; trailing dots are dropped first,
    // so "x.invalid." counts too.
    return name == "invalid" || name.ends_with(".invalid");
}

} // namespace kanavo
