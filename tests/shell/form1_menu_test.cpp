// The main window's commands: the menu items, their shortcut keys and the in-window game menu.

#include "shell/context_menu.h"
#include "shell/form1.h"

#include "dialog_test_support.h"
#include "program_folder.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using lcd::ElementId;

// The main window with its end request recorded instead of ending the test run.
class Form : public shell::TForm1 {
  public:
    using TForm1::TForm1;
    // Counting end requests lets Escape and Exit be checked without ending the test process.
    void end_program() override { ++end_requests; }
    int end_requests = 0;
};

class MenuTest : public testing::Test {
  protected:
    // The store can be built here because folder and messages are declared before it and so are
    // already constructed.
    MenuTest() : store(folder.settings_file(), messages) {}

    std::unique_ptr<Form> started(bool fullscreen) {
        // The full-screen choice is written before the window is made, so each test picks the mode
        // its window starts in.
        store.write_boolean("FullscreenMode", fullscreen);
        auto form = std::make_unique<Form>(folder.path(), messages, store, links);
        // The callbacks are positional, in the order splash, about, manual, keys; the splash one
        // does nothing and the others record what was shown.
        form->set_dialogs({[] {}, [this] { shown << "about"; }, [this] { shown << "manual"; },
                           [this] { shown << "keys"; }});
        EXPECT_TRUE(form->Gfx_Init_Skin(1));
        form->place_window();
        form->start_unit();
        return form;
    }

    // Each opened link is reduced to its file name, so tests compare against plain names such as
    // "Readme.txt".
    QStringList opened_files() const {
        QStringList names;
        for (const QUrl& url : links.opened)
            names << url.fileName();
        return names;
    }

    ProgramFolder folder;
    dialog_test::RecordingMessages messages;
    shell::SettingsStore store;
    dialog_test::RecordingLinks links;
    QStringList shown;
};

