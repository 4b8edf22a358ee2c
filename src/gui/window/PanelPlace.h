#pragma once
// Where a movable panel sits, by the code its menu items carry and the settings keep.

#include <optional>

namespace kanavo {

enum class PanelPlace {
    Hidden = 0,
    Top = 1,
    Bottom = 2,
    Left = 3,  // a column beside the listing: the fast channels and the types only
    Right = 4, //
};

// A saved code as a place the panel can take; nullopt for any other number.
std::optional<PanelPlace> panelPlace(int code, bool hasColumn);

inline bool isColumn(PanelPlace place) {
    return place == PanelPlace::Left || place == PanelPlace::Right;
}
inline bool isStrip(PanelPlace place) {
    return place == PanelPlace::Top || place == PanelPlace::Bottom;
}

} // namespace kanavo
