// An hour of play on the real main window with the shipped program folder, made of random input at
// random moments: keys held, repeated and let go, pointer presses on the buttons and anywhere else,
// double clicks and drags, menu commands, the dialogs opening and closing, focus lost and full-screen
// switches. Time is virtual: the window's scheduler driver reads the test's clock, and the test walks
// the unit's timers tick by tick, so the hour takes seconds and every tick can be watched.

#include "dialog_test_support.h"
#include "lcd/stacking.h"
#include "shell/about_form.h"
#include "shell/form1.h"
#include "shell/keys_form.h"
#include "shell/manual_form.h"
#include "tests/support/unit_invariants.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <tuple>
#include <vector>

namespace {

void check_unit(const core::Unit& unit, std::int64_t now) {
    SCOPED_TRACE(testing::Message() << "at " << now << " ms");
    test_support::expect_unit_invariants(unit);
}

bool any_button_held(const core::Unit& unit) {
    return unit.held_shared || unit.held_game_a || unit.held_game_b;
}

// The bound keys come up most, so games start and are played; the others work no button or are the
// menu's shortcuts (Escape, which ends the program, is left out).
constexpr std::array keys = {
    Qt::Key_1,     Qt::Key_1,     Qt::Key_2,     Qt::Key_2,     Qt::Key_3,  Qt::Key_Left, Qt::Key_Left,
    Qt::Key_Left,  Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_0,  Qt::Key_A,    Qt::Key_Up,
    Qt::Key_Space, Qt::Key_Shift, Qt::Key_F1,    Qt::Key_F2,    Qt::Key_F3, Qt::Key_F4,   Qt::Key_F12};

class RandomRun {
  public:
    RandomRun(const std::filesystem::path& program_dir, unsigned seed)
        : store_(settings_.filePath("KorvelQ50.conf"), messages_), random_(seed),
          form_(program_dir, messages_, store_, links_, [this] { return now_; }), about_(program_dir, links_),
          keys_form_(form_.bindings(), store_), manual_(program_dir) {
        QObject::connect(&keys_form_, &shell::TKeysForm::closed, &form_, [this] { form_.setEnabled(true); });
        form_.set_dialogs({
            .show_splash = {},
            .show_about = [this] { about_.show_box(); },
            .show_manual = [this] { manual_.show(); },
            .show_keys = [this] { keys_form_.open_dialog(); },
        });
        form_.splash_pending = false;
    }

    shell::TForm1& form() { return form_; }
    const dialog_test::RecordingMessages& messages() const { return messages_; }
    // The unit's modes the run went through; a run that never played a game proves little.
    const std::set<int>& modes_seen() const { return modes_seen_; }

    // Plays until `end` on the virtual clock.
    void play_until(std::int64_t end) {
        while (now_ < end && !testing::Test::HasFailure()) {
            pass_time(now_ + pause());
            act();
            QCoreApplication::processEvents();
            check_unit(form_.unit(), now_);
            if (!any_button_held(form_.unit())) released_elsewhere_ = false;
            if (keys_down_.empty() && !pointer_down_ && !released_elsewhere_) {
                ASSERT_FALSE(any_button_held(form_.unit())) << "a button stayed down at " << now_ << " ms";
            }
        }
    }

    // Lets go of everything still held, as the player's hands leave the keyboard and the mouse.
    void let_go() {
        while (!keys_down_.empty())
            release_key(*keys_down_.begin());
        if (pointer_down_) pointer(QEvent::MouseButtonRelease, random_point());
        if (!released_elsewhere_) {
            EXPECT_FALSE(any_button_held(form_.unit()));
        }
    }

  private:
    int chance(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

    // Mostly the gaps of quick play, now and then a player who looks away.
    std::int64_t pause() { return chance(20) == 0 ? 1000 + chance(20000) : chance(250); }

    // The unit's time walks tick by tick, each tick at its own due time, as the driver would on a punctual
    // machine; the window repaints what changed afterwards, as after a wake-up.
    void pass_time(std::int64_t to) {
        core::Scheduler& timers = form_.unit().timers();
        for (auto due = timers.next_due(); due && *due <= to; due = timers.next_due()) {
            now_ = *due;
            timers.advance_to(now_);
            check_unit(form_.unit(), now_);
            modes_seen_.insert(form_.unit().game_mode);
        }
        now_ = to;
        timers.advance_to(now_);
        form_.refresh();
    }

    void act() {
        const int roll = chance(1000);
        if (roll < 450)
            key_action();
        else if (roll < 800)
            pointer_action();
        else if (roll < 860)
            menu_command();
        else if (roll < 930)
            close_a_dialog();
        else if (roll < 960)
            lose_focus();
        else if (roll < 963)
            form_.pm_10_fullscreenClick();
        // otherwise time just passes
    }

    void key_event(QEvent::Type type, int key, bool auto_repeat) {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), auto_repeat);
        QApplication::sendEvent(&form_, &event);
    }

    void release_key(int key) {
        keys_down_.erase(key);
        key_event(QEvent::KeyRelease, key, false);
    }

    void key_action() {
        const int key = keys[static_cast<std::size_t>(chance(static_cast<int>(keys.size())))];
        if (!keys_down_.contains(key)) {
            keys_down_.insert(key);
            key_event(QEvent::KeyPress, key, false);
        } else if (chance(3) == 0) {
            // A held key repeats its press, marked.
            key_event(QEvent::KeyPress, key, true);
        } else {
            release_key(key);
        }
    }

