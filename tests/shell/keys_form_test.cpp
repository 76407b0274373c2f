/*
 * Drives the key-binding dialog through its combo boxes and key events, over bindings loaded from
 * an in-memory store. The fixture loads the bindings, builds the form, and turns its opened and
 * closed signals into main_window_enabled. It then opens the dialog and records the store's write
 * count, so each test can tell whether anything was written and whether the main window was given
 * back. The tests cover lists that share a key, Esc, Enter, closing by the window system, focus on
 * activation, arrow stepping and stored choices without a row.
 */
#include "shell/keys_form.h"

#include "tests/input/fakes.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using input_test::MemoryBindingStore;
using lcd::ElementId;
using shell::TKeysForm;

class KeysFormTest : public testing::Test {
  protected:
    // Bindings are loaded before the form is built, and writes_before is taken only after
    // open_dialog, so a test's comparison counts just what it did itself.
    explicit KeysFormTest(std::map<std::string, int> stored = {}) : store(std::move(stored)) {
        bindings.Key_Load_Bindings(store);
        form = std::make_unique<TKeysForm>(bindings, store);
        QObject::connect(form.get(), &TKeysForm::opened, [this] { main_window_enabled = false; });
        QObject::connect(form.get(), &TKeysForm::closed, [this] { main_window_enabled = true; });
        form->open_dialog();
        writes_before = store.writes;
    }

    // Row 1..44 of the selectable keys, or no selection.
    void choose(int list, int row) const { form->key_combos[list - 1]->setCurrentIndex(row - 1); }
    // No selection is index -1 and so shows as row 0; choose(list, 0) makes one.
    int shown(int list) const { return form->key_combos[list - 1]->currentIndex() + 1; }
    bool marked(int list) const {
        // A list counts as marked when its label's text is pure red.
        return form->key_labels[list - 1]->palette().color(QPalette::WindowText) == QColor(255, 0, 0);
    }
    // Keys reach the focused list first, as they do on the desktop.
    void press(Qt::Key key) const {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        // Sent to cb_1 rather than to the form, so the combo box gets Esc or Enter first and the
        // dialog sees it only if the list passes it on.
        QApplication::sendEvent(form->cb_1, &event);
    }

    MemoryBindingStore store;
    input::KeyBindings bindings;
    std::unique_ptr<TKeysForm> form;
    bool main_window_enabled = true;
    int writes_before = 0;
};

// The rule is app::KeySettings' (tests/app); here, that the labels show it and the button follows it.
TEST_F(KeysFormTest, ListsThatShareAKeyAreMarkedAndBlockAccepting) {
    // List 4 holds row 39 as loaded, so choosing 39 in list 2 makes the two share a key; row 5
    // belongs to no other list, so choosing it clears both marks.
    choose(2, 39);
    for (int list = 1; list <= 5; ++list)
        EXPECT_EQ(marked(list), list == 2 || list == 4) << "list " << list;
    EXPECT_FALSE(form->btn_accept->isEnabled());
    choose(2, 5);
    for (int list = 1; list <= 5; ++list)
        EXPECT_FALSE(marked(list)) << "list " << list;
    EXPECT_TRUE(form->btn_accept->isEnabled());
}

TEST_F(KeysFormTest, EscClosesWithoutStoringAndReopeningShowsTheUnacceptedLists) {
    EXPECT_FALSE(main_window_enabled);
    choose(1, 11);
    press(Qt::Key_Escape);

    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(main_window_enabled);
    EXPECT_EQ(store.writes, writes_before);
    EXPECT_EQ(bindings.key_binding[0].key_code, 49);
    EXPECT_EQ(bindings.hint(ElementId::btn_game_a_top), "click or press '1' to start game A");

    // The lists keep the unaccepted row 11, not the stored choice.
    form->open_dialog();
    EXPECT_EQ(shown(1), 11);
}

