#pragma once
// The hover scrolling of the whole window: one direction at a time. A scroll button sets
// the direction while the mouse rests on it; every timer tick moves the one unit that owns
// the direction by the step, then keeps every unit inside its window. A unit that runs
// into a limit ends its own direction.

#include <vector>

namespace kanavo {

class TTarnGlyphButton;

// Which control the tick moves, and which way.
enum class ScrollDirection {
    None = 0,
    TypesUp = 1,   // the type list down, showing earlier rows
    TypesDown = 2, // the type list up
    CanalUp = 3,   // the fast-channel list
    CanalDown = 4, //
    TVUp = 5,      // the programme listing
    TVDown = 6,    //
    FastRight = 7, // the fast-channel toolbar left, showing channels further right
    FastLeft = 8,  // the fast-channel toolbar right
};

// A control the driver moves and keeps in its window.
class ScrollUnit {
public:
    virtual ~ScrollUnit() = default;
    // Moves by `step` pixels when `direction` is one of this unit's; false otherwise.
    virtual bool scrollBy(ScrollDirection direction, int step) = 0;
    // Back inside the window; a side that reached its limit ends its direction.
    virtual void clamp() = 0;
};

class ScrollDriver {
public:
    static constexpr int kStep = 6;
    static constexpr int kHeldStep = 12; // a mouse button held on a scroll button

    ScrollDriver() = default;
    ScrollDriver(const ScrollDriver&) = delete;
    ScrollDriver& operator=(const ScrollDriver&) = delete;

    ScrollDirection direction() const { return m_direction; }
    int step() const { return m_step; }

    void start(ScrollDirection direction) { m_direction = direction; }
    void stop() { m_direction = ScrollDirection::None; }
    // A unit reached the limit of `direction`: that direction ends, any other goes on.
    void reachedLimit(ScrollDirection direction);
    void setButtonHeld(bool held) { m_step = held ? kHeldStep : kStep; }
    // A scroll button: resting on it scrolls `direction` and shows the `opposite` button,
    // leaving it stops, and a mouse button held on it doubles the step.
    void attachButton(TTarnGlyphButton& button, ScrollDirection direction, TTarnGlyphButton& opposite);

    // Units are clamped in the order they are added; they must outlive the driver's ticks.
    void addUnit(ScrollUnit& unit) { m_units.push_back(&unit); }
    // One timer tick: the unit of the direction moves, then every unit is clamped.
    void tick();
    void clampAll();

    // Whole wheel notches (120 each) in `angleDelta` and what is left over from earlier
    // turns: touchpads send parts of a notch, which add up over every list of the window.
    int wheelNotches(int angleDelta);

private:
    std::vector<ScrollUnit*> m_units;
    int m_wheelDelta = 0;
    ScrollDirection m_direction = ScrollDirection::None;
    int m_step = kStep;
};

} // namespace kanavo
