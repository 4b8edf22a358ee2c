#pragma once
// A skin made ready for the window: its values, the border bitmap every panel is framed
// with and its metrics, and the image lists the lists, buttons and menus draw from. The
// window keeps one; lists point into it, so it lives as long as the window.

#include "ImageList.h"
#include "appearance/SkinMetrics.h"
#include "appearance/SkinValues.h"
#include "views/Listing.h"

#include <QColor>
#include <QFont>
#include <QPixmap>

namespace kanavo {

class TTarnScinPanel;

struct WindowSkin {
    int tag = -1; // the built-in skin loaded, -1 before the first
    SkinValues values;
    QPixmap borderBitmap;
    SkinMetrics border{3, 3};
    ImageList imageListType;           // programme types, their switched-off forms, bells
    ImageList imageListSmallCanal;     // channel logos of the menus and the channel list
    ImageList imageListFastCanal;      // gray logos of the fast-channel strip
    ImageList imageListFastCanalColor; // coloured logos
    ImageList menuImages;

    // Loads built-in skin `tag` and cuts its image lists.
    void load(int tag);

    QPixmap bitmap(SkinBitmap bitmap) const;
    QColor colour(SkinColor colour) const;
    // The list font: the skin's family when the desktop has it, else the desktop's sans font.
    QFont listFont() const;
    // What column 1 of the listing draws from.
    const ImageList* images(RowImages kind) const;
    // The skin's panel colour and border on a panel.
    void frame(TTarnScinPanel& panel) const;
};

} // namespace kanavo
