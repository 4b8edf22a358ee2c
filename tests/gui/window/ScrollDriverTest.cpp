// The window's one scroll direction: the tick moves the unit that owns it, every unit is
// clamped afterwards, and a limit ends only the direction that ran into it.
#include "ScrollDriver.h"
#include "PanelPlace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kanavo;

namespace {

// A unit that owns two directions and records what the driver asks of it.
struct RecordingUnit : ScrollUnit {
    RecordingUnit(std::string name, ScrollDirection up, ScrollDirection down, std::vector<std::string>& log)
        : name(std::move(name)), up(up), down(down), log(log) {}
    // Returns false, without moving or logging, for any direction this unit does not own.
    bool scrollBy(ScrollDirection direction, int step) override {
        if (direction != up && direction != down) {
            return false;
        }
        position += direction == up ? step : -step;
        log.push_back(name + " moved");
        return true;
    }
    void clamp() override { log.push_back(name + " clamped"); }

    std::string name;
    ScrollDirection up;
    ScrollDirection down;
    // All units share the caller's log, so one list records their calls in order. The log must
    // outlive the units.
    std::vector<std::string>& log;
    int position = 0;
};

} // namespace

TEST(ScrollDriverTest, TheTickMovesTheOneUnitOfTheDirectionThenClampsAll) {
    std::vector<std::string> log;
    RecordingUnit listing("listing", ScrollDirection::TVUp, ScrollDirection::TVDown, log);
    RecordingUnit types("types", ScrollDirection::TypesUp, ScrollDirection::TypesDown, log);
    ScrollDriver driver;
    driver.addUnit(listing);
    driver.addUnit(types);

    driver.tick();
    // A tick clamps every unit even at rest, in the order the units were added.
    EXPECT_EQ(log, (std::vector<std::string>{"listing clamped", "types clamped"})) << "nothing moves at rest";

    log.clear();
    driver.start(ScrollDirection::TypesDown);
    driver.tick();
    // Only the owner of TypesDown moves, and then every unit is clamped, the mover included.
    EXPECT_EQ(log, (std::vector<std::string>{"types moved", "listing clamped", "types clamped"}));
    // Down subtracts the step, so one tick leaves the position at -kStep.
    EXPECT_EQ(types.position, -ScrollDriver::kStep);
    EXPECT_EQ(listing.position, 0);

    driver.setButtonHeld(true);
    driver.tick();
    // While the button is held, a tick moves by kHeldStep instead, adding to the earlier step.
    EXPECT_EQ(types.position, -ScrollDriver::kStep - ScrollDriver::kHeldStep);
    driver.setButtonHeld(false);
    driver.stop();
    driver.tick();
    // After stop, a tick leaves the position where it was.
    EXPECT_EQ(types.position, -ScrollDriver::kStep - ScrollDriver::kHeldStep);
}

TEST(ScrollDriverTest, ALimitEndsOnlyItsOwnDirection) {
    ScrollDriver driver;
    driver.start(ScrollDirection::FastRight);
    // A limit reported for the other direction leaves the running one alone.
    driver.reachedLimit(ScrollDirection::FastLeft);
    EXPECT_EQ(driver.direction(), ScrollDirection::FastRight);
    driver.reachedLimit(ScrollDirection::FastRight);
    EXPECT_EQ(driver.direction(), ScrollDirection::None);
}

TEST(ScrollDriverTest, PartsOfAWheelNotchAddUp) {
    ScrollDriver driver;
    // Wheel deltas accumulate until they reach 120 per notch. 60 gives 0 and adds another 60 to
    // make 120, which is one notch. -250 gives -2 and leaves -10, and -110 plus that -10 makes
    // -120, one notch back.
    EXPECT_EQ(driver.wheelNotches(60), 0);
    EXPECT_EQ(driver.wheelNotches(60), 1);
    EXPECT_EQ(driver.wheelNotches(-250), -2);
    EXPECT_EQ(driver.wheelNotches(-110), -1) << "the ten left over from before";
    EXPECT_EQ(driver.wheelNotches(0), 0);
}

TEST(PanelPlaceTest, SavedCodesTheirPanelCanTake) {
    struct Case {
        int code;
        bool hasColumn;
        std::optional<PanelPlace> place;
    };
    // Codes 0 to 4 map to Hidden, Top, Bottom, Left and Right. Left and Right need a panel that
    // can take a column, so 3 without one fails, while Bottom does not need one. 5 and -1 are out
    // of range.
    const Case cases[] = {
        {0, true, PanelPlace::Hidden}, {1, true, PanelPlace::Top},   {2, false, PanelPlace::Bottom},
        {3, true, PanelPlace::Left},   {4, true, PanelPlace::Right}, {3, false, std::nullopt},
        {5, true, std::nullopt},       {-1, true, std::nullopt},
    };
    for (const Case& c : cases) {
        // The message names the code and the column flag so a failing case can be identified.
        EXPECT_EQ(panelPlace(c.code, c.hasColumn), c.place) << c.code << (c.hasColumn ? " with" : " without");
    }
}
