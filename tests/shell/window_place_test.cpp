#include "shell/window_place.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The pointer pressed at a point of the window, then moved through points on the screen; the element
// pressed lies at the window's origin and moves with it. Gives the window's top-left after the moves.
QPoint drag(QPoint window, int area_top, QPoint press, const std::vector<QPoint>& moves) {
    shell::WindowDrag d;
    d.press(press.x(), press.y(), window.y(), area_top);
    for (QPoint pointer : moves) {
        const QPoint at = pointer - window;
        window = d.move(window, 683, at.x(), at.y());
    }
    return window;
}

// The pointer's way from one screen row to another in steps of `step` pixels, the last one shorter.
std::vector<QPoint> vertical_steps(int x, int from_y, int to_y, int step) {
    std::vector<QPoint> points;
    const int sign = from_y < to_y ? 1 : -1;
    for (int y = from_y; y != to_y;) {
        y = sign * (to_y - y) > step ? y + sign * step : to_y;
        points.push_back({x, y});
    }
    return points;
}

// Up by 200 pixels and down by 300, in steps of `step`.
std::vector<QPoint> up_and_back(int from_y, int step) {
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

TEST(WindowDrag, AStepPastALimitReanchorsSoMovingBackActsAtOnce) {
    // Pressed at screen row 300, the window's top at 0.
    EXPECT_EQ(drag({0, 0}, 0, {10, 300}, {{10, 340}, {10, 330}}), QPoint(0, -10))
        << "down past the top edge, then ten pixels up";
    EXPECT_EQ(drag({0, 0}, 0, {10, 300}, {{10, -2000}, {10, -1990}}), QPoint(0, -672))
        << "up past the last row, then ten pixels down";
}

TEST(WindowPlace, PlacedAtTheTopOfTheWorkAreaCentredInIt) {
    EXPECT_EQ(shell::windowed_position(QRect(0, 0, 1920, 1080), {314, 683}), QPoint(803, 0));
    EXPECT_EQ(shell::windowed_position(QRect(0, 30, 1366, 738), {314, 683}), QPoint(526, 30))
        << "below a top panel";
    EXPECT_EQ(shell::windowed_position(QRect(1920, 0, 1366, 768), {314, 683}), QPoint(1920 + 526, 0))
        << "on a second screen";
    EXPECT_EQ(shell::windowed_position(QRect(0, 0, 300, 600), {314, 683}), QPoint(-7, 0));
    EXPECT_EQ(shell::parked_position(QRect(0, 0, 1920, 1080)), QPoint(-1920, -1080));
}

} // namespace