TEST_F(MenuTest, ShortcutKeysRunTheirCommandsWithoutTheMenu) {
    auto form = started(false);
    // F1 shows About, F2 opens the readme, F3 stands for the greyed Whatsnew item and does
    // nothing, and F4 shows the manual.
    QTest::keyClick(form.get(), Qt::Key_F1);
    QTest::keyClick(form.get(), Qt::Key_F2);
    QTest::keyClick(form.get(), Qt::Key_F3);
    QTest::keyClick(form.get(), Qt::Key_F4);
    QTest::keyClick(form.get(), Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(shown, (QStringList{"about", "manual"})) << "F3 is disabled; Shift+F1 is no shortcut";
    EXPECT_EQ(opened_files(), QStringList{"Readme.txt"});

    // F12 switches to full screen and item 9, "Display in fullscreen mode", takes its tick; Escape
    // then asks the program to end.
    QTest::keyClick(form.get(), Qt::Key_F12);
    EXPECT_TRUE(form->fullscreen_mode());
    EXPECT_TRUE(form->menu_items()[9].checked) << "the tick follows";
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_EQ(form->end_requests, 1);
}

TEST_F(MenuTest, ItemsAsDesigned) {
    auto form = started(true);
    const QStringList captions = {"About...",
                                  "View 'Readme.txt'",
                                  "View 'Whatsnew.txt'",
                                  "View manual",
                                  "-",
                                  "Edit configuration file",
                                  "Key settings",
                                  "Reset Hiscores",
                                  "-",
                                  "Display in fullscreen mode",
                                  "Display splash screen at startup",
                                  "-",
                                  "Exit"};
    QStringList enabled;
    for (int i = 0; i < shell::menu_item_count; ++i) {
        const shell::MenuItem& item = form->menu_items()[static_cast<std::size_t>(i)];
        EXPECT_EQ(item.caption, captions[i]);
        // Separators, captioned "-", are left out of the enabled list.
        if (item.enabled && !item.separator()) enabled << item.caption;
    }
    EXPECT_FALSE(enabled.contains("View 'Whatsnew.txt'"));
    EXPECT_TRUE(form->menu_item("pm_10_fullscreen").checked);

    // The commands are run directly: the configuration item hands Config.ini to the desktop and
    // the key item shows the keys dialog.
    form->menu_item("pm_6_config").command();
    form->menu_item("pm_7_keys").command();
    EXPECT_EQ(opened_files(), QStringList{"Config.ini"});
    EXPECT_EQ(shown, QStringList{"keys"});
    EXPECT_FALSE(form->isEnabled()) << "the key settings dialog disables the main window";
}

TEST_F(MenuTest, ResetHiscoresLeavesTheShownNumberUntilTheNextDraw) {
    store.write_integer("HiScore1", 450);
    store.write_integer("HiScore2", 90);
    auto form = started(false);
    EXPECT_EQ(form->unit().hiscore_a, 450);
    const auto digits = [&] { return form->elements().element(ElementId::im_panel_digit_pos_3).picture; };
    // TIME down and up leave the start-up display and GAME A starts a game, so the panel digits
    // hold what was drawn before the reset.
    form->unit().Inp_time_down();
    form->unit().Inp_time_up();
    form->unit().Inp_game_a_down();
    const auto shown_score = digits();
    form->pm_8_hiscoreClick();
    EXPECT_EQ(form->unit().hiscore_a, 0);
    EXPECT_EQ(form->unit().hiscore_b, 0);
    EXPECT_EQ(store.read_integer("HiScore1", -1), 0);
    EXPECT_EQ(store.read_integer("HiScore2", -1), 0);
    EXPECT_EQ(digits(), shown_score);
}

TEST_F(MenuTest, SplashTickFollowsTheStoreEachTimeTheMenuOpens) {
    auto form = started(false);
    // The store is changed after the tick was set; opening the menu reads it again, and the click
    // stores the opposite of the stored value, here false becomes true.
    form->set_splash_tick(true);
    store.write_boolean("SplashScreen", false);
    form->pm_0_menuPopup();
    EXPECT_FALSE(form->menu_item("pm_11_splashscreen").checked);
    form->pm_11_splashscreenClick();
    EXPECT_TRUE(store.read_boolean("SplashScreen", false));
    store.write_boolean("SplashScreen", false);
    form->pm_0_menuPopup();
    EXPECT_FALSE(form->menu_item("pm_11_splashscreen").checked);
}

TEST_F(MenuTest, FullScreenAndBackKeepsTheGameGoing) {
    auto form = started(false);
    core::Unit& unit = form->unit();
    // TIME then GAME B puts the unit in game B, and the score is set by hand so the round trip can
    // be seen to keep it.
    unit.Inp_time_down();
    unit.Inp_time_up();
    unit.Inp_game_b_down();
    unit.Inp_game_b_up();
    unit.score = 120;
    const int mode = unit.game_mode;
    const bool tick_enabled = unit.timers().enabled(core::TimerId::Timer_Game_Start);
    form->pm_10_fullscreenClick();
    form->pm_10_fullscreenClick();
    EXPECT_EQ(unit.game_mode, mode);
    EXPECT_EQ(unit.game_mode, core::mode_game_b);
    EXPECT_EQ(unit.score, 120);
    EXPECT_EQ(unit.timers().enabled(core::TimerId::Timer_Game_Start), tick_enabled);
    EXPECT_TRUE(form->elements().is_lit(ElementId::im_panel_game_b));
}

class GameMenuTest : public MenuTest {
  protected:
    // (10, 10) lies on the in-window game menu's button; clicking it opens or closes the menu.
    void click(QPoint at) { QTest::mouseClick(form.get(), Qt::LeftButton, {}, at); }
    // Entries are 32-pixel rows below a 32-pixel title, and y is the middle of a row: row(3) is
    // (100, 32 × 4 + 16) = (100, 144).
    static QPoint row(int index) { return QPoint(100, 32 * (index + 1) + 16); }
    // The window is built in full screen, so the game menu's button is shown in every test.
    std::unique_ptr<Form> form = started(true);
};

TEST_F(GameMenuTest, OpensWithTheItemsAsTheyAreAndHighlightsUnderThePointer) {
    form->set_splash_tick(false);
    click({10, 10});
    ASSERT_TRUE(form->game_menu_open());
    const auto& entries = form->game_menu().entries();
    ASSERT_EQ(entries.size(), 13u);
    EXPECT_EQ(entries[0].text, "   About...");
    EXPECT_FALSE(entries[2].enabled) << "greyed";
    EXPECT_TRUE(entries[4].text.isEmpty()) << "a gap";
    EXPECT_EQ(entries[9].text, "   Display in fullscreen mode [V]");
    EXPECT_EQ(entries[10].text, "   Display splash screen at startup");
    const lcd::Element& panel = form->elements().element(ElementId::btn_game_menu_background);
    EXPECT_EQ(QSize(panel.width, panel.height), QSize(256, 448));

    // Row 3 is hovered; the checks below read the grabbed picture at rows 3 and 4.
    QTest::mouseMove(form.get(), row(3));
    EXPECT_EQ(form->game_menu().hovered(), 3);
    const QImage shown = form->grab().toImage();
    int title = 0;
    // White pixels are counted in the title strip; more than 30 means text was drawn there.
    for (int y = 9; y < 21; ++y)
        for (int x = 36; x < 160; ++x)
            title += QColor(shown.pixel(x, y)) == QColor(Qt::white);
    EXPECT_GT(title, 30) << "the title in the title bar";
    // y 32 × 4 + 2 is just inside row 3, the hovered entry; 32 × 5 + 2 is inside row 4, a gap,
    // where the unit shows through.
    EXPECT_EQ(QColor(shown.pixel(250, 32 * 4 + 2)), QColor(Qt::black)) << "the entry is opaque";
    EXPECT_NE(QColor(shown.pixel(250, 32 * 5 + 2)), QColor(Qt::black)) << "the panel lets the unit show";
    QTest::mouseMove(form.get(), row(2));
    EXPECT_FALSE(form->game_menu().hovered()) << "a greyed entry takes no highlight";
}

// The longest row, "Display splash screen at startup [V]", is wider than its row at the designed 16 pixels.
TEST_F(GameMenuTest, EveryRowFitsItsWidthTickedOrNot) {
    // Both tick states are tried because a tick adds " [V]" and lengthens the row. The second
    // click closes the menu, so the next pass opens it afresh with the new tick.
    for (const bool ticked : {true, false}) {
        form->set_splash_tick(ticked);
        click({10, 10});
        ASSERT_TRUE(form->game_menu_open());
        const QFontMetrics metrics(form->game_menu().font());
        for (const auto& entry : form->game_menu().entries())
            EXPECT_LE(metrics.horizontalAdvance(entry.text), 256)
                << entry.text.toStdString() << " in "
                << QFontInfo(form->game_menu().font()).family().toStdString();
        EXPECT_GE(form->game_menu().font().pixelSize(), 14) << "still readable";
        click({10, 10});
    }
}

TEST_F(GameMenuTest, EveryWayOfClosingLeavesNoEntryBehind) {
    struct Way {
        const char* what;
        std::function<void()> close;
        bool windowed_after;
    };
    // windowed_after marks the two ways that leave full screen; after them the panel is hidden,
    // and after the others it shrinks back to its 36 by 32 button.
    const Way ways[] = {
        {"its button again",
         [&] {
             click({10, 10});
         },
         false},
        {"a chosen entry runs its command, then closes", [&] { click(row(7)); }, false},
        {"the context menu opening", [&] { form->pm_0_menuPopup(); }, false},
        {"F12", [&] { QTest::keyClick(form.get(), Qt::Key_F12); }, true},
        {"its own full-screen entry", [&] { click(row(9)); }, true},
    };
    for (const Way& way : ways) {
        // Each way starts from full screen, because the previous way may have left it.
        if (!form->fullscreen_mode()) form->pm_10_fullscreenClick();
        click({10, 10});
        ASSERT_TRUE(form->game_menu_open()) << way.what;
        way.close();
        EXPECT_FALSE(form->game_menu_open()) << way.what;
        EXPECT_TRUE(form->game_menu().entries().empty()) << way.what;
        EXPECT_EQ(form->fullscreen_mode(), !way.windowed_after) << way.what;
        const lcd::Element& panel = form->elements().element(ElementId::btn_game_menu_background);
        EXPECT_EQ(QSize(panel.width, panel.height), QSize(36, 32)) << way.what;
        EXPECT_EQ(panel.visible, !way.windowed_after) << way.what;
    }
}

// An entry's command runs only for a press and a release on that same entry; a press on an entry closes
// the menu wherever it comes up, and a press that began elsewhere leaves the menu as it is.
TEST_F(GameMenuTest, OnlyAPressAndReleaseOnTheSameEntryRunItsCommand) {
    const lcd::Element& game_a = form->elements().element(ElementId::btn_game_a_top);
    const QPoint on_game_a(game_a.left + game_a.width / 2, game_a.top + game_a.height / 2);
    const QPoint outside(form->width() - 10, form->height() - 10);
    struct Drag {
        const char* what;
        QPoint from, to;
        bool open_after;
    };
    // A release on an entry after a press elsewhere leaves the menu open; a press on an entry
    // closes it wherever the release lands. In no case may Reset Hiscores or Exit run.
    const Drag drags[] = {
        {"from GAME A onto Reset Hiscores", on_game_a, row(7), true},
        {"from the backdrop onto Exit", outside, row(12), true},
        {"from Exit onto Reset Hiscores", row(12), row(7), false},
        {"from Reset Hiscores out of the menu", row(7), outside, false},
    };
    // A stored 300 shows any reset that runs, since a reset stores 0.
    store.write_integer("HiScore1", 300);
    for (const Drag& drag : drags) {
        if (!form->game_menu_open()) click({10, 10});
        ASSERT_TRUE(form->game_menu_open()) << drag.what;
        QTest::mousePress(form.get(), Qt::LeftButton, {}, drag.from);
        QTest::mouseMove(form.get(), drag.to);
        QTest::mouseRelease(form.get(), Qt::LeftButton, {}, drag.to);
        EXPECT_EQ(form->game_menu_open(), drag.open_after) << drag.what;
        EXPECT_EQ(store.read_integer("HiScore1", 0), 300) << drag.what;
        EXPECT_EQ(form->end_requests, 0) << drag.what;
    }
    click({10, 10});
    // Row 7 is Reset Hiscores, so a plain click there must zero HiScore1.
    click(row(7));
    EXPECT_EQ(store.read_integer("HiScore1", 300), 0) << "a click on the entry runs it";
}

TEST_F(GameMenuTest, GapsAndGreyedEntriesDoNothingAndKeysStillWorkTheUnit) {
    store.write_integer("HiScore1", 300);
    click({10, 10});
    // Row 4 is a gap and row 2 the greyed Whatsnew entry; neither may close the menu or open a
    // file.
    click(row(4));
    click(row(2));
    EXPECT_TRUE(form->game_menu_open());
    EXPECT_TRUE(links.opened.empty());

    QTest::keyClick(form.get(), Qt::Key_3); // TIME leaves the start-up display
    EXPECT_EQ(form->unit().game_mode, core::mode_time_1);
    EXPECT_TRUE(form->game_menu_open());
}

} // namespace

