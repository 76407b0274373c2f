/*
 * Checks the start dialog that offers a skin, a sound output and a splash-screen tick box. Each
 * test declares a skin list. start() then opens a settings store on a file in a temporary folder,
 * writes the given stored values, builds a RecordingUnit over that store, and makes and creates
 * the form with the choices read back from the store. RecordingUnit logs each call the form makes
 * on the main window, together with what the store held at that moment, so an expected call list
 * pins down both the order of the calls and which choices were already saved. The table-driven
 * test runs each SplashCase on its own settings file and compares the selections, preview, Play
 * button and calls.
 */
#include "shell/splash_form.h"

#include "dialog_test_support.h"
#include "shell/dialog_widgets.h"
#include "shell/settings_store.h"
#include "shell/unit_window.h"
#include "sound/output_choice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using dialog_test::press_key;

// Swallows every error the store reports, so a store problem never ends these tests.
class NoMessages : public shell::Messages {
  public:
    void error(const QString&) override {}
};

// Records what the dialog asks of the main window, with what the store held at that moment, so the order
// of the stores and the calls shows. Like the main window, it stores the sound choice it is given.
class RecordingUnit : public shell::UnitWindow {
  public:
    // The store is held by reference; start() resets the unit before it replaces the store, so
    // this reference never points at a destroyed store.
    explicit RecordingUnit(shell::SettingsStore& store) : store_(store) {}

    // Logs the entry with the stored Skin, then stores that entry's numeric output under SoundMode
    // as the main window does. It answers with sound_works so a test can make the sound step fail.
    bool Snd_Init(std::string_view sound_entry) override {
        calls.push_back("Snd_Init " + std::string(sound_entry) + " Skin=" + stored("Skin"));
        store_.write_integer("SoundMode", static_cast<int>(sound::output_from_name(sound_entry)));
        return sound_works;
    }
    // Answers with skin_works so a test can make the skin step fail after sound has succeeded.
    bool Gfx_Init_Skin(int skin_index) override {
        calls.push_back("Gfx_Init_Skin " + std::to_string(skin_index));
        return skin_works;
    }
    void place_window() override { calls.push_back("place_window"); }
    // Adds " splash shown" only while the form is visible, which tells a start from the shown
    // dialog apart from a start made without showing it.
    void start_unit() override {
        calls.push_back(std::string("start_unit") + (splash && splash->isVisible() ? " splash shown" : ""));
    }
    // The logged SplashScreen value shows whether the tick was stored before this call.
    void set_splash_tick(bool checked) override {
        calls.push_back("set_splash_tick " + std::to_string(checked) +
                        " SplashScreen=" + stored("SplashScreen"));
    }
    void end_program() override { calls.push_back("end_program"); }

    std::vector<std::string> calls;
    bool sound_works = true;
    bool skin_works = true;
    const QWidget* splash = nullptr;

  private:
    // The default -99 makes an absent setting print as "none"; a stored -99 would print the same.
    std::string stored(std::string_view name) const {
        const int value = store_.read_integer(name, -99);
        return value == -99 ? "none" : std::to_string(value);
    }

    shell::SettingsStore& store_;
};

using Calls = std::vector<std::string>;

// A program folder with up to three skins: the first has a 3 by 2 preview, the second a preview file
// that is no picture, the third none at all.
class SplashFormTest : public testing::Test {
  protected:
    static void SetUpTestSuite() { dialog_test::ensure_application(); }

