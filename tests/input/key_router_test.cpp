/*
 * Drives a KeyRouter, built over KeyBindings loaded from an in-memory store, with Qt key events
 * and raw key codes, and checks the press and release actions it records on a fake. Auto-repeat,
 * unbound codes, bindings changed after construction and one value stored for two buttons are each
 * covered. A derived fixture passes its own stored map through the base constructor.
 */
#include "input/key_router.h"

#include "fakes.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

using input::Button;
using input_test::Action;
using input_test::pressed;
using input_test::released;

class KeyRouterTest : public testing::Test {
  protected:
    // Members are built in declaration order, so store, bindings and actions exist before router
    // takes them. The body then loads the store into the bindings the router already refers to, so
    // a derived fixture's map is in effect before any test step.
    explicit KeyRouterTest(std::map<std::string, int> stored = {}) : store(std::move(stored)) {
        bindings.Key_Load_Bindings(store);
    }

    // Digit 1 of the main keyboard, as X11 reports it.
    static QKeyEvent digit_one(QEvent::Type type, bool auto_repeat = false) {
        return QKeyEvent(type, Qt::Key_1, Qt::NoModifier, 10, 0, 0, "1", auto_repeat);
    }

    input_test::MemoryBindingStore store;
    input::KeyBindings bindings;
    input_test::RecordingActions actions;
    input::KeyRouter router{bindings, actions};
};

TEST_F(KeyRouterTest, AHeldKeyPressesAtEveryRepeatAndReleasesOnce) {
    router.key_event(digit_one(QEvent::KeyPress));
    for (int repeat = 0; repeat < 3; ++repeat)
        router.key_event(digit_one(QEvent::KeyPress, true));
    router.key_event(digit_one(QEvent::KeyRelease));
    // Each auto-repeated press yields another press, four in all, while the single release yields
    // one release.
    const std::vector<Action> expected{pressed(Button::game_a), pressed(Button::game_a),
                                       pressed(Button::game_a), pressed(Button::game_a),
                                       released(Button::game_a)};
    EXPECT_EQ(actions.actions, expected);
}

TEST_F(KeyRouterTest, KeysBoundToNoButtonDoNothing) {
    for (const std::uint16_t code : {std::uint16_t{0}, std::uint16_t{52}, std::uint16_t{65}}) {
        // With an empty store none of these codes works a button, though the choices stored in the
        // next test bind 65.
        router.key_down(code);
        router.key_up(code);
    }
    EXPECT_TRUE(actions.actions.empty());
}

TEST_F(KeyRouterTest, AnAcceptedChangeOfBindingsWorksAtTheNextKey) {
    bindings.store_choices({11, 3, 4, 39, 40}, store);
    // Code 49 is pressed and never released, yet only game_a's press and release are expected. So
    // after the new choices 49 works no button and 65 works game_a.
    router.key_down(49);
    router.key_down(65);
    router.key_up(65);
    EXPECT_EQ(actions.actions, (std::vector<Action>{pressed(Button::game_a), released(Button::game_a)}));
}

class KeyBoundTwiceTest : public KeyRouterTest {
  protected:
    KeyBoundTwiceTest() : KeyRouterTest({{"Key2", 11}, {"Key5", 11}}) {}
};

TEST_F(KeyBoundTwiceTest, OnlyTheFirstButtonBoundToAKeyIsWorkedByIt) {
    // Both stored entries hold 11. Only game_b reacts to code 65, not the button stored under the
    // other entry.
    router.key_down(65);
    router.key_up(65);
    EXPECT_EQ(actions.actions, (std::vector<Action>{pressed(Button::game_b), released(Button::game_b)}));
}

} // namespace
