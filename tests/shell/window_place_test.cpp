/*
 * Exercises the shell's placement helpers. WindowDrag turns one press and later pointer moves into
 * unit positions. windowed_position and parked_position choose where a window starts or hides.
 * unit_place splits a unit that rises above the work area into a window at the area's top plus a
 * drawing shift, and monitor_work_area cuts panel strips out of one monitor. The drag helper calls
 * press once, then move for each pointer point, and feeds each result's unit() back in, so every
 * step is measured against the unit as it was just placed.
 */
#include "shell/window_place.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The pointer pressed at a point of the unit, then moved through points on the screen.
// The unit's top-left after the moves; the element pressed lies at the unit's origin and moves with it.
QPoint drag(QPoint unit, int area_top, QPoint press, const std::vector<QPoint>& moves) {
    shell::WindowDrag d;
    // press takes the pressed point inside the unit, the unit's current top and the work area's
    // top. The unit's top at the press is the lowest place a drag can bring it back down to, as
    // the "placed lower" cases show.
    d.press(press.x(), press.y(), unit.y(), area_top);
    for (QPoint pointer : moves) {
        // Each pointer point is given relative to the unit as last placed, as window events would
        // report it.
        const QPoint at = pointer - unit;
        const shell::UnitPlace place = d.move(unit, 683, at.x(), at.y());
        EXPECT_GE(place.window.y(), area_top) << "the window stays in the work area";
        EXPECT_GE(place.shift, 0);
        unit = place.unit();
    }
    return unit;
}

// The pointer's way from one screen row to another in steps of `step` pixels, the last one shorter.
std::vector<QPoint> vertical_steps(int x, int from_y, int to_y, int step) {
    std::vector<QPoint> points;
    const int sign = from_y < to_y ? 1 : -1;
    for (int y = from_y; y != to_y;) {
        // Each step advances by `step` until the remaining distance is at most `step`, then lands
        // on to_y. From 0 to 100 in steps of 30 this gives 30, 60, 90, 100; equal ends give no
        // points at all.
        y = sign * (to_y - y) > step ? y + sign * step : to_y;
        points.push_back({x, y});
    }
    return points;
}

// Up by 200 pixels and down by 300, in steps of `step`.
std::vector<QPoint> up_and_back(int from_y, int step) {
    // Column 200 is the pressed column when the unit sits at x 100 and the press is at x 100, so
    // these moves are purely vertical.
    std::vector<QPoint> points = vertical_steps(200, from_y, from_y - 200, step);
    const std::vector<QPoint> down = vertical_steps(200, from_y - 200, from_y + 100, step);
    points.insert(points.end(), down.begin(), down.end());
    return points;
}

