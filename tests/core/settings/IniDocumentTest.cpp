/*
 * Checks IniDocument, the settings text model: values written with writeValue survive serialize
 * and parse byte for byte, hand-edited text is read leniently while values that cannot be decoded
 * read as absent, rewriting keeps each line's place and spelling, names the format cannot hold are
 * refused, and damaged() reports whether part of the parsed text was not settings. Each test
 * builds its own document from a literal; cp gives the Windows-1251 form of a Cyrillic literal.
 */
#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

using namespace kanavo;
using kanavo::test::cp;

namespace {

// Every byte value except zero, in order; the NUL byte has its own case below.
std::string everyByte() {
    std::string text;
    for (int b = 1; b < 256; ++b) {
        text += static_cast<char>(b);
    }
    return text;
}

} // namespace

TEST(IniDocument, EveryTextComesBackExactlyThroughTheFileText) {
    // Each case holds something the file text must escape or quote to come back: leading or
    // trailing spaces, '=', comment and section starts, backslashes, quotes, tabs, line breaks, an
    // embedded NUL, control bytes and Windows-1251 text.
    const std::string cases[] = {
        "",
        " leading",
        "trailing ",
        "  both  ",
        " ",
        "a=b",
        "=starts with equals",
        ";looks like a comment",
        "#looks like a comment",
        "[looks like a section]",
        "\\",
        "C:\\Sounds\\ring.wav",
        "ends with backslash\\",
        cp("*Первый канал"),
        "\"quoted\"",
        "\" only opening",
        "mid\"quote",
        "\\\"",
        "\\x41 is not an escape here",
        "tab\there\t",
        "line\nbreak\r\nend",
        std::string("nul\0inside", 10),
        "\x01\x1F\x7F",
        cp("Канаво ёЁ №"),
        everyByte(),
    };
    IniDocument document;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // All cases share one section under distinct names, so a value that leaked into a
        // neighbouring line would show up as a mismatch.
        document.writeValue("Section", "Value" + std::to_string(i), cases[i]);
    }
    const std::string text = document.serialize();
    const IniDocument reread = IniDocument::parse(text);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(reread.readValue("Section", "Value" + std::to_string(i)), cases[i]) << "case " << i;
    }
    // Serializing the reread document gives the same text, so a load followed by a save with no
    // change leaves the file as it was.
    EXPECT_EQ(reread.serialize(), text);
}

