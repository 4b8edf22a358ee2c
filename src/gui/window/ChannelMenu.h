#pragma once
// The week's channels as the items of a menu (the channel button's drop-down and the
// menu "Канал" hold the same), each with its small logo.

#include "schedule/WeekChannels.h"

#include <functional>
#include <vector>

class QMenu;

namespace kanavo {

class ImageList;

// Replaces the menu's items; `chosen` gets the position of the channel clicked.
void fillChannelMenu(QMenu& menu, const std::vector<WeekChannel>& channels, const ImageList& logos,
                     const std::function<void(int tag)>& chosen);

} // namespace kanavo
