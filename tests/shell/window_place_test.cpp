#include "shell/window_place.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The pointer pressed at a point of the window, then moved through points on the screen; the element
// pressed lies at the window's origin and moves with it. Gives the window's top-left after the moves.
QPoint drag(QPoint window, int client_height, QPoint press, const std::vector<QPoint>& moves) {
    shell::WindowDrag d;
    d.press(press.x(), press.y());
    for (QPoint pointer : moves) {
        const QPoint at = pointer - window;
        window = d.move(window, client_height, 0, at.x(), at.y());
    }
    return window;
}

std::vector<QPoint> vertical_steps(int x, int from_y, int to_y) {
    std::vector<QPoint> points;
    for (int y = from_y; y != to_y; y += from_y < to_y ? 1 : -1)
        points.push_back({x, y + (from_y < to_y ? 1 : -1)});
    return points;
}

TEST(WindowDrag, VerticalRulesKeepTheWindowAtOrAboveItsPlacedTop) {
    struct Case {
        const char* what;
        QPoint start;
        std::vector<QPoint> moves;
        QPoint end;
    };
    const Case cases[] = {
        {"down from top 0 does not move", {100, 0}, {{200, 400}}, {100, 0}},
        {"sideways without limit", {100, 0}, {{-900, 300}}, {-1000, 0}},
        {"up by 50", {100, 0}, {{200, 250}}, {100, -50}},
        {"a single move from -50 to 30 stays", {100, -50}, {{200, 330}}, {100, -50}},
        {"down pixel by pixel stops at -1", {100, -50}, vertical_steps(200, 250, 400), {100, -1}},
        {"up far stops with one row left", {100, 0}, {{200, -5000}}, {100, -682}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(drag(c.start, 683, QPoint(100, 300), c.moves), c.end) << c.what;
}

TEST(WindowDrag, ADownwardMoveReanchorsSoMovingBackUpActsAtOnce) {
    shell::WindowDrag d;
    d.press(10, 300);
    QPoint window = d.move({0, 0}, 683, 0, 10, 340);
    EXPECT_EQ(window, QPoint(0, 0));
    window = d.move(window, 683, 0, 10, 330);
    EXPECT_EQ(window, QPoint(0, -10));
}

TEST(WindowPlace, PlacedAtTheTopCentredOrOverTheScreen) {
    const QRect screen(0, 0, 1920, 1080);
    EXPECT_EQ(shell::placed_position(false, screen, {314, 683}), QPoint(803, 0));
    EXPECT_EQ(shell::placed_position(false, QRect(1920, 0, 1366, 768), {314, 683}), QPoint(1920 + 526, 0))
        << "on a second screen";
    EXPECT_EQ(shell::placed_position(false, QRect(0, 0, 300, 600), {314, 683}), QPoint(-7, 0));
    EXPECT_EQ(shell::placed_position(true, screen, {1920, 1080}), QPoint(0, 0));
    EXPECT_EQ(shell::parked_position(screen), QPoint(-1920, -1080));
}

} // namespace
