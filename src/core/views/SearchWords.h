#pragma once
// The words of a title search and the test a title must pass. Texts are Windows-1251.

#include "schedule/ScheduleText.h"

#include <string>
#include <string_view>
#include <vector>

namespace kanavo {

class SearchWords {
public:
    static constexpr std::size_t kMaxWords = 10;
    static constexpr std::size_t kMaxLength = 255;

    // The first 255 characters in lower case, cut at single blanks into at most ten
    // words; text after the tenth is ignored. A leading blank or two blanks in a row make
    // an empty word, and an empty word matches nothing, so such a search (and an empty
    // one) finds nothing.
    explicit SearchWords(std::string_view text);

    const std::vector<std::string>& words() const { return m_words; }
    // Whether the title's first 255 characters, in lower case, hold every word.
    bool matches(std::string_view title) const;
    // The same for a title that is already in lower case.
    bool matchesLower(std::string_view lowerTitle) const;

    // The lines of `text` whose lower-case form holds the longest word, in order: every
    // line that matches is among them. One scan of the week's lower-cased copy.
    std::vector<std::size_t> candidateLines(const ScheduleText& text) const;

private:
    std::vector<std::string> m_words;
    bool m_findsNothing = false;
};

} // namespace kanavo
