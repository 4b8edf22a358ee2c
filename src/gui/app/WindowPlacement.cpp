/*
 * placeWindow walks the screen areas in the order given. For each area it holds the saved size to
 * that area, and it keeps the saved corner for the first area the resulting rectangle overlaps.
 * availableScreenAreas builds that list with the primary screen first. placeWindow depends on that
 * order, because the first area is the one used for parking and for the fallback corner.
 */
#include "WindowPlacement.h"

#include "settings/Settings.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cstdint>

namespace kanavo {
namespace {

// The minimum is applied first and the area's size last, so the area wins. A saved width of 50
// becomes 200, a width of 5000 on a 1920-wide area becomes 1920, and an area narrower than 200
// gives its own width.
QSize heldTo(const FormPosition& saved, const QRect& area) {
    return {std::min(std::max(saved.Width, kSmallestFormSide), area.width()),
            std::min(std::max(saved.Height, kSmallestFormSide), area.height())};
}

// In 64 bits: a saved corner near the integer limit must not wrap round onto a screen.
bool overlaps(const FormPosition& saved, QSize size, const QRect& area) {
    const std::int64_t left = saved.Left;
    const std::int64_t top = saved.Top;
    return left < std::int64_t{area.x()} + area.width() && left + size.width() > area.x() &&
           top < std::int64_t{area.y()} + area.height() && top + size.height() > area.y();
}

} // namespace

QRect placeWindow(const FormPosition& saved, bool parked, const QList<QRect>& screens) {
    // An empty list is replaced by a single 1024×768 area at the origin, so front() below always
    // has an element.
    const QList<QRect> areas = screens.isEmpty() ? QList<QRect>{QRect(0, 0, 1024, 768)} : screens;
    const QRect& primary = areas.front();
    if (parked) {
        // A parked window always gets ParkedLeft as its left edge, whatever was saved; only its
        // top follows the primary area.
        return {QPoint(ParkedLeft, primary.y()), heldTo(saved, primary)};
    }
    for (const QRect& area : areas) {
        // The size is worked out again for each area, so the same saved bounds can open at a
        // different size on each screen.
        const QSize size = heldTo(saved, area);
        if (overlaps(saved, size, area)) {
            return {QPoint(saved.Left, saved.Top), size};
        }
    }
    return {primary.topLeft(), heldTo(saved, primary)};
}

QList<QRect> availableScreenAreas() {
    QList<QRect> areas;
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        areas << primary->availableGeometry();
    }
    for (const QScreen* screen : QGuiApplication::screens()) {
        // The primary screen is compared by pointer and skipped, since it was already added first.
        if (screen != QGuiApplication::primaryScreen()) {
            areas << screen->availableGeometry();
        }
    }
    return areas;
}

} // namespace kanavo
