#pragma once
// Texts from a weekly file as knvtool shows them: UTF-8, with every control character
// escaped, so that a downloaded file can neither send codes to the terminal nor break the
// TAB-separated columns. TAB, LF, CR and NUL show as \t \n \r \0, the other control bytes
// (and 0x98, which would become a C1 control) as \xHH, and a backslash as \\, so that
// every shown text reads back to its bytes.

#include <string>
#include <string_view>

namespace kanavo::knvtool {

// A Windows-1251 text for the terminal.
std::string terminalText(std::string_view cp1251Text);

// The inverse, for a text the user gives back in UTF-8 (as `pack --banner` takes an address
// that `unpack` showed): the escapes above become their bytes, the rest Windows-1251.
// CommandError naming `what` for an unknown or cut escape, or a character without a
// Windows-1251 form.
std::string fromTerminalText(std::string_view utf8, const std::string& what);

} // namespace kanavo::knvtool
