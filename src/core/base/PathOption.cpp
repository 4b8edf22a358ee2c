/*
 * Scans the command-line arguments for one option that takes a value; findPathOption only wraps
 * findTextOption, turning the text into a path and passing its error on unchanged.
 */
#include "base/PathOption.h"

namespace kanavo {

TextOption findTextOption(std::span<const char* const> arguments, std::string_view option,
                          std::string_view valueName) {
    TextOption found;
    const std::string missing = std::string(option) + " needs a " + std::string(valueName);
    // Index 1 skips the program name; each later match overwrites found.value, which is how the
    // last one wins.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        // A null argument is read as empty and matches nothing.
        const std::string_view argument = arguments[i] ? arguments[i] : "";
        if (argument == "--") {
            break;
        }
        std::string_view value;
        if (argument == option) {
            // The separate form as the last argument has no value; that is an error and ends the
            // scan.
            if (i + 1 >= arguments.size() || !arguments[i + 1]) {
                found.error = missing;
                return found;
            }
            // ++i consumes the value, so it is never examined as an option: "--home --home" sets
            // the value to "--home".
            value = arguments[++i];
        } else if (argument.size() > option.size() && argument.starts_with(option) &&
                   argument[option.size()] == '=') {
            value = argument.substr(option.size() + 1);
        } else {
            continue;
        }
        // "--home=" counts as given without a value, like the separate form at the end.
        if (value.empty()) {
            found.error = missing;
            return found;
        }
        found.value = std::string(value);
    }
    return found;
}

PathOption findPathOption(std::span<const char* const> arguments, std::string_view option,
                          std::string_view valueName) {
    TextOption text = findTextOption(arguments, option, valueName);
    PathOption found;
    if (text.value) {
        found.path = std::filesystem::path(*text.value);
    }
    found.error = std::move(text.error);
    return found;
}

} // namespace kanavo
