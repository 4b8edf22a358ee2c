#pragma once
// Where weekly files are fetched from. The server's base address is a setting of ours, which
// the option --server overrides for one run; the folder "/kanavo/receive/" under it, the
// news page and the file names are fixed.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kanavo {

// A name under the reserved top-level domain, which never resolves: until the user names a
// server, a download ends at once in the dialog's own failure state and nothing leaves the
// machine.
inline constexpr std::string_view kDefaultServer = "https://kanavo.invalid";
inline constexpr std::string_view kReceivePath = "/kanavo/receive/";
inline constexpr std::string_view kNewsPageName = "news.htm";

// ReceiveUrl: the base address without its trailing slashes, then "/kanavo/receive/".
std::string receiveUrl(std::string_view server);
// NewsPageUrl: ReceiveUrl then "news.htm".
std::string newsPageUrl(std::string_view server);

// An address the download can use as its base: "http://" or "https://" (either case), a
// host, and nothing that would break the paths put after it (a query, a fragment, blanks,
// control characters).
bool isServerAddress(std::string_view text);

// Whether a host name lies under the reserved top-level domain "invalid", which no name
// server answers; such a lookup is refused on the spot instead of being sent out.
bool neverResolves(std::string_view host);

} // namespace kanavo
