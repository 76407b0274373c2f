// Every kind of file the program ships, damaged in each way a disk or a careless edit damages files, in a
// copy of the real program folder: the program starts as it does for a user (the main window, the splash
// screen with its preview, Play with sound and the skin, full screen and back, the manual viewer), and
// each damage gives a clear message or the documented default, never a crash or a hang, and never harms
// the settings file.

#include "dialog_test_support.h"
#include "shell/dialog_widgets.h"
#include "shell/form1.h"
#include "shell/manual_form.h"
#include "shell/splash_form.h"
#include "skin/config_file.h"
#include "skin/picture.h"
#include "sound/sound_system.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string read_all(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_all(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
    bool readable; // the file can still be read, whatever it now holds
};

const Damage damages[] = {
    {"truncated", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }, true},
    {"emptied", [](const fs::path& f) { fs::resize_file(f, 0); }, true},
    {"random bytes",
     [](const fs::path& f) {
         std::mt19937 random(static_cast<unsigned>(fs::file_size(f)));
         std::string bytes(std::max<std::uintmax_t>(fs::file_size(f), 64), '\0');
         for (char& byte : bytes)
             byte = static_cast<char>(random());
         write_all(f, bytes);
     },
     true},
    // Root reads any file whatever its permissions; a file whose every read fails stands in.
    {"unreadable",
     [](const fs::path& f) {
         if (geteuid() != 0) {
             fs::permissions(f, fs::perms::none);
             return;
         }
         fs::remove(f);
         fs::create_symlink("/proc/self/mem", f);
     },
     false},
    {"a folder",
     [](const fs::path& f) {
         fs::remove(f);
         fs::create_directory(f);
         write_all(f / "inside.txt", "a file in the folder");
     },
     false},
};

// The high scores and choices a player has saved; no damage to the program folder may cost any of them.
std::string saved_settings(int skin) {
    return "[General]\nFullscreenMode=0\nHiScore1=1230\nHiScore2=450\nKey1=2\nKey2=3\nKey3=4\nKey4=39\n"
           "Key5=40\nSkin=" +
           std::to_string(skin) + "\nSoundMode=0\nSplashScreen=1\n";
}

// What one start of the program met.
struct Start {
    QStringList messages;
    // Warnings on standard error: a damaged picture or page is named there.
    std::string warnings;
    bool played = false;
    bool preview_shown = false;
    lcd::Picture first_manual_page;
    std::vector<QUrl> opened;
};

// A copy of the shipped program folder, without the executable, entered as the current folder (the
// program takes its pictures against it), with a settings file of its own.
class DamagedFilesTest : public testing::Test {
  protected:
    void SetUp() override {
        const QString shipped = qEnvironmentVariable("ZENDRATHON_PROGRAM_DIR");
        if (shipped.isEmpty()) GTEST_SKIP() << "run through ctest";
        fs::copy(shipped.toStdString(), dir(), fs::copy_options::recursive);
        fs::remove(dir() / "zendrathon");
        previous_ = fs::current_path();
        fs::current_path(dir());
    }
    void TearDown() override {
        if (!previous_.empty()) fs::current_path(previous_);
    }

    fs::path dir() const { return fs::path(program_.path().toStdString()) / "program"; }
    QString settings_file() const { return settings_.filePath("KorvelQ50.conf"); }

    // The program's start with `skin`, as a user who presses Play on the splash screen sees it, then full
    // screen and back, the manual and the readme.
    Start start(int skin) {
        write_all(settings_file().toStdString(), saved_settings(skin));
        Start seen;
        dialog_test::RecordingMessages messages;
        dialog_test::RecordingLinks links;
        shell::SettingsStore store(settings_file(), messages);
        testing::internal::CaptureStderr();
        {
            shell::TForm1 form(dir(), messages, store, links);
            shell::TManualForm manual(dir());
            shell::TSplashForm splash(form.skins(), dir(), store, form, links);
            form.set_dialogs({.show_splash = [&] { splash.show(); },
                              .show_about = {},
                              .show_manual = [&] { manual.show(); },
                              .show_keys = {}});
            splash.FormCreate(app::StoredChoices::read(store), [&] { form.splash_pending = false; });
            form.FormActivate();
            seen.preview_shown = !splash.im_skin_preview->pixmap().isNull();
            if (splash.btn_play->isEnabled()) splash.btn_playClick();
            seen.played = !splash.isVisible() && form.isVisible();
            if (seen.played) {
                form.pm_10_fullscreenClick();
                form.pm_10_fullscreenClick();
                form.pm_4_manualClick();
            }
            seen.first_manual_page = manual.page_picture(1);
            form.pm_2_readmeClick();
        }
        seen.warnings = testing::internal::GetCapturedStderr();
        seen.messages = messages.errors;
        seen.opened = links.opened;
        return seen;
    }