    // Mostly on an element, which is where the buttons are, else anywhere in the window.
    QPoint random_point() {
        if (chance(4) != 0) {
            const lcd::ElementId id =
                lcd::stacking_order[static_cast<std::size_t>(chance(lcd::element_count))];
            const lcd::Element& e = form_.elements().element(id);
            if (e.visible && e.width > 0 && e.height > 0)
                return {e.left + chance(e.width), e.top + chance(e.height)};
        }
        return {chance(form_.width()), chance(form_.height())};
    }

    void pointer(QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        const bool left_after = button == Qt::LeftButton ? type != QEvent::MouseButtonRelease : pointer_down_;
        if (button == Qt::LeftButton) pointer_down_ = left_after;
        QMouseEvent event(type, at, form_.mapToGlobal(at), button, left_after ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&form_, &event);
    }

    void pointer_action() {
        const QPoint at = random_point();
        if (pointer_down_) {
            if (chance(3) == 0) {
                // A drag: in the shaped window a press on the unit's body moves the window.
                QMouseEvent move(QEvent::MouseMove, at, form_.mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                                 Qt::NoModifier);
                QApplication::sendEvent(&form_, &move);
            } else {
                pointer(QEvent::MouseButtonRelease, at);
            }
            return;
        }
        switch (chance(5)) {
        case 0: // the right button belongs to the context menu and works no button
            pointer(QEvent::MouseButtonPress, at, Qt::RightButton);
            pointer(QEvent::MouseButtonRelease, at, Qt::RightButton);
            break;
        case 1: // a double click: press, release, double click, release
            pointer(QEvent::MouseButtonPress, at);
            pointer(QEvent::MouseButtonRelease, at);
            pointer(QEvent::MouseButtonDblClick, at);
            pointer(QEvent::MouseButtonRelease, at);
            break;
        default:
            pointer(QEvent::MouseButtonPress, at);
            break;
        }
    }

    // The commands of the context menu and the in-window game menu; the popup itself is modal and left out.
    void menu_command() {
        const std::function<void()> commands[] = {
            [this] { form_.pm_0_menuPopup(); },          [this] { form_.pm_1_aboutClick(); },
            [this] { form_.pm_2_readmeClick(); },        [this] { form_.pm_3_whatsnewClick(); },
            [this] { form_.pm_4_manualClick(); },        [this] { form_.pm_6_configClick(); },
            [this] { form_.pm_7_keysClick(); },          [this] { form_.pm_8_hiscoreClick(); },
            [this] { form_.pm_11_splashscreenClick(); }, [this] { form_.btn_game_menu_topClick(); },
            [this] { form_.close_game_menu(); },
        };
        commands[chance(static_cast<int>(std::size(commands)))]();
    }

    void close_a_dialog() {
        switch (chance(3)) {
        case 0:
            about_.close();
            break;
        case 1:
            manual_.close();
            break;
        default:
            if (keys_form_.isVisible()) keys_form_.reject();
            break;
        }
    }

    // Another program takes the keyboard and the pointer: what is held comes up there, and the unit's
    // buttons stay as they are until their next release here.
    void lose_focus() {
        const auto state = [this] {
            const core::Unit& u = form_.unit();
            return std::tuple(u.held_game_a, u.held_game_b, u.held_shared, u.game_mode);
        };
        const auto before = state();
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(&form_, &deactivate);
        EXPECT_EQ(state(), before) << "losing the focus ran a release at " << now_;
        released_elsewhere_ = released_elsewhere_ || !keys_down_.empty() || pointer_down_;
        keys_down_.clear();
        pointer_down_ = false;
    }

    QTemporaryDir settings_;
    dialog_test::RecordingMessages messages_;
    dialog_test::RecordingLinks links_;
    shell::SettingsStore store_;
    std::mt19937 random_;
    std::int64_t now_ = 0;
    shell::TForm1 form_;
    shell::TAboutForm about_;
    shell::TKeysForm keys_form_;
    shell::TManualForm manual_;
    std::set<int> keys_down_;
    bool pointer_down_ = false;
    // Keys or the pointer came up in another program: a button may stay held until its next release.
    bool released_elsewhere_ = false;
    std::set<int> modes_seen_;
};

class InProgramFolder {
  public:
    explicit InProgramFolder(const std::filesystem::path& dir) : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir);
    }
    ~InProgramFolder() { std::filesystem::current_path(previous_); }

  private:
    std::filesystem::path previous_;
};

TEST(RandomRun, AnHourOfRandomPlayKeepsTheUnitsRulesAndReleasesEveryPressItSees) {
    const QString program_dir = qEnvironmentVariable("ZENDRATHON_PROGRAM_DIR");
    if (program_dir.isEmpty()) GTEST_SKIP() << "run through ctest";
    const std::filesystem::path dir = program_dir.toStdString();
    // The program takes its pictures against the current folder, which is its own.
    InProgramFolder in_folder(dir);

    RandomRun run(dir, 14);
    shell::TForm1& form = run.form();
    ASSERT_TRUE(form.Snd_Init("Microsoft DirectSound"));
    ASSERT_TRUE(form.Gfx_Init_Skin(1));
    form.place_window();
    form.start_unit();

    run.play_until(60 * 60 * 1000);
    run.let_go();
    for (int mode : {core::mode_game_a, core::mode_game_b, core::mode_game_over})
        EXPECT_TRUE(run.modes_seen().contains(mode)) << "never in mode " << mode;
    EXPECT_TRUE(run.messages().errors.isEmpty()) << run.messages().errors.join('\n').toStdString();
}

} // namespace
