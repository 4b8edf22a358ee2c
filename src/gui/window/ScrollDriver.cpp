#include "ScrollDriver.h"

namespace kanavo {

void ScrollDriver::reachedLimit(ScrollDirection direction) {
    if (m_direction == direction) {
        stop();
    }
}

void ScrollDriver::tick() {
    if (m_direction != ScrollDirection::None) {
        for (ScrollUnit* unit : m_units) {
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
    const int notches = m_wheelDelta / 120;
    m_wheelDelta -= notches * 120;
    return notches;
}

} // namespace kanavo