  private:
    QTemporaryDir program_;
    QTemporaryDir settings_;
    fs::path previous_;
};

using Check = std::function<void(const Start&, const fs::path& file, bool readable)>;

bool names(const std::string& warnings, const fs::path& file) {
    return warnings.find(file.filename().string()) != std::string::npos;
}

// A damaged picture of a skin: the unit starts with the placeholder in its place and a warning naming the
// file.
void skin_picture(const Start& s, const fs::path& file, bool) {
    EXPECT_TRUE(s.played);
    EXPECT_TRUE(s.messages.isEmpty()) << s.messages.join('\n').toStdString();
    EXPECT_TRUE(names(s.warnings, file)) << s.warnings;
}

struct Kind {
    const char* name;
    fs::path file; // in the program folder
    int skin;      // the skin started
    Check check;
};

TEST_F(DamagedFilesTest, EachGivesAClearMessageOrTheDocumentedDefaultAndKeepsTheSettings) {
    const Start healthy = start(1);
    ASSERT_TRUE(healthy.played);
    ASSERT_TRUE(healthy.messages.isEmpty()) << healthy.messages.join('\n').toStdString();
    ASSERT_TRUE(healthy.preview_shown);

    const Kind kinds[] = {
        {"configuration file", "Config.ini", 1,
         [](const Start& s, const fs::path&, bool readable) {
             // What can be read is read, with the documented defaults for the rest (two skins in
             // Graphics\SkinN\); a file that cannot be read is told and ends the program.
             EXPECT_EQ(s.played, readable);
             if (readable) {
                 EXPECT_TRUE(s.messages.isEmpty()) << s.messages.join('\n').toStdString();
             } else {
                 EXPECT_EQ(s.messages, QStringList{QString::fromUtf8(skin::config_missing_message)});
             }
         }},
        {"skin file", "Graphics/Skin1/Skin.ini", 1,
         [](const Start& s, const fs::path&, bool readable) {
             EXPECT_EQ(s.played, readable);
             if (readable) {
                 EXPECT_TRUE(s.messages.isEmpty()) << s.messages.join('\n').toStdString();
             } else {
                 ASSERT_EQ(s.messages.size(), 1);
                 EXPECT_TRUE(s.messages[0].contains("Skin.ini")) << s.messages[0].toStdString();
             }
         }},
        {"PNG picture", "Graphics/Skin1/unit.png", 1, skin_picture},
        {"BMP picture", "Graphics/Skin2/unit.bmp", 2, skin_picture},
        {"JPEG picture", "Graphics/Skin2/backdrop.jpg", 2, skin_picture},
        {"splash screen picture", "Graphics/Splash/Background.png", 1,
         [](const Start& s, const fs::path&, bool) {
             EXPECT_TRUE(s.played);
             EXPECT_TRUE(s.messages.isEmpty());
         }},
        {"skin preview", "Graphics/Skin1/SkinPreview.png", 1,
         [](const Start& s, const fs::path&, bool) {
             EXPECT_TRUE(s.played);
             EXPECT_TRUE(s.messages.isEmpty());
             EXPECT_FALSE(s.preview_shown);
         }},
        {"manual page", "Graphics/Manual/1.bmp", 1,
         [](const Start& s, const fs::path& file, bool) {
             EXPECT_TRUE(s.played);
             EXPECT_TRUE(s.messages.isEmpty());
             EXPECT_EQ(s.first_manual_page, skin::placeholder_picture());
             EXPECT_TRUE(names(s.warnings, file)) << s.warnings;
         }},
        {"game-over sample", "Sound/Gameover.wav", 1,
         [](const Start& s, const fs::path&, bool) {
             // Without it the sound installation counts as broken.
             EXPECT_FALSE(s.played);
             EXPECT_EQ(s.messages, QStringList{QString::fromUtf8(sound::sound_folder_failure)});
         }},
        // Readme.txt is never read by the program: the menu hands it to the desktop's handler as it is.
        {"readme", "Readme.txt", 1,
         [this](const Start& s, const fs::path&, bool) {
             EXPECT_TRUE(s.played);
             EXPECT_TRUE(s.messages.isEmpty());
             EXPECT_EQ(s.opened, std::vector<QUrl>{QUrl::fromLocalFile(
                                     QString::fromStdString((dir() / "Readme.txt").string()))});
         }},
    };
    std::vector<Kind> all(std::begin(kinds), std::end(kinds));
    // The other samples are only heard: the game plays without them, silently where they would sound.
    for (const char* sample : {"Got.wav", "Miss.wav", "Move.wav", "Start.wav"})
        all.push_back({sample, fs::path("Sound") / sample, 1, [](const Start& s, const fs::path&, bool) {
                           EXPECT_TRUE(s.played);
                           EXPECT_TRUE(s.messages.isEmpty()) << s.messages.join('\n').toStdString();
                       }});

    for (const Kind& kind : all) {
        const fs::path file = dir() / kind.file;
        ASSERT_TRUE(fs::is_regular_file(file)) << kind.file << " is not shipped";
        const std::string original = read_all(file);
        for (const Damage& damage : damages) {
            SCOPED_TRACE(testing::Message() << kind.name << ", " << damage.name);
            damage.apply(file);
            const Start s = start(kind.skin);
            kind.check(s, file, damage.readable);

            dialog_test::RecordingMessages told;
            const shell::SettingsStore after(settings_file(), told);
            EXPECT_EQ(after.read_integer("HiScore1", 0), 1230);
            EXPECT_EQ(after.read_integer("HiScore2", 0), 450);
            EXPECT_EQ(after.read_integer("Key4", 0), 39);
            EXPECT_TRUE(told.errors.isEmpty());

            fs::remove_all(file);
            write_all(file, original);
        }
    }
}

