/*
 * Fills a WindowSkin from a built-in skin: load takes the skin's values and border bitmap, derives
 * the border metrics from that bitmap's size, and cuts the bitmaps into image lists, rescaling the
 * 32-pixel channel logo strips to the skin's row heights. The other methods read what load stored,
 * so load must run before them.
 */
#include "WindowSkin.h"

#include "BuiltInArtwork.h"
#include "GuiText.h"
#include "MenuSkin.h"
#include "tarnpanel.h"

#include <QFontDatabase>

namespace kanavo {
namespace {

// The strip scaled so that each `from`-pixel square image becomes `to` pixels.
QPixmap scaledStrip(const QPixmap& strip, int from, int to) {
    // A null strip or a size of zero or less comes back unscaled, which also keeps the division
    // below from dividing by zero.
    if (strip.isNull() || from <= 0 || to <= 0) {
        return strip;
    }
    // Example: a 320-pixel strip of 32-pixel images holds 10, and with to = 24 it becomes 240 by
    // 24.
    const int count = strip.width() / from;
    return strip.scaled(count * to, to, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

void WindowSkin::load(int skinTag) {
    tag = skinTag;
    values = builtInSkin(skinTag);
    borderBitmap = bitmap(SkinBitmap::BorderFile);
    border = skinMetrics(borderBitmap.width(), borderBitmap.height());
    menuImages = ImageList(bitmap(SkinBitmap::MenuIcon), 16);
    const int canalHeight = values.CanalHeight;
    const QPixmap colourStrip = bitmap(SkinBitmap::Canals);
    // The gray and coloured fast-channel lists use the canal height; the small list cuts the same
    // colour strip at the menu height.
    imageListFastCanal = ImageList(scaledStrip(bitmap(SkinBitmap::CanalsGray), 32, canalHeight), canalHeight);
    imageListFastCanalColor = ImageList(scaledStrip(colourStrip, 32, canalHeight), canalHeight);
    const int menuHeight = values.CanalMenuHeight;
    imageListSmallCanal = ImageList(scaledStrip(colourStrip, 32, menuHeight), menuHeight);
    imageListType = ImageList(bitmap(SkinBitmap::GlyphType), values.GlyphTypeWidth);
}

QPixmap WindowSkin::bitmap(SkinBitmap which) const {
    // Skin files come with the skin folders; the built-in skins use the resources.
    return artwork::builtInBitmap(skinBitmapResource(which));
}

QColor WindowSkin::colour(SkinColor which) const {
    return resolveSkinColor(which);
}

QFont WindowSkin::listFont() const {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    const QString family = fromCp(values.FontName);
    // Without that family the system font's family stays, but the skin's point size is still
    // applied.
    if (QFontDatabase::hasFamily(family)) {
        font.setFamily(family);
    }
    font.setPointSize(values.FontSize);
    return font;
}

const ImageList* WindowSkin::images(RowImages kind) const {
    // Every kind other than SmallCanal gets the type images.
    return kind == RowImages::SmallCanal ? &imageListSmallCanal : &imageListType;
}

void WindowSkin::frame(TTarnScinPanel& panel) const {
    panel.setColor(colour(values.PanelColor));
    panel.setSmBorder(borderBitmap);
}

} // namespace kanavo