TEST(IniDocument, ReadsHandEditedText) {
    // The text opens with a byte order mark and mixes CR LF with LF, and readable lines with
    // broken ones.
    const std::string text = "\xEF\xBB\xBF"
                             "; comment\r\n"
                             "orphan=before any section\r\n"
                             "  [ Setup option ]  \r\n"
                             "# another comment\n"
                             "Proxy port = 8080 \n"
                             "Skin=  Blue  \n"
                             "no equals sign here\n"
                             "=no name\n"
                             "Info tip count=1\n"
                             "info TIP count=2\n"
                             "[Setup panel\n"
                             "types=111111111111111\n"
                             "[Printer option]\n"
                             "Font name=Arial Cyr\n"
                             "bad utf8=\xC3\x28\n"
                             "control=a\x01z\n"
                             "emoji=\xF0\x9F\x98\x80\n"
                             "bad escape=a\\qz\n"
                             "short hex=\\x4\n"
                             "lone backslash=a\\\n"
                             "open quote=\"abc\n"
                             "after quote=\"abc\" tail\n"
                             "quoted=\"  keep  \"   \n";
    const IniDocument document = IniDocument::parse(text);
    struct Case {
        const char* section;
        const char* name;
        std::optional<std::string> expected;
    };
    // Section and value names match in any letter case; spaces around a name and around an
    // unquoted value are dropped; of two names equal in any case the later line wins; a value
    // before any section and lines after a broken header belong to no section; invalid UTF-8, a
    // control byte, a four-byte UTF-8 sequence, an unknown or short escape, a lone trailing
    // backslash and an unclosed or trailed quote all read as absent.
    const Case cases[] = {
        {"Setup option", "Proxy port", "8080"},
        {"setup OPTION", "PROXY PORT", "8080"},
        {"Setup option", "Skin", "Blue"},
        {"Setup option", "Info tip count", "2"},
        {"Setup option", "orphan", std::nullopt},
        {"Setup panel", "types", std::nullopt},
        {"Printer option", "types", std::nullopt},
        {"Printer option", "Font name", "Arial Cyr"},
        {"Printer option", "bad utf8", std::nullopt},
        {"Printer option", "control", std::nullopt},
        {"Printer option", "emoji", std::nullopt},
        {"Printer option", "bad escape", std::nullopt},
        {"Printer option", "short hex", std::nullopt},
        {"Printer option", "lone backslash", std::nullopt},
        {"Printer option", "open quote", std::nullopt},
        {"Printer option", "after quote", std::nullopt},
        {"Printer option", "quoted", "  keep  "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(document.readValue(c.section, c.name), c.expected) << c.section << " / " << c.name;
    }
}

TEST(IniDocument, RewritingKeepsPlaceAndSpellingAndLeavesUnreadableValuesUntouched) {
    IniDocument document = IniDocument::parse("[Setup option]\n"
                                              "proxy PORT=1\n"
                                              "bad escape=a\\qz\n"
                                              "Skin=x\n");
    // The existing line keeps its "proxy PORT" spelling and its place; only its value changes.
    document.writeValue("SETUP OPTION", "Proxy port", "2");
    // A new name goes after the last line of its section.
    document.writeValue("Setup option", "New value", "3");
    document.deleteValue("Setup option", "skin");
    // Deleting a missing name, or a name in a missing section, changes nothing.
    document.deleteValue("Setup option", "missing");
    document.deleteValue("Missing section", "Skin");
    // Whatever serialize puts before the first '[' is left out of the comparison; the unreadable
    // line is written back untouched.
    EXPECT_EQ(document.serialize().substr(document.serialize().find('[')), "[Setup option]\n"
                                                                           "proxy PORT=2\n"
                                                                           "bad escape=a\\qz\n"
                                                                           "New value=3\n");
    EXPECT_EQ(document.readValue("Setup option", "New value"), "3");
    EXPECT_EQ(document.readValue("Setup option", "Skin"), std::nullopt);
}

TEST(IniDocument, RefusesNamesTheFileCannotHold) {
    IniDocument document;
    // Empty names, a closing bracket, a leading or trailing space, a line break, a tab, an '=', or
    // a leading '[', ';' or '#'.
    const std::pair<const char*, const char*> bad[] = {
        {"", "name"},         {"Section]", "name"}, {" Section", "name"},  {"Sec\ntion", "name"},
        {"Section", ""},      {"Section", "a=b"},   {"Section", "[name"},  {"Section", ";name"},
        {"Section", "#name"}, {"Section", "name "}, {"Section", "na\tme"},
    };
    for (const auto& [section, name] : bad) {
        EXPECT_THROW(document.writeValue(section, name, "v"), std::invalid_argument)
            << section << " / " << name;
    }
    // A refused write does not even add its section.
    EXPECT_TRUE(document.empty());
}

// Text that is not settings is left out; whether any was is what keeps the file from
// being replaced without a word.
TEST(IniDocument, KnowsWhenPartOfTheTextWasNotSettings) {
    // Blank lines, comments, a byte order mark and a value whose broken escape is kept raw all
    // belong to a sound file.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"comments, blanks and CR LF", "; note\r\n\r\n# more\r\n[A]\r\n  x = 1  \r\n"},
        {"byte order mark", "\xEF\xBB\xBF[A]\nx=1\n"},
        {"value with a broken escape (kept as it is)", "[A]\nx=\\q\n"},
    };
    for (const auto& [name, text] : cases) {
        EXPECT_FALSE(IniDocument::parse(text).damaged()) << name;
    }
    // Each text holds one part that parse cannot take as settings: an unfinished last line, a line
    // that is neither a header, a comment, a blank nor a name=value pair inside a section, or
    // bytes that are not UTF-8 text.
    const std::pair<const char*, std::string> damaged[] = {
        {"last line without its end", "[A]\nx=1"},
        {"cut inside a header", "[A]\nx=1\n[Se"},
        {"line without =", "[A]\nx\n"},
        {"value outside any section", "x=1\n[A]\n"},
        {"broken header", "[A\nx=1\n"},
        {"empty header", "[ ]\n"},
        {"empty name", "[A]\n=1\n"},
        {"Windows-1251 bytes", "[A]\nx=" + cp("Зима") + "\n"},
        {"control character", std::string("[A]\nx=1\0\n", 9)},
        {"UTF-16", std::string("\xFF\xFE[\0A\0]\0\n\0", 10)},
    };
    for (const auto& [name, text] : damaged) {
        EXPECT_TRUE(IniDocument::parse(text).damaged()) << name;
    }
}