// Files made to break the program rather than damaged by chance: each still gives the message that names
// what is wrong, or plays. Under the sanitizer build an overflow or a wild read fails the case.
TEST_F(DamagedFilesTest, HostileFilesAreToldForWhatTheyAreOrPlay) {
    const auto over_4_mb = [](const fs::path& file) { fs::resize_file(file, 4 * 1024 * 1024 + 1); };
    const auto extreme_numbers = [](const fs::path& file) {
        // The first of duplicate keys wins, so these go first in their sections.
        std::string text = read_all(file);
        for (const auto& [section, keys] :
             {std::pair{"[Fullscreen]", "GameOffsetX=2147483647\r\nGameOffsetY=-2147483648\r\n"},
              {"[Image1]", "Left=2147483647\r\nTop=2147483647\r\nWidth=2147483647\r\nHeight=2147483647\r\n"},
              {"[Image6]", "Left=0x7fffffff\r\nWidth=0x7fffffff\r\n"},
              {"[Image7]", "Left=-2147483648\r\nTop=-2147483648\r\nWidth=-2147483648\r\n"}}) {
            const auto at = text.find(section);
            ASSERT_NE(at, std::string::npos) << section;
            text.insert(text.find('\n', at) + 1, keys);
        }
        write_all(file, text);
    };
    // Within the skin's picture budget, but over Qt's own allocation limit (128 MB).
    const auto large_picture = [](const fs::path& file) {
        QImage picture(6000, 6000, QImage::Format_ARGB32);
        picture.fill(QColor(20, 40, 60));
        ASSERT_TRUE(picture.save(QString::fromStdString(file.string()), "PNG"));
    };
    const auto told = [](const char* message) {
        return [message](const Start& s, const fs::path&) {
            EXPECT_FALSE(s.played);
            EXPECT_EQ(s.messages, QStringList{message});
        };
    };
    const auto plays = [](const Start& s, const fs::path& file) {
        EXPECT_TRUE(s.played);
        EXPECT_TRUE(s.messages.isEmpty()) << s.messages.join('\n').toStdString();
        EXPECT_FALSE(names(s.warnings, file)) << s.warnings;
    };
    const struct {
        const char* name;
        fs::path file;
        std::function<void(const fs::path&)> make;
        std::function<void(const Start&, const fs::path&)> check;
    } cases[] = {
        {"configuration file over 4 MB", "Config.ini", over_4_mb,
         told("Configuration file (Config.ini) is too large (over 4 MB). Please reinstall the game.")},
        {"skin file over 4 MB", "Graphics/Skin1/Skin.ini", over_4_mb,
         told(
             "Skin configuration file (Graphics\\Skin1\\Skin.ini) is too large (over 4 MB). Please reinstall "
             "the skin.")},
        {"skin file with places and sizes at the ends of int", "Graphics/Skin1/Skin.ini", extreme_numbers,
         plays},
        {"a picture within the budget but over Qt's limit", "Graphics/Skin1/unit.png", large_picture, plays},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir() / c.file;
        const std::string original = read_all(file);
        c.make(file);
        c.check(start(1), file);
        write_all(file, original);
    }
}

} // namespace