TEST_F(KeysFormTest, EnterAcceptsStoresTheChoicesAndTheyAreTheBindingsAtOnce) {
    choose(1, 11);
    choose(4, 44);
    press(Qt::Key_Return);

    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(main_window_enabled);
    // Lists 2, 3 and 5 keep their loaded rows 3, 4 and 40, and all five are written.
    const std::map<std::string, int> stored{
        {"Key1", 11}, {"Key2", 3}, {"Key3", 4}, {"Key4", 44}, {"Key5", 40}};
    EXPECT_EQ(store.values, stored);
    // Rows 11 and 44 become key codes 65 and 32, and the hints follow straight away.
    EXPECT_EQ(bindings.key_binding[0].key_code, 65);
    EXPECT_EQ(bindings.key_binding[3].key_code, 32);
    EXPECT_EQ(bindings.hint(ElementId::btn_game_a_top), "click or press 'A' to start game A");
    EXPECT_EQ(bindings.hint(ElementId::btn_left_top), "click or press 'spacebar'");

    form->open_dialog();
    EXPECT_EQ(shown(1), 11);
    EXPECT_EQ(shown(4), 44);
}

TEST_F(KeysFormTest, EnterDoesNothingWhileAKeyIsChosenTwice) {
    choose(2, 39);
    press(Qt::Key_Enter);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(main_window_enabled);
    EXPECT_EQ(store.writes, writes_before);
    EXPECT_EQ(bindings.key_binding[1].key_choice, 3);
}

TEST_F(KeysFormTest, AcceptingUnchangedListsWritesTheSameChoicesAgain) {
    form->btn_accept->click();
    // One write per list, five in all, even with nothing changed.
    EXPECT_EQ(store.writes, writes_before + 5);
    EXPECT_EQ(store.values.at("Key4"), 39);
    EXPECT_TRUE(main_window_enabled);
}

TEST_F(KeysFormTest, ClosingByTheWindowSystemEnablesTheMainWindow) {
    form->close();
    EXPECT_TRUE(main_window_enabled);
    EXPECT_EQ(store.writes, writes_before);
}

TEST_F(KeysFormTest, ActivationGivesTheGameAListTheKeyboard) {
    form->cb_4->setFocus();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(form.get(), &activate);
    EXPECT_EQ(form->focusWidget(), form->cb_1);
}

TEST_F(KeysFormTest, ArrowKeysOfEitherAxisStepThroughAList) {
    const int start = form->cb_2->currentIndex();
    const struct {
        Qt::Key key;
        int step;
    } steps[] = {
        {Qt::Key_Right, 1}, {Qt::Key_Down, 1}, {Qt::Key_Left, -1}, {Qt::Key_Up, -1}, {Qt::Key_Left, -1}};
    int expected = start;
    for (const auto& s : steps) {
        QTest::keyClick(form->cb_2, s.key);
        expected += s.step;
        EXPECT_EQ(form->cb_2->currentIndex(), expected) << QKeySequence(s.key).toString().toStdString();
    }
}

class KeysFormStoredOutOfRangeTest : public KeysFormTest {
  protected:
    // Key3 at 0 and Key5 at 99 fall outside rows 1 to 44.
    KeysFormStoredOutOfRangeTest() : KeysFormTest({{"Key3", 0}, {"Key5", 99}}) {}
};

TEST_F(KeysFormStoredOutOfRangeTest, ChoicesWithoutARowShowEmptyAndAcceptingKeepsThemUnbound) {
    EXPECT_EQ(form->cb_3->currentText(), "");
    EXPECT_EQ(form->cb_5->currentText(), "");
    // The two empty lists are marked together as if sharing a key; once list 5 gets row 36, list 3
    // is the only empty one and loses its mark, so accepting goes through and stores 0 for it.
    EXPECT_TRUE(marked(3));
    EXPECT_TRUE(marked(5));
    EXPECT_FALSE(form->btn_accept->isEnabled());

    choose(5, 36);
    EXPECT_FALSE(marked(3));
    press(Qt::Key_Return);

    EXPECT_EQ(store.values.at("Key3"), 0);
    EXPECT_EQ(store.values.at("Key5"), 36);
    EXPECT_EQ(bindings.key_binding[2].key_code, 0);
    EXPECT_EQ(bindings.key_binding[4].key_code, 90);
    EXPECT_EQ(bindings.hint(ElementId::btn_time_top), "click to switch mode (no key is set)");
}

} // namespace
