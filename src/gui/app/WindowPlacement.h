#pragma once
// Where the window opens from the bounds it was saved with. A settings file can hold any
// numbers: the size is held to the available area of the screen the window opens on, and
// a window that would lie on no screen opens at the primary screen's corner instead. A
// window parked off screen on purpose (a minimised start) stays parked.

#include <QList>
#include <QRect>

namespace kanavo {

struct FormPosition;

inline constexpr int kSmallestFormSide = 200;

// `screens`: the screens' available areas, the primary first; none stands for a 1024×768
// desktop.
QRect placeWindow(const FormPosition& saved, bool parked, const QList<QRect>& screens);

// The available areas of the screens now attached, the primary first.
QList<QRect> availableScreenAreas();

} // namespace kanavo
