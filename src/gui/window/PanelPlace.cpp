/*
 * Turns a saved code into a PanelPlace, rejecting codes that the panel cannot take.
 */
#include "PanelPlace.h"

namespace kanavo {

std::optional<PanelPlace> panelPlace(int code, bool hasColumn) {
    // With a column allowed, codes up to Right (4) are valid, otherwise only up to Bottom (2); for
    // example, code 3 without a column gives nullopt.
    const int last = static_cast<int>(hasColumn ? PanelPlace::Right : PanelPlace::Bottom);
    if (code < 0 || code > last) {
        return std::nullopt;
    }
    return static_cast<PanelPlace>(code);
}

} // namespace kanavo
