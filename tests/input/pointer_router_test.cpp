/*
 * Checks PointerRouter, which turns a mouse press on a hit element into a routed unit button, the
 * start of a drag, or nothing. It sends the matching release to the button where the press began.
 * A shared fixture router follows sequences of presses, releases and forget, while the table test
 * builds a fresh router per case so no held press carries over. pointer_shape is checked for the
 * cursor it picks per element.
 */
#include "input/pointer_router.h"

#include "fakes.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using input::Button;
using input::PointerPress;
using input_test::Action;
using input_test::pressed;
using input_test::released;
using lcd::ElementId;

class PointerRouterTest : public testing::Test {
  protected:
    input_test::RecordingActions actions;
    input::PointerRouter router{actions};
};

TEST_F(PointerRouterTest, ALeftPressActsByTheElementHit) {
    struct PressCase {
        ElementId hit;
        Qt::MouseButton button;
        PointerPress outcome;
        std::optional<Button> pressed;
    };
    // Only the left button acts. On the five unit buttons it routes; on the set button and the two
    // background images it starts a drag without any action. On any other element, or with any
    // other mouse button, the press is ignored.
    const PressCase cases[] = {
        {ElementId::btn_game_a_top, Qt::LeftButton, PointerPress::routed, Button::game_a},
        {ElementId::btn_game_b_top, Qt::LeftButton, PointerPress::routed, Button::game_b},
        {ElementId::btn_time_top, Qt::LeftButton, PointerPress::routed, Button::time},
        {ElementId::btn_left_top, Qt::LeftButton, PointerPress::routed, Button::left},
        {ElementId::btn_right_top, Qt::LeftButton, PointerPress::routed, Button::right},
        {ElementId::btn_set_top, Qt::LeftButton, PointerPress::start_drag, std::nullopt},
        {ElementId::im_background, Qt::LeftButton, PointerPress::start_drag, std::nullopt},
        {ElementId::im_background_screen_top, Qt::LeftButton, PointerPress::start_drag, std::nullopt},
        {ElementId::im_hero_2_1, Qt::LeftButton, PointerPress::ignored, std::nullopt},
        {ElementId::btn_game_a_top, Qt::RightButton, PointerPress::ignored, std::nullopt},
        {ElementId::btn_left_top, Qt::MiddleButton, PointerPress::ignored, std::nullopt},
        {ElementId::im_background, Qt::RightButton, PointerPress::ignored, std::nullopt},
        {ElementId::btn_set_top, Qt::RightButton, PointerPress::ignored, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(lcd::element_name(c.hit));
        SCOPED_TRACE(c.button);
        input_test::RecordingActions recorded;
        // A fresh router and recorder per case keep a press left held by one case from taking the
        // next case's release.
        input::PointerRouter fresh(recorded);
        EXPECT_EQ(fresh.press(c.hit, c.button), c.outcome);
        fresh.release(c.button);
        std::vector<Action> expected;
        // Routed cases expect a press then a release. Every other case expects nothing, even
        // though release is still called.
        if (c.pressed) expected = {pressed(*c.pressed), released(*c.pressed)};
        EXPECT_EQ(recorded.actions, expected);
    }
}

TEST_F(PointerRouterTest, TheReleaseGoesToTheButtonWhereThePressBeganWhereverThePointerIs) {
    router.press(ElementId::btn_left_top, Qt::LeftButton);
    // The pointer left the window; a right click there comes and goes meanwhile.
    router.press(ElementId::im_background, Qt::RightButton);
    // The right release has no routed press of its own, so it records nothing and the left button
    // stays held.
    router.release(Qt::RightButton);
    EXPECT_EQ(actions.actions, std::vector<Action>{pressed(Button::left)});

    router.release(Qt::LeftButton);
    // The second left release finds nothing held and records nothing.
    router.release(Qt::LeftButton);
    EXPECT_EQ(actions.actions, (std::vector<Action>{pressed(Button::left), released(Button::left)}));
}

// A menu that takes the pointer mid-press gets the release: the unit's button stays held, and neither the
// next release nor the next press gives the lost one.
TEST_F(PointerRouterTest, APressWhoseReleaseWentElsewhereIsNeverReleased) {
    router.press(ElementId::btn_game_a_top, Qt::LeftButton);
    router.forget();
    router.release(Qt::LeftButton);
    // After forget the release reaches nothing. The new press on game_a is recorded again, and the
    // press on time then replaces it as the held one, so only time is released and game_a never
    // is.
    router.press(ElementId::btn_game_a_top, Qt::LeftButton);
    router.press(ElementId::btn_time_top, Qt::LeftButton);
    router.release(Qt::LeftButton);
    EXPECT_EQ(actions.actions, (std::vector<Action>{pressed(Button::game_a), pressed(Button::game_a),
                                                    pressed(Button::time), released(Button::time)}));
}

TEST(PointerShape, HandOverWorkingButtonsHelpOverSetArrowElsewhere) {
    EXPECT_EQ(input::pointer_shape(ElementId::btn_game_a_top), Qt::PointingHandCursor);
    EXPECT_EQ(input::pointer_shape(ElementId::btn_right_top), Qt::PointingHandCursor);
    EXPECT_EQ(input::pointer_shape(ElementId::btn_set_top), Qt::WhatsThisCursor);
    EXPECT_EQ(input::pointer_shape(ElementId::im_background), Qt::ArrowCursor);
}

} // namespace