TEST(WindowDrag, VerticalRulesKeepTheWindowBetweenItsPlacedTopAndItsBottomRow) {
    struct Case {
        const char* what;
        QPoint start;
        int area_top;
        std::vector<QPoint> moves;
        QPoint end;
    };
    // With the press at (100, 300) in a unit at (100, 0), the pointer starts at screen (200, 300).
    // A move to 250 lifts the unit by 50. A move to -5000 stops at -682, leaving one row of the
    // 683 passed to move, and a panel at 30 shifts that limit to -652.
    const Case cases[] = {
        {"down from the top does not move", {100, 0}, 0, {{200, 400}}, {100, 0}},
        {"sideways without limit", {100, 0}, 0, {{-900, 300}}, {-1000, 0}},
        {"up by 50", {100, 0}, 0, {{200, 250}}, {100, -50}},
        {"a single move from -50 past the top stops at it", {100, -50}, 0, {{200, 330}}, {100, 0}},
        {"up 200 and down 300 in 20-pixel steps ends flush", {100, 0}, 0, up_and_back(300, 20), {100, 0}},
        {"in 5-pixel steps", {100, 0}, 0, up_and_back(300, 5), {100, 0}},
        {"in 1-pixel steps", {100, 0}, 0, up_and_back(300, 1), {100, 0}},
        {"up 200, then down 300 in one step", {100, 0}, 0, {{200, 100}, {200, 400}}, {100, 0}},
        {"up far stops with one row left", {100, 0}, 0, {{200, -5000}}, {100, -682}},
        {"below a 30-pixel top panel, up by 50", {100, 30}, 30, {{200, 280}}, {100, -20}},
        {"below a top panel, back to its edge", {100, 30}, 30, up_and_back(300, 20), {100, 30}},
        {"below a top panel, up far", {100, 30}, 30, {{200, -5000}}, {100, -652}},
        {"placed lower than the work area's top: up works", {100, 80}, 30, {{200, 330}}, {100, 30}},
        {"placed lower: back down no further than its place", {100, 80}, 30, up_and_back(300, 20), {100, 80}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(drag(c.start, c.area_top, QPoint(100, 300), c.moves), c.end) << c.what;
}

// Once a move is clamped, the next one counts from where the pointer was clamped, not from the
// press. Moving down to 340 leaves the top at 0, and ten pixels back up then gives -10 at once.
TEST(WindowDrag, AStepPastALimitReanchorsSoMovingBackActsAtOnce) {
    // Pressed at screen row 300, the window's top at 0.
    EXPECT_EQ(drag({0, 0}, 0, {10, 300}, {{10, 340}, {10, 330}}), QPoint(0, -10))
        << "down past the top edge, then ten pixels up";
    // Up to -2000 stops at -682, and ten pixels down then gives -672.
    EXPECT_EQ(drag({0, 0}, 0, {10, 300}, {{10, -2000}, {10, -1990}}), QPoint(0, -672))
        << "up past the last row, then ten pixels down";
}

// The window is centred across the work area's width at its top: (1920 - 314) / 2 = 803, and (1366
// - 314) / 2 = 526 plus the area's left edge. A 300-wide area gives (300 - 314) / 2 = -7. A parked
// window sits the area's width and height up and to the left.
TEST(WindowPlace, PlacedAtTheTopOfTheWorkAreaCentredInIt) {
    EXPECT_EQ(shell::windowed_position(QRect(0, 0, 1920, 1080), {314, 683}), QPoint(803, 0));
    EXPECT_EQ(shell::windowed_position(QRect(0, 30, 1366, 738), {314, 683}), QPoint(526, 30))
        << "below a top panel";
    EXPECT_EQ(shell::windowed_position(QRect(1920, 0, 1366, 768), {314, 683}), QPoint(1920 + 526, 0))
        << "on a second screen";
    EXPECT_EQ(shell::windowed_position(QRect(0, 0, 300, 600), {314, 683}), QPoint(-7, 0));
    EXPECT_EQ(shell::parked_position(QRect(0, 0, 1920, 1080)), QPoint(-1920, -1080));
}

// A unit at y 50 already lies inside an area starting at 30, so it is not shifted. At -170 the
// window is held at 30 and the drawing is shifted by 30 - (-170) = 200.
TEST(WindowPlace, AUnitAboveTheWorkAreaIsDrawnShiftedInAWindowAtItsTop) {
    EXPECT_EQ(shell::unit_place({100, 50}, 30).window, QPoint(100, 50));
    EXPECT_EQ(shell::unit_place({100, 50}, 30).shift, 0);
    EXPECT_EQ(shell::unit_place({100, -170}, 30).window, QPoint(100, 30));
    EXPECT_EQ(shell::unit_place({100, -170}, 30).shift, 200);
}

// Two 1366x768 monitors side by side on a 2732x768 desktop.
TEST(WorkArea, EachMonitorLosesOnlyThePanelStripsOnIt) {
    using shell::Strut;
    const QSize root(2732, 768);
    const QRect left(0, 0, 1366, 768);
    const QRect right(1366, 0, 1366, 768);
    struct Case {
        const char* what;
        std::vector<Strut> struts;
        QRect left_area;
        QRect right_area;
    };
    // Each strut gives a side, a thickness and its first and last covered column or row, both
    // inclusive, so 0 to 1365 covers exactly the left monitor. The right dock's 60 columns count
    // back from the root width 2732, so the right monitor ends at 2672 with 1306 columns.
    const Case cases[] = {
        {"no panel", {}, left, right},
        {"a top panel on the left monitor", {{Strut::top, 30, 0, 1365}}, QRect(0, 30, 1366, 738), right},
        {"a top panel on each",
         {{Strut::top, 30, 0, 1365}, {Strut::top, 30, 1366, 2731}},
         QRect(0, 30, 1366, 738),
         QRect(1366, 30, 1366, 738)},
        {"a bottom panel on the right one",
         {{Strut::bottom, 40, 1366, 2731}},
         left,
         QRect(1366, 0, 1366, 728)},
        {"a dock at the desktop's left and right edges",
         {{Strut::left, 50, 0, 767}, {Strut::right, 60, 0, 767}},
         QRect(50, 0, 1316, 768),
         QRect(1366, 0, 1306, 768)},
        {"an empty strip takes nothing", {{Strut::top, 0, 0, 2731}}, left, right},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shell::monitor_work_area(left, root, c.struts), c.left_area) << c.what;
        EXPECT_EQ(shell::monitor_work_area(right, root, c.struts), c.right_area) << c.what;
    }
}

} // namespace
