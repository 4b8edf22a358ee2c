#include "views/SearchWords.h"

#include "base/Cp1251.h"

#include <algorithm>
#include <string.h>

namespace kanavo {

SearchWords::SearchWords(std::string_view text) {
    const std::string lower = cp1251::toLower(text.substr(0, kMaxLength));
    std::string_view rest = lower;
    do {
        const std::size_t blank = rest.find(' ');
        m_words.emplace_back(rest.substr(0, blank));
        rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    } while (!rest.empty() && m_words.size() < kMaxWords);
    m_findsNothing =
        std::any_of(m_words.begin(), m_words.end(), [](const std::string& w) { return w.empty(); });
}

bool SearchWords::matches(std::string_view title) const {
    if (m_findsNothing) {
        return false;
    }
    char lower[kMaxLength];
    const std::size_t length = std::min(title.size(), kMaxLength);
    std::transform(title.begin(), title.begin() + static_cast<std::ptrdiff_t>(length), lower,
                   [](char c) { return cp1251::toLower(c); });
    return matchesLower(std::string_view(lower, length));
}

bool SearchWords::matchesLower(std::string_view lowerTitle) const {
    if (m_findsNothing) {
        return false;
    }
    const std::string_view haystack = lowerTitle.substr(0, kMaxLength);
    return std::all_of(m_words.begin(), m_words.end(), [&haystack](const std::string& word) {
        return haystack.find(word) != std::string_view::npos;
    });
}

std::vector<std::size_t> SearchWords::candidateLines(const ScheduleText& text) const {
    std::vector<std::size_t> candidates;
    if (m_findsNothing) {
        return candidates;
    }
    const std::string& word =
        *std::max_element(m_words.begin(), m_words.end(),
                          [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
    const std::string_view all = text.lowerText();
    std::size_t from = 0;
    std::size_t line = 0;
    while (from < all.size()) {
        // glibc's memmem skips ahead on a hash of character pairs; find() stops at every
        // copy of the first letter, and Russian text is full of each.
        const void* hit = ::memmem(all.data() + from, all.size() - from, word.data(), word.size());
        if (hit == nullptr) {
            break;
        }
        const std::size_t found = static_cast<std::size_t>(static_cast<const char*>(hit) - all.data());
        line = text.lineAtLowerOffset(found, line);
        const std::size_t lineEnd = static_cast<std::size_t>(text.lowerLine(line).end() - all.begin());
        // A hit that runs over the line's end is in no line, and any later one in the line
        // runs over too; one hit is enough for a line. Either way go on from the next.
        if (found + word.size() <= lineEnd) {
            candidates.push_back(line);
        }
        from = lineEnd + 1;
    }
    return candidates;
}

} // namespace kanavo