    // Skin1 gets a real 3 by 2 red picture, Skin2 a file of plain text under the picture's name,
    // and Skin3 no folder at all. The ASSERTs end the test if the folder cannot be prepared.
    void SetUp() override {
        QDir(folder.path()).mkpath("Graphics/Skin1");
        QDir(folder.path()).mkpath("Graphics/Skin2");
        QImage preview(3, 2, QImage::Format_RGB32);
        preview.fill(Qt::red);
        ASSERT_TRUE(preview.save(folder.filePath("Graphics/Skin1/Preview.png")));
        QFile broken(folder.filePath("Graphics/Skin2/Preview.png"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
    }

    // Entry i gets the path Graphics\Skin<i+1>\, so the names map in order onto SetUp's folders;
    // an empty list leaves skin_count at 0.
    void declare_skins(const std::vector<std::string>& names) {
        skins.skin_list.clear();
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string path = "Graphics\\Skin" + std::to_string(i + 1) + "\\";
            skins.skin_list.push_back({path, names[i], "Skin.ini", "Preview.png"});
        }
        skins.skin_count = static_cast<int>(names.size());
    }

    // One run of the program over the settings file `settings`: the store with `stored` written to it, the
    // main window's stand-in, and the dialog made and created as the program makes it. The log shows when
    // splash_pending was cleared.
    shell::TSplashForm& start(const QString& settings,
                              const std::vector<std::pair<const char*, int>>& stored = {}) {
        // Objects are torn down in reverse order of building: the form, which was given the unit
        // and store, goes first, then the unit, which refers to the store.
        form.reset();
        unit.reset();
        // emplace destroys the old store before opening the new file. Reusing a file name in a
        // second start() reads back what the earlier run saved.
        store.emplace(folder.filePath(settings), messages);
        for (const auto& [name, value] : stored)
            store->write_integer(name, value);
        unit.emplace(*store);
        form.emplace(skins, folder.path().toStdString(), *store, *unit, links);
        // Lets start_unit report whether the dialog was visible when it was called.
        unit->splash = &*form;
        // The choices are read only after the stored values are written. The callback logs into
        // the same call list, so its place among the unit calls shows.
        form->FormCreate(app::StoredChoices::read(*store),
                         [this] { unit->calls.push_back("clear_splash_pending"); });
        return *form;
    }

    QTemporaryDir folder;
    NoMessages messages;
    dialog_test::RecordingLinks links;
    skin::SkinList skins;
    std::optional<shell::SettingsStore> store;
    std::optional<RecordingUnit> unit;
    std::optional<shell::TSplashForm> form;
};

// No pixmap gives an empty QSize, so "no preview" compares equal to QSize().
QSize preview_size(const shell::TSplashForm& f) {
    const QPixmap preview = f.im_skin_preview->pixmap();
    return preview.isNull() ? QSize() : preview.size();
}

// isVisibleTo works before the form is shown. Besides the answer, it checks that btn_play is
// enabled exactly when shown and that btn_play_disabled shows exactly when btn_play does not.
bool play_available(const shell::TSplashForm& f) {
    const bool shown = f.btn_play->isVisibleTo(&f);
    EXPECT_EQ(f.btn_play->isEnabled(), shown);
    EXPECT_NE(f.btn_play_disabled->isVisibleTo(&f), shown);
    return shown;
}

using Skins = std::vector<std::string>;
const Skins two_skins = {"Midnight", "Coral"};
const Skins second_unnamed = {"Midnight", ""};
const Skins three_skins = {"Midnight", "Coral", "Plain"};
const Skins no_skins;

using Stored = std::vector<std::pair<const char*, int>>;
const Stored nothing_stored;
const Stored second_skin = {{"Skin", 2}};
const Stored first_skin_only = {{"Skin", 1}};
const Stored third_skin = {{"Skin", 3}};
// SoundMode 2 selects the third sound entry, the one the dialog lists as "(no sound)".
const Stored no_sound = {{"SoundMode", 2}};
const Stored no_sound_first_skin = {{"Skin", 1}, {"SoundMode", 2}};
// Storing SplashScreen 0 switches the dialog off. With usable skins it then starts at once, but
// with no skins declared the last case still expects Escape to end the program.
const Stored switched_off_second_skin_no_sound = {{"Skin", 2}, {"SoundMode", 2}, {"SplashScreen", 0}};
const Stored switched_off_first_skin_directsound = {{"Skin", 1}, {"SoundMode", 0}, {"SplashScreen", 0}};

using Action = std::function<void(shell::TSplashForm&)>;

// An index of -1 leaves that box with no selection.
void choose(shell::TSplashForm& f, int skin, int sound) {
    f.cb_skin->setCurrentIndex(skin);
    f.cb_sound->setCurrentIndex(sound);
}

const Action nothing = [](shell::TSplashForm&) {};
const Action first_skin = [](shell::TSplashForm& f) { choose(f, 0, -1); };
const Action first_skin_multimedia = [](shell::TSplashForm& f) { choose(f, 0, 1); };
const Action unnamed_skin_directsound = [](shell::TSplashForm& f) { choose(f, 1, 0); };
// Keys are pressed on one of the boxes; the table expects the dialog itself to act on them.
const Action enter = [](shell::TSplashForm& f) { press_key(f.cb_skin, Qt::Key_Return); };
const Action keypad_enter = [](shell::TSplashForm& f) {
    press_key(f.cb_sound, Qt::Key_Enter, Qt::KeypadModifier);
};
const Action one = [](shell::TSplashForm& f) { press_key(f.cb_skin, Qt::Key_1); };
// The number row's "1" key as the window system reports it with Shift held: "!" with its XKB keycode.
const Action shift_one = [](shell::TSplashForm& f) {
    press_key(f.cb_skin, Qt::Key_Exclam, Qt::ShiftModifier, 10);
};
const Action keypad_one = [](shell::TSplashForm& f) {
    // Key_1 with the keypad modifier and a native keycode; unlike the number row's 1, the table
    // expects it not to play.
    press_key(f.cb_skin, Qt::Key_1, Qt::KeypadModifier, 87);
};
const Action escape = [](shell::TSplashForm& f) { press_key(f.cb_sound, Qt::Key_Escape); };
// With no skins, Enter starts nothing and Escape then ends the program.
const Action enter_then_escape = [](shell::TSplashForm& f) {
    enter(f);
    escape(f);
};

// One row of the table: the skins and stored values before start, what the user does, and what the
// dialog must show and must have asked of the main window afterwards.
struct SplashCase {
    const char* name;
    Skins skins;
    Stored stored;
    Action user;  // what the user does once the dialog shows
    int skin;     // selected entry, -1 for none
    int sound;    // selected entry, -1 for none
    bool checked; // chb_splashscreen
    bool play;    // btn_play in place of btn_play_disabled
    bool preview; // the first skin's 3 by 2 preview shows; otherwise none
    Calls calls;  // what the main window was asked to do
};

// Skin=1 is already stored when Snd_Init runs, and SplashScreen=1 before set_splash_tick;
// start_unit still sees the dialog shown, so hiding comes last.
const Calls played_first_skin_no_sound = {"Snd_Init (no sound) Skin=1", "set_splash_tick 1 SplashScreen=1",
                                          "Gfx_Init_Skin 1", "place_window", "start_unit splash shown"};
// A switched-off start: clear_splash_pending comes before any main-window call, and start_unit
// runs with the dialog never shown.
const Calls started_at_once = {"clear_splash_pending",
                               "Snd_Init (no sound) Skin=2",
                               "set_splash_tick 0 SplashScreen=0",
                               "Gfx_Init_Skin 2",
                               "place_window",
                               "start_unit"};

const Calls no_calls;
const Calls ended = {"end_program"};

const SplashCase splash_cases[] = {
    {"first run, nothing stored", two_skins, nothing_stored, nothing, -1, -1, true, false, false, no_calls},
    {"a skin but no output", two_skins, nothing_stored, first_skin, 0, -1, true, false, true, no_calls},
    {"a skin and an output", two_skins, nothing_stored, first_skin_multimedia, 0, 1, true, true, true,
     no_calls},
    {"a skin with an empty name", second_unnamed, nothing_stored, unnamed_skin_directsound, 1, 0, true, false,
     false, no_calls},
    {"a preview that is no picture", two_skins, second_skin, nothing, 1, -1, true, false, false, no_calls},
    {"a preview file that is missing", three_skins, third_skin, nothing, 2, -1, true, false, false, no_calls},
    {"stored choices, switched off: started without showing", two_skins, switched_off_second_skin_no_sound,
     nothing, 1, 2, false, false, false, started_at_once},
    {"\"(no sound)\" stored as 2", two_skins, no_sound, nothing, -1, 2, true, false, false, no_calls},
    {"Enter while Play is unavailable", two_skins, first_skin_only, enter, 0, -1, true, false, true,
     no_calls},
    {"1 while Play is unavailable", two_skins, first_skin_only, one, 0, -1, true, false, true, no_calls},
    {"Enter plays", two_skins, no_sound_first_skin, enter, 0, 2, true, true, true,
     played_first_skin_no_sound},
    {"keypad Enter plays", two_skins, no_sound_first_skin, keypad_enter, 0, 2, true, true, true,
     played_first_skin_no_sound},
    {"1 plays", two_skins, no_sound_first_skin, one, 0, 2, true, true, true, played_first_skin_no_sound},
    {"Shift and the number row's 1 play", two_skins, no_sound_first_skin, shift_one, 0, 2, true, true, true,
     played_first_skin_no_sound},
    {"the keypad's 1 does not play", two_skins, no_sound_first_skin, keypad_one, 0, 2, true, true, true,
     no_calls},
    {"Escape while Play is unavailable", two_skins, nothing_stored, escape, -1, -1, true, false, false,
     ended},
    {"Escape while Play is available", two_skins, no_sound_first_skin, escape, 0, 2, true, true, true, ended},
    {"an empty skin list", no_skins, switched_off_first_skin_directsound, enter_then_escape, -1, 0, false,
     false, false, ended},
};

// The rules are app::Splash's (tests/app); here, that the dialog shows them, its preview and its keys.
TEST_F(SplashFormTest, ChoicesPlayButtonPreviewAndKeys) {
    // The counter gives each case its own settings file, so no case reads another case's stores.
    int run = 0;
    for (const SplashCase& c : splash_cases) {
        SCOPED_TRACE(c.name);
        declare_skins(c.skins);
        shell::TSplashForm& f = start(QStringLiteral("run%1.conf").arg(++run), c.stored);
        // Calls that begin with clear_splash_pending mark a case where the dialog started the
        // program itself; such a dialog is not shown here.
        const bool started = !c.calls.empty() && c.calls.front() == "clear_splash_pending";
        if (!started) f.show();
        c.user(f);

        EXPECT_EQ(f.cb_skin->count(), static_cast<int>(c.skins.size()));
        EXPECT_EQ(f.cb_skin->currentIndex(), c.skin);
        EXPECT_EQ(f.cb_sound->currentIndex(), c.sound);
        EXPECT_EQ(f.chb_splashscreen->isChecked(), c.checked);
        EXPECT_EQ(preview_size(f), c.preview ? QSize(3, 2) : QSize());
        EXPECT_EQ(unit->calls, c.calls);
        if (started) {
            EXPECT_FALSE(f.isVisible());
            // The unshown dialog sits at its own 800 by 450 size negated, which the next test
            // checks.
            EXPECT_EQ(f.pos(), QPoint(-800, -450));
        } else {
            // The Play button is checked only on a dialog that was shown.
            EXPECT_EQ(play_available(f), c.play);
        }
    }
}

TEST_F(SplashFormTest, TheUnavailablePlayButtonSaysWhy) {
    declare_skins(two_skins);
    shell::TSplashForm& f = start("first.conf");
    EXPECT_EQ(f.btn_play_disabled->toolTip(), "please select sound driver first");
    EXPECT_EQ(f.btn_play_disabled->cursor().shape(), Qt::WhatsThisCursor);
    EXPECT_EQ(f.btn_play->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(f.cb_sound->itemText(0), "Microsoft DirectSound");
    EXPECT_EQ(f.cb_sound->itemText(1), "Windows MultiMedia");
    EXPECT_EQ(f.cb_sound->itemText(2), "(no sound)");
    EXPECT_EQ(f.la_game_title->text(), "Korvel: Zendrathon (Pentavox) Simulator");
    EXPECT_EQ(f.la_version->text(), "Version 5.00 * Multi-skin System, Final *");
    EXPECT_EQ(f.windowTitle(), "About this game...");
    EXPECT_EQ(f.size(), QSize(800, 450));
}

// Play is expected to store the skin before Snd_Init and the unticked box before set_splash_tick,
// and to hide the dialog only after start_unit.
TEST_F(SplashFormTest, PlayStoresEachChoiceBeforeTheStepThatNeedsItAndHidesLast) {
    declare_skins(two_skins);
    shell::TSplashForm& f = start("play.conf");
    f.show();
    choose(f, 1, 1);
    f.chb_splashscreen->setChecked(false);
    dialog_test::click(f.btn_play);

    EXPECT_EQ(unit->calls, (Calls{"Snd_Init Windows MultiMedia Skin=2", "set_splash_tick 0 SplashScreen=0",
                                  "Gfx_Init_Skin 2", "place_window", "start_unit splash shown"}));
    EXPECT_FALSE(f.isVisible());

    // The next start restores the choices and, switched off, starts at once.
    shell::TSplashForm& next = start("play.conf");
    EXPECT_EQ(next.cb_skin->currentIndex(), 1);
    EXPECT_EQ(next.cb_sound->currentIndex(), 1);
    EXPECT_FALSE(next.chb_splashscreen->isChecked());
    // With SplashScreen stored as 0 by the first run, the second run starts without showing and
    // repeats the same steps from the stored choices.
    EXPECT_EQ(unit->calls,
              (Calls{"clear_splash_pending", "Snd_Init Windows MultiMedia Skin=2",
                     "set_splash_tick 0 SplashScreen=0", "Gfx_Init_Skin 2", "place_window", "start_unit"}));
}

TEST_F(SplashFormTest, PlayStopsWhereSoundOrTheSkinCannotBeInstalled) {
    struct Failure {
        bool sound_works;
        bool skin_works;
        Calls calls;
    };
    // A failed sound step stops right after Snd_Init. A failed skin step stops after
    // Gfx_Init_Skin, so place_window and start_unit never run.
    const Failure failures[] = {
        {false, true, {"Snd_Init Microsoft DirectSound Skin=1"}},
        {true,
         false,
         {"Snd_Init Microsoft DirectSound Skin=1", "set_splash_tick 1 SplashScreen=1", "Gfx_Init_Skin 1"}},
    };
    declare_skins(two_skins);
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.sound_works ? "skin fails" : "sound fails");
        // Each failure uses its own file, so the first failure's stores cannot affect the second.
        shell::TSplashForm& f = start(failure.sound_works ? "skin.conf" : "sound.conf");
        unit->sound_works = failure.sound_works;
        unit->skin_works = failure.skin_works;
        f.show();
        choose(f, 0, 0);
        // Calls the click handler directly, not through a mouse click.
        f.btn_playClick();
        EXPECT_EQ(unit->calls, failure.calls);
        // After any failure the dialog stays on screen.
        EXPECT_TRUE(f.isVisible());
    }
}

TEST_F(SplashFormTest, LinksOpenTheMakersAddresses) {
    declare_skins(two_skins);
    shell::TSplashForm& f = start("links.conf");
    dialog_test::click(f.la_website_2);
    dialog_test::click(f.la_email_2);
    dialog_test::click(f.btn_paypal);
    // The links are only recorded by RecordingLinks, in click order, and none of them reaches the
    // main window.
    ASSERT_EQ(links.opened.size(), 3u);
    EXPECT_EQ(links.opened[0], QUrl("https://www.velmora.example/"));
    EXPECT_EQ(links.opened[1], QUrl("mailto:zendrathon@velmora.example"));
    EXPECT_EQ(links.opened[2], QUrl("https://www.velmora.example/donate/"));
    EXPECT_TRUE(unit->calls.empty());
}

} // namespace
