/*
 * Rebuilds a menu from the week's channels, one item per channel with its logo and name.
 */
#include "ChannelMenu.h"

#include "GuiText.h"
#include "ImageList.h"

#include <QMenu>

namespace kanavo {

void fillChannelMenu(QMenu& menu, const std::vector<WeekChannel>& channels, const ImageList& logos,
                     const std::function<void(int tag)>& chosen) {
    menu.clear();
    for (const WeekChannel& channel : channels) {
        const int tag = channel.tag;
        QAction* item = menu.addAction(QIcon(logos.pixmap(channel.logo)), fromCp(channel.name));
        // The tag is copied into the lambda, so each item reports its own channel, not the last
        // one seen.
        QObject::connect(item, &QAction::triggered, &menu, [chosen, tag] { chosen(tag); });
    }
}

} // namespace kanavo