namespace {

// Full screen's context menu opens at the pointer wherever it fits on the screen, panels' strips included.
TEST(ContextMenu, OpensAtThePointerInsideTheBoundsItIsGiven) {
    // Each case uses a 200 by 300 menu on a 1366 by 768 screen. At y 758 the menu would overflow
    // the bottom, so it opens above: 758 − 300 = 458. At x 1300, 1300 + 200 passes 1366, so it
    // opens at 1300 − 200 = 1100.
    const QRect screen(0, 0, 1366, 768);
    const QSize menu(200, 300);
    struct Case {
        const char* what;
        QPoint at;
        QPoint corner;
    };
    const Case cases[] = {
        {"in a top panel's strip", {683, 10}, {683, 10}},
        {"in a bottom panel's strip: above the pointer", {683, 758}, {683, 458}},
        {"at the right edge: left of the pointer", {1300, 100}, {1100, 100}},
        {"on a second monitor", {1366 + 683, 10}, {1366 + 683, 10}},
    };
    for (const Case& c : cases) {
        // Points right of x 1366 use the screen moved by its width, standing for a second monitor.
        const QRect bounds = c.at.x() >= 1366 ? screen.translated(1366, 0) : screen;
        EXPECT_EQ(shell::menu_position(c.at, menu, bounds), c.corner) << c.what;
    }
    // A menu 900 tall cannot fit on a 768-pixel screen, so it is placed at the top, y 0.
    EXPECT_EQ(shell::menu_position({10, 10}, {200, 900}, screen), QPoint(10, 0)) << "taller than the screen";
}

} // namespace
