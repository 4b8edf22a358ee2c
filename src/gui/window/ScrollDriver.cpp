/*
 * Implements the driver's scroll-button wiring, the tick that moves one unit and then clamps every
 * unit, and the wheel remainder that is kept between calls.
 */
#include "ScrollDriver.h"

#include "TarnGlyphButton.h"

namespace kanavo {

void ScrollDriver::reachedLimit(ScrollDirection direction) {
    // Stops only when the limit belongs to the direction that is running, so a unit clamping its
    // idle side does not end a scroll somewhere else.
    if (m_direction == direction) {
        stop();
    }
}

void ScrollDriver::attachButton(TTarnGlyphButton& button, ScrollDirection direction,
                                TTarnGlyphButton& opposite) {
    // Each connection uses the button as its context, so it goes away with the button; the
    // captured `opposite` must live at least as long.
    QObject::connect(&button, &TTarnGlyphButton::OnMouseEnter, &button, [this, direction, &opposite] {
        start(direction);
        opposite.show();
    });
    QObject::connect(&button, &TTarnGlyphButton::OnMouseExit, &button, [this] { stop(); });
    QObject::connect(&button, &TTarnGlyphButton::OnMouseDown, &button, [this] { setButtonHeld(true); });
    QObject::connect(&button, &TTarnGlyphButton::OnMouseUp, &button, [this] { setButtonHeld(false); });
}

void ScrollDriver::tick() {
    if (m_direction != ScrollDirection::None) {
        for (ScrollUnit* unit : m_units) {
            // The first unit that claims the direction moves, and the loop stops there.
            if (unit->scrollBy(m_direction, m_step)) {
                break;
            }
        }
    }
    clampAll();
}

void ScrollDriver::clampAll() {
    for (ScrollUnit* unit : m_units) {
        unit->clamp();
    }
}

int ScrollDriver::wheelNotches(int angleDelta) {
    m_wheelDelta += angleDelta;
    // Integer division truncates toward zero, so the remainder keeps its sign: 100 then 50 adds up
    // to 150, giving 1 notch and keeping 30; -130 gives -1 and keeps -10.
    const int notches = m_wheelDelta / 120;
    m_wheelDelta -= notches * 120;
    return notches;
}

} // namespace kanavo
