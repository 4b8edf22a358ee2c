// Where the window opens from the bounds a settings file holds, whatever numbers it holds.
#include "WindowPlacement.h"
#include "settings/Settings.h"

#include <gtest/gtest.h>

#include <climits>

using namespace kanavo;

namespace {

// Checks placeWindow against a table of saved window bounds. Each case gives a FormPosition,
// whether the window is parked, the available areas of the screens and the exact rect expected.
// One parameterized test compares the result and names the case when it differs. The rows cover
// sizes below a minimum and above a screen, corners far off every screen, the int extremes, a
// screen that is gone, parked windows and an empty screen list.
const QRect kPrimary(0, 0, 1920, 1040); // a taskbar takes the bottom 40
// Starts at x = 1920, where kPrimary ends, so a corner at x = 2000 lies on this screen only.
const QRect kRight(1920, 0, 1280, 1024);

// `what` is only printed when a comparison fails; `screens` may be empty, as in the last row.
struct PlacementCase {
    const char* what;
    FormPosition saved;
    bool parked;
    QList<QRect> screens;
    QRect expected;
};

class WindowPlacementTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(WindowPlacementTest, OpensWhereItCanBeSeen) {
    const PlacementCase& c = GetParam();
    // QRect equality compares position and size together, so each row fixes all four numbers.
    EXPECT_EQ(placeWindow(c.saved, c.parked, c.screens), c.expected) << c.what;
}

// Two rows traced: 5×0 at (10, 10) keeps its corner and grows to 200×200; with no screen, 2000×300
// at (-5000, 0) expects (0, 0, 1024, 300), so the width is held to 1024 while the height is kept.
// The INT_MAX and INT_MIN rows are ones where x plus width does not fit in an int, and each
// unparked one still expects a rect inside kPrimary.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowPlacementTest,
    testing::Values(
        PlacementCase{
            "inside the screen", {120, 80, 900, 640, false}, false, {kPrimary}, {120, 80, 900, 640}},
        PlacementCase{
            "smaller than the smallest", {10, 10, 5, 0, false}, false, {kPrimary}, {10, 10, 200, 200}},
        PlacementCase{"the largest numbers as its size",
                      {0, 0, INT_MAX, INT_MAX, false},
                      false,
                      {kPrimary},
                      {0, 0, 1920, 1040}},
        PlacementCase{"partly off the screen keeps its place",
                      {1800, -20, 900, 640, false},
                      false,
                      {kPrimary},
                      {1800, -20, 900, 640}},
        PlacementCase{
            "left of every screen", {-5000, 80, 900, 640, false}, false, {kPrimary}, {0, 0, 900, 640}},
        PlacementCase{"off screen until its huge size is held",
                      {-5000, 80, INT_MAX, 640, false},
                      false,
                      {kPrimary},
                      {0, 0, 1920, 640}},
        PlacementCase{"a corner at the largest numbers",
                      {INT_MAX, INT_MAX, INT_MAX, INT_MAX, false},
                      false,
                      {kPrimary},
                      {0, 0, 1920, 1040}},
        PlacementCase{"a corner at the smallest numbers",
                      {INT_MIN, INT_MIN, 900, 640, false},
                      false,
                      {kPrimary},
                      {0, 0, 900, 640}},
        PlacementCase{"on the second screen, held to its area",
                      {2000, 100, 1600, 1200, false},
                      false,
                      {kPrimary, kRight},
                      {2000, 100, 1280, 1024}},
        PlacementCase{"where a screen was unplugged",
                      {2000, 100, 900, 640, false},
                      false,
                      {QRect(0, 40, 1280, 760)},
                      {0, 40, 900, 640}},
        PlacementCase{"parked off screen on purpose",
                      {ParkedLeft, 80, 900, 640, false},
                      true,
                      {kPrimary},
                      {ParkedLeft, 0, 900, 640}},
        PlacementCase{"parked with a huge size",
                      {120, INT_MAX, INT_MAX, INT_MAX, false},
                      true,
                      {kPrimary},
                      {ParkedLeft, 0, 1920, 1040}},
        PlacementCase{"no screen known", {-5000, 0, 2000, 300, false}, false, {}, {0, 0, 1024, 300}}));

} // namespace
