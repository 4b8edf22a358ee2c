/*
 * Reads the viewer's command line into AppOptions with QCommandLineParser and writes its help
 * text. parseAppOptions decodes the arguments with the file-name encoding and lets the parser read
 * them, taking single-dash words as long options. It then copies each option out and picks at most
 * one error message, in a fixed order of weight. A path option or --clock given without a value is
 * refused, and --server must pass isServerAddress. runsUnattended decides from --check, an
 * environment value and the platform name whether message boxes may wait for a person.
 */
#include "AppOptions.h"

#include "base/DateTime.h"
#include "download/ServerAddress.h"

#include <QCommandLineParser>
#include <QFile>

namespace kanavo {
namespace {

// Qt strings go back to bytes in the local file-name encoding, the inverse of the decodeName used
// on the arguments.
std::string text(const QString& value) {
    return QFile::encodeName(value).toStdString();
}

// The option as written on the command line, for a message about it.
std::string written(const QString& name) {
    // A one-letter name gets one dash and a longer one two: "h" becomes -h and "home" becomes
    // --home.
    return (name.size() == 1 ? "-" : "--") + text(name);
}

// Every value of a path option, or the message when one of its uses has none.
std::string pathError(const QCommandLineParser& parser, const QCommandLineOption& option, const char* needs) {
    // Each use of the option must bring one non-empty value, so the names are counted against the
    // values. For example, --home a --home "" gives two names with the values "a" and "", and is
    // refused for the empty one.
    const QString name = option.names().front();
    const QStringList values = parser.values(option);
    if (parser.optionNames().count(name) > values.size() || values.contains(QString())) {
        return written(name) + " needs a " + needs;
    }
    return {};
}

} // namespace

AppOptions parseAppOptions(std::span<const char* const> arguments) {
    QStringList line;
    for (const char* argument : arguments) {
        // A null argument pointer is read as an empty string. An empty list gets a program name,
        // so the parser always has a first entry to skip.
        line << QFile::decodeName(argument ? argument : "");
    }
    if (line.isEmpty()) {
        line << QStringLiteral("kanavo");
    }
    const QCommandLineOption home(QStringLiteral("home"), QString(), QStringLiteral("DIR"));
    const QCommandLineOption config(QStringLiteral("config"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption check(QStringLiteral("check"));
    const QCommandLineOption clock(QStringLiteral("clock"), QString(), QStringLiteral("MOMENT"));
    const QCommandLineOption server(QStringLiteral("server"), QString(), QStringLiteral("URL"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    QCommandLineParser parser;
    // "-check" is the option "check", not the letters c, h, e, c and k.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({home, config, check, clock, server, help, version});
    // A failed parse does not stop the reading: every option is still copied out. The parser's own
    // message is used only when no earlier check found an error.
    const bool parsed = parser.parse(line);

    AppOptions options;
    options.help = parser.isSet(help);
    options.version = parser.isSet(version);
    options.check = parser.isSet(check);
    // An empty value leaves home unset; the error for it comes from pathError below.
    if (parser.isSet(home) && !parser.value(home).isEmpty()) {
        options.home = std::filesystem::path(text(parser.value(home)));
    }
    if (parser.isSet(config) && !parser.value(config).isEmpty()) {
        options.config = std::filesystem::path(text(parser.value(config)));
    }
    // The clock is refused when it is used without a value or when any value fails parseDateTime.
    // With several uses the last value is kept, and a refusal clears it: a valid moment followed
    // by --clock x gives no moment and an error.
    bool clockRefused = parser.optionNames().count(clock.names().front()) > parser.values(clock).size();
    for (const QString& value : parser.values(clock)) {
        const auto moment = parseDateTime(text(value));
        clockRefused = clockRefused || !moment;
        options.clockStart = moment;
    }
    if (clockRefused) {
        options.clockStart.reset();
    }
    bool serverRefused = false;
    if (parser.isSet(server)) {
        options.server = text(parser.value(server));
        serverRefused = !isServerAddress(*options.server);
    }

    // One message, the weightiest first.
    if (std::string error = pathError(parser, home, "folder name"); !error.empty()) {
        options.error = error;
    } else if (error = pathError(parser, config, "file name"); !error.empty()) {
        options.error = error;
    } else if (serverRefused) {
        options.error = "--server takes a web address starting with http:// or https://";
    } else if (!parser.unknownOptionNames().isEmpty()) {
        options.error = "unknown option " + written(parser.unknownOptionNames().front());
    } else if (!parser.positionalArguments().isEmpty()) {
        // The viewer takes no arguments besides its options.
        options.error = "unexpected argument " + text(parser.positionalArguments().front());
    } else if (clockRefused) {
        options.error = "--clock takes a moment as \"dd.mm.yyyy hh:nn\"";
    } else if (!parsed) {
        // Anything else the parser refuses ("--check=1"), in its words.
        QString refused = parser.errorText();
        // A trailing full stop is dropped so the text matches the other messages, which have none.
        if (refused.endsWith(QLatin1Char('.'))) {
            refused.chop(1);
        }
        options.error = text(refused);
    }
    return options;
}

std::string usageText() {
    return "Usage: kanavo [--home DIR] [--config FILE] [--check] [--clock MOMENT] [--server URL]\n"
           "The weekly TV schedule viewer.\n"
           "\n"
           "  --home DIR     the program folder: weekly files in DIR/TV, skins in DIR/Skin\n"
           "                 (default: the executable's folder)\n"
           "  --config FILE  the settings file (default: ~/.config/Quelmar+/Kanavo2.ini)\n"
           "  --check        start, compose and paint the first listing, then quit;\n"
           "                 exit status 0 when that worked\n"
           "  --clock \"dd.mm.yyyy hh:nn\"\n"
           "                 start the clock at that moment (it runs on from there)\n"
           "  --server URL   the download server for this run (default: the setting \"Server\")\n"
           "  --help         show this text\n"
           "  --version      show the version\n";
}

bool runsUnattended(bool check, std::optional<std::string_view> noModalVariable,
                    std::string_view platformName) {
    // Any one of the four conditions is enough. An unset variable, or any value other than "1",
    // does not count.
    return check || noModalVariable == "1" || platformName == "offscreen" || platformName == "minimal";
}

} // namespace kanavo
