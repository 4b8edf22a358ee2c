/*
 * Turns Windows-1251 text into escaped UTF-8 for the terminal and reads such text back. Both
 * directions copy runs of plain text, from plainFrom up to the next escaped byte, through a single
 * conversion each. Both look up the same short-escape table, so a letter written by one is read
 * back as the same byte by the other.
 */
#include "TerminalText.h"

#include "CommandLine.h"

#include "base/Cp1251.h"

#include <algorithm>
#include <charconv>

namespace kanavo::knvtool {
namespace {

struct ShortEscape {
    char byte;
    char letter;
};
constexpr ShortEscape kShortEscapes[] = {{'\t', 't'}, {'\n', 'n'}, {'\r', 'r'}, {'\0', '0'}, {'\\', '\\'}};

bool needsHexEscape(unsigned char c) {
    return c < 0x20 || c == 0x7F || c == 0x98;
}

} // namespace

std::string terminalText(std::string_view cp1251Text) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    std::size_t plainFrom = 0;
    for (std::size_t i = 0; i < cp1251Text.size(); ++i) {
        const char c = cp1251Text[i];
        const auto byte = static_cast<unsigned char>(c);
        const auto escape = std::find_if(std::begin(kShortEscapes), std::end(kShortEscapes),
                                         [c](const ShortEscape& e) { return e.byte == c; });
        // A byte with neither kind of escape stays in the current plain run.
        if (escape == std::end(kShortEscapes) && !needsHexEscape(byte)) {
            continue;
        }
        // The plain run before the escape is converted first. For example, "a", TAB, "b" gives
        // "a", then \t, then "b", that is a\tb.
        out += cp1251::toUtf8(cp1251Text.substr(plainFrom, i - plainFrom));
        plainFrom = i + 1;
        out += '\\';
        if (escape != std::end(kShortEscapes)) {
            out += escape->letter;
        } else {
            out += 'x';
            // ESC (0x1B) comes out as \x1b, in lower-case hex.
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    out += cp1251::toUtf8(cp1251Text.substr(plainFrom));
    return out;
}

std::string fromTerminalText(std::string_view utf8, const std::string& what) {
    std::string out;
    std::size_t plainFrom = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] != '\\') {
            continue;
        }
        out += toCp1251(std::string(utf8.substr(plainFrom, i - plainFrom)), what);
        // A backslash at the very end gives the letter '\0', which no entry matches, so it fails
        // below as a cut escape.
        const char letter = i + 1 < utf8.size() ? utf8[i + 1] : '\0';
        if (letter == 'x') {
            unsigned value = 0;
            // The view is shorter than two characters when the text ends early, and then the size
            // check refuses it.
            const std::string_view digits = utf8.substr(i + 2, 2);
            const auto [end, error] =
                std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
            // The checks need exactly two hex digits. "\x4" fails on size, and "\x4g" fails
            // because parsing stops after one digit.
            if (digits.size() != 2 || error != std::errc() || end != digits.data() + 2) {
                throw CommandError(what + ": \\x takes two hexadecimal digits");
            }
            // The byte goes in as it is, with no conversion, so \x98 reads back to byte 0x98.
            out += static_cast<char>(value);
            // This skips the 'x' and both digits; the loop's ++i then moves past the last digit.
            i += 3;
        } else {
            const auto escape = std::find_if(std::begin(kShortEscapes), std::end(kShortEscapes),
                                             [letter](const ShortEscape& e) { return e.letter == letter; });
            if (i + 1 == utf8.size() || escape == std::end(kShortEscapes)) {
                throw CommandError(what + ": a backslash starts one of \\t \\n \\r \\0 \\\\ \\xHH");
            }
            out += escape->byte;
            i += 1;
        }
        // The next plain run starts just after the escape.
        plainFrom = i + 1;
    }
    out += toCp1251(std::string(utf8.substr(plainFrom)), what);
    return out;
}

} // namespace kanavo::knvtool
