/*
 * Parses, edits and writes the settings text. parse splits the input on line feeds and hands each
 * line to takeLine, which tracks the current section by index and files values through setEntry;
 * writeValue and deleteValue edit the same structures. Sections and entries each live in a vector,
 * for file order, plus a map from the ASCII-lower-cased name to the vector position, so lookups
 * ignore ASCII case while serialize keeps first spelling and order. Values stay escaped as in the
 * file and are decoded only when read, with Windows-1251 at the public edges.
 */
#include "settings/IniDocument.h"

#include "base/Cp1251.h"
#include "base/Version.h"

#include <cstdint>
#include <stdexcept>

namespace kanavo {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Follows "; Kanavo <version>" on the file's first line.
constexpr std::string_view kHeaderComment =
    " settings, UTF-8. In values \\\\ \\\" \\n \\r \\t \\xHH are escapes;"
    " a value in double quotes keeps its blanks.\n";

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string asciiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

// The tab is left out so that isCleanLine accepts tab-indented lines; hasControl adds it back for
// names.
bool isControl(unsigned char c) {
    return (c < 0x20 && c != '\t') || c == 0x7F;
}

// Well-formed UTF-8 (shortest forms, no surrogates) without control characters other
// than the tab: anything else in a line is damage, not settings.
bool isCleanLine(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size()) {
        const auto b = static_cast<unsigned char>(line[i]);
        if (b < 0x80) {
            if (isControl(b)) {
                return false;
            }
            ++i;
            continue;
        }
        std::size_t length = 0;
        char32_t cp = 0;
        // C0 and C1 are excluded because they could only start overlong two-byte forms, and F5 and
        // above would lie beyond U+10FFFF.
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
            cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            cp = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            cp = b & 0x07;
        } else {
            return false;
        }
        if (i + length > line.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(line[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        // Three- and four-byte forms are checked for overlong values after assembly: E0 80 80
        // gives 0, below 0x800, and is rejected.
        if ((length == 3 && cp < 0x800) || (length == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

// Only called with a single \xHH value, at most 0xFF, so two bytes suffice: 0xE9 becomes C3 A9.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

bool hasControl(std::string_view text) {
    for (char c : text) {
        if (isControl(static_cast<unsigned char>(c)) || c == '\t') {
            return true;
        }
    }
    return false;
}

bool edgeBlank(std::string_view text) {
    return !text.empty() && (text.front() == ' ' || text.back() == ' ');
}

// A section name must read back as itself: parse trims blanks around it, ends the header at ']'
// and matches it case-insensitively, so names breaking those rules throw instead of being written.
std::string checkedSectionName(std::string_view cp1251Name) {
    std::string name = cp1251::toUtf8(cp1251Name);
    if (name.empty() || hasControl(name) || edgeBlank(name) || name.find(']') != std::string::npos) {
        throw std::invalid_argument("unusable settings section name: " + name);
    }
    return name;
}

// A value name with '=' would be split there on reading, and one starting with '[', ';' or '#'
// would read as a header or comment, so such names throw.
std::string checkedValueName(std::string_view cp1251Name) {
    std::string name = cp1251::toUtf8(cp1251Name);
    if (name.empty() || hasControl(name) || edgeBlank(name) || name.find('=') != std::string::npos ||
        name.front() == '[' || name.front() == ';' || name.front() == '#') {
        throw std::invalid_argument("unusable settings value name: " + name);
    }
    return name;
}

} // namespace

IniDocument IniDocument::parse(std::string_view text) {
    IniDocument document;
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    std::size_t current = kNoSection;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A final line without a line feed is still filed, but it marks the document damaged.
        if (end == std::string_view::npos) {
            document.m_damaged = true;
        }
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!document.takeLine(line, current)) {
            document.m_damaged = true;
        }
    }
    return document;
}

bool IniDocument::takeLine(std::string_view line, std::size_t& current) {
    // Removes the carriage return of a CRLF line end before the control-character check would
    // reject it.
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    if (!isCleanLine(line)) {
        return false;
    }
    line = trim(line);
    if (line.empty() || line.front() == ';' || line.front() == '#') {
        return true;
    }
    if (line.front() == '[') {
        // A broken header drops the values below it rather than filing them under
        // the section above.
        current = kNoSection;
        if (line.back() != ']' || line.size() < 2) {
            return false;
        }
        // The brackets are dropped and blanks inside are trimmed: "[ Main ]" files under "Main".
        const std::string_view name = trim(line.substr(1, line.size() - 2));
        if (name.empty() || name.find(']') != std::string_view::npos) {
            return false;
        }
        // A header repeated later in the file, in any ASCII case, continues the first section with
        // that name instead of adding another.
        const Section* existing = findSection(name);
        current = existing ? static_cast<std::size_t>(existing - m_sections.data()) : m_sections.size();
        if (!existing) {
            addSection(name);
        }
        return true;
    }
    const std::size_t equals = line.find('=');
    // A value line with no section yet, or after a broken header, is dropped and marks damage.
    if (current == kNoSection || equals == std::string_view::npos) {
        return false;
    }
    const std::string_view name = trim(line.substr(0, equals));
    if (name.empty()) {
        return false;
    }
    // The value text is stored as written, escapes and quotes included; decodeValue checks it only
    // when it is read, so a broken value survives a save.
    setEntry(m_sections[current], name, std::string(trim(line.substr(equals + 1))));
    return true;
}

std::string IniDocument::serialize() const {
    // Every line written ends with a line feed, which is what parse expects of an uncut file;
    // sections are separated by a blank line.
    std::string out = "; Kanavo ";
    out += kProgramVersion;
    out += kHeaderComment;
    for (const Section& section : m_sections) {
        out += '\n';
        out += '[';
        out += section.name;
        out += "]\n";
        for (const Entry& entry : section.entries) {
            out += entry.name;
            out += '=';
            out += entry.stored;
            out += '\n';
        }
    }
    return out;
}

std::optional<std::string> IniDocument::readValue(std::string_view section, std::string_view name) const {
    // Names are not checked here as in writeValue: an unusable name simply finds nothing.
    const Section* found = findSection(cp1251::toUtf8(section));
    if (!found) {
        return std::nullopt;
    }
    const auto it = found->index.find(asciiLower(cp1251::toUtf8(name)));
    if (it == found->index.end()) {
        return std::nullopt;
    }
    return decodeValue(found->entries[it->second].stored);
}

void IniDocument::writeValue(std::string_view section, std::string_view name, std::string_view value) {
    const std::string sectionName = checkedSectionName(section);
    const std::string valueName = checkedValueName(name);
    Section* found = findSection(sectionName);
    if (!found) {
        found = &addSection(sectionName);
    }
    setEntry(*found, valueName, encodeValue(value));
}

void IniDocument::deleteValue(std::string_view section, std::string_view name) {
    Section* found = findSection(cp1251::toUtf8(section));
    if (!found) {
        return;
    }
    const auto it = found->index.find(asciiLower(cp1251::toUtf8(name)));
    if (it == found->index.end()) {
        return;
    }
    const std::size_t removed = it->second;
    // Positions after the erased entry shift down by one to match the vector: with a, b, c at 0,
    // 1, 2, deleting b moves c's index to 1.
    found->entries.erase(found->entries.begin() + static_cast<std::ptrdiff_t>(removed));
    found->index.erase(it);
    for (auto& [key, position] : found->index) {
        if (position > removed) {
            --position;
        }
    }
}

std::string IniDocument::encodeValue(std::string_view cp1251Text) {
    const std::string utf8 = cp1251::toUtf8(cp1251Text);
    // Quotes are needed only where the reader would lose something: trimming drops edge blanks,
    // and a leading quote opens the quoted form. Tabs need no quotes because they are always
    // escaped.
    const bool quoted = !utf8.empty() && (utf8.front() == ' ' || utf8.front() == '"' || utf8.back() == ' ');
    std::string out;
    out.reserve(utf8.size() + 2);
    if (quoted) {
        out += '"';
    }
    for (char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += quoted ? "\\\"" : "\"";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // The remaining control characters become two upper-case hex digits, so byte 0x01 is
            // written as \x01.
            if (u < 0x20 || u == 0x7F) {
                static const char kHex[] = "0123456789ABCDEF";
                out += "\\x";
                out += kHex[u >> 4];
                out += kHex[u & 0x0F];
            } else {
                out += c;
            }
        }
    }
    if (quoted) {
        out += '"';
    }
    return out;
}

std::optional<std::string> IniDocument::decodeValue(std::string_view stored) {
    // Only a leading quote makes a quoted value; a quote later in an unquoted value is an ordinary
    // character.
    const bool quoted = !stored.empty() && stored.front() == '"';
    std::string utf8;
    utf8.reserve(stored.size());
    std::size_t i = quoted ? 1 : 0;
    bool closed = false;
    while (i < stored.size()) {
        const char c = stored[i];
        if (quoted && c == '"') {
            closed = true;
            ++i;
            break;
        }
        if (c != '\\') {
            utf8 += c;
            ++i;
            continue;
        }
        if (i + 1 >= stored.size()) {
            return std::nullopt;
        }
        switch (stored[i + 1]) {
        case '\\':
            utf8 += '\\';
            break;
        case '"':
            utf8 += '"';
            break;
        case 'n':
            utf8 += '\n';
            break;
        case 'r':
            utf8 += '\r';
            break;
        case 't':
            utf8 += '\t';
            break;
        case 'x': {
            // Both hex digits must be present and valid. In "a\x01b" the escape at position 1
            // gives 0x01, and i moves by 2 here and 2 below, from 1 to 5, the 'b'.
            const int high = i + 2 < stored.size() ? hexValue(stored[i + 2]) : -1;
            const int low = i + 3 < stored.size() ? hexValue(stored[i + 3]) : -1;
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            appendUtf8(utf8, static_cast<char32_t>(high * 16 + low));
            i += 2;
            break;
        }
        default:
            return std::nullopt;
        }
        i += 2;
    }
    // A quoted value must have its closing quote, with only blanks after it; any other trailing
    // text makes it broken.
    if (quoted && (!closed || !trim(stored.substr(i)).empty())) {
        return std::nullopt;
    }
    return cp1251::fromUtf8(utf8);
}

IniDocument::Section* IniDocument::findSection(std::string_view utf8Name) {
    const auto it = m_sectionIndex.find(asciiLower(utf8Name));
    return it == m_sectionIndex.end() ? nullptr : &m_sections[it->second];
}

const IniDocument::Section* IniDocument::findSection(std::string_view utf8Name) const {
    const auto it = m_sectionIndex.find(asciiLower(utf8Name));
    return it == m_sectionIndex.end() ? nullptr : &m_sections[it->second];
}

IniDocument::Section& IniDocument::addSection(std::string_view utf8Name) {
    m_sectionIndex.emplace(asciiLower(utf8Name), m_sections.size());
    m_sections.push_back(Section{std::string(utf8Name), {}, {}});
    return m_sections.back();
}

void IniDocument::setEntry(Section& section, std::string_view utf8Name, std::string stored) {
    // emplace leaves an existing key untouched, so a repeated name keeps its first spelling and
    // position and only its stored text is replaced.
    const auto [it, added] = section.index.emplace(asciiLower(utf8Name), section.entries.size());
    if (added) {
        section.entries.push_back(Entry{std::string(utf8Name), std::move(stored)});
    } else {
        section.entries[it->second].stored = std::move(stored);
    }
}

} // namespace kanavo
