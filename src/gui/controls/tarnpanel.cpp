/*
 * Paints a panel in one of two ways: a plain shaded box with a centred caption, or, once a border
 * strip is set, a colour fill framed by tiles cut from that strip. The strip holds eight slices of
 * equal width. BorderTiles works out where the slices go along the edges and at the corners, and
 * paintEvent draws only the tiles that meet the exposed rectangle. Each setter stores its value
 * and schedules a repaint, even when the value is unchanged.
 */
#include "tarnpanel.h"

#include <QPaintEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace kanavo {

TTarnScinPanel::TTarnScinPanel(QWidget* parent)
    : QWidget(parent), m_color(palette().color(QPalette::Window)) {
    resize(100, 50);
}

TTarnScinPanel::~TTarnScinPanel() = default;

void TTarnScinPanel::setColor(const QColor& value) {
    m_color = value;
    update();
}

void TTarnScinPanel::setSmBorder(const QPixmap& value) {
    m_smBorder = value;
    update();
}

void TTarnScinPanel::setCaption(const QString& value) {
    m_caption = value;
    update();
}

// Tiles come out in paint order, so where they overlap the later ones win: bottom edge, side
// edges, bottom corners, top edge, top corners. Edge tiles start one slice in, because c starts at
// 1. With width 100, height 50 and b = h = 10: bottom tiles sit at x 10..100, y 40; side tiles at
// y 10..50; corners at (0,40), (90,40), (0,0) and (90,0).
QList<TTarnScinPanel::Tile> TTarnScinPanel::BorderTiles(int width, int height, int b, int h) {
    QList<Tile> tiles;
    // A strip narrower than eight pixels has pieces of no width: nothing to tile with.
    if (b <= 0 || h <= 0) {
        return tiles;
    }
    const int across = width / b;
    const int down = height / h;
    for (int c = 1; c <= across; ++c) {
        tiles.append({Bottom, {b * c, height - h}});
    }
    for (int c = 1; c <= down; ++c) {
        tiles.append({Left, {0, h * c}});
    }
    for (int c = 1; c <= down; ++c) {
        tiles.append({Right, {width - b, h * c}});
    }
    tiles.append({BottomLeft, {0, height - h}});
    tiles.append({BottomRight, {width - b, height - h}});
    for (int c = 1; c <= across; ++c) {
        tiles.append({Top, {b * c, 0}});
    }
    tiles.append({TopLeft, {0, 0}});
    tiles.append({TopRight, {width - b, 0}});
    return tiles;
}

void TTarnScinPanel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const int h = m_smBorder.height();
    // Without a usable strip the caption is drawn; the tiled form draws no caption.
    if (m_smBorder.isNull() || h == 0) {
        paintPlain(painter);
        return;
    }
    // A child that repaints (the animated banner) exposes only its own rectangle: the
    // tiles elsewhere are not drawn again.
    const QRect area = event->rect();
    painter.fillRect(area, m_color);
    const int b = m_smBorder.width() / 8;
    for (const Tile& tile : BorderTiles(width(), height(), b, h)) {
        if (area.intersects(QRect(tile.at, QSize(b, h)))) {
            // The tile's piece value times b selects its slice, so the pieces sit in the strip
            // from left to right in the order of their values.
            painter.drawPixmap(tile.at, m_smBorder, QRect(tile.piece * b, 0, b, h));
        }
    }
}

void TTarnScinPanel::paintPlain(QPainter& painter) const {
    qDrawShadePanel(&painter, rect(), palette(), false, 1, &palette().brush(QPalette::Window));
    if (!m_caption.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignCenter, m_caption);
    }
}

} // namespace kanavo
